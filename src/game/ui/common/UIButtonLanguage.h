#pragma once
/// One language in the language picker: a standard button with the language's own name. The chosen
/// language glows orange and cannot be tapped again; the others are blue. A tap hands the code to
/// the picker.

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class Object;
}

namespace Game {

class UIButtonMowing;

class UIButtonLanguage : public Engine::Component {
public:
    using ChooseLanguage = std::function<void(const std::string& code)>;

    static constexpr Engine::Color ORIGINAL_COLOR{0.1294118f, 0.3294118f, 0.5843138f, 0.8117647f};
    static constexpr Engine::Color HIGHLIGHTED_COLOR{1.f, 0.6722553f, 0.2971698f, 0.7137255f};

    /// `choose` is the picker's way to switch language.
    void Init(std::string languageCode, const std::string& text, ChooseLanguage choose);
    void SetSelected(bool selected);
    const std::string& Code() const { return m_code; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void OnClick();

    Engine::Ref<Engine::Object> m_language;
    Engine::Ref<UIButtonMowing> m_button;
    ChooseLanguage m_parent;
    std::string m_code;
};

} // namespace Game
