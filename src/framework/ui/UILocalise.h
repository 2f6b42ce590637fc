#pragma once
/// Keeps one text on screen in the current language: it shows its term's translation when it is
/// created or enabled, and again whenever the language changes, for as long as it is enabled. A text
/// whose words come from code (a name, a number) disables it, or has none; see ExtensionsUI.

#include "engine/scene/Component.h"

#include <string>

namespace Tarn {

class UILocalise : public Engine::Component {
public:
    const std::string& Term() const { return m_term; }
    /// Takes the term and shows its translation now.
    void SetTerm(std::string term);
    /// Shows the term's translation; with `force`, even while disabled.
    void LocaliseNow(bool force = false);

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_term;
    bool m_listening = false;
};

} // namespace Tarn
