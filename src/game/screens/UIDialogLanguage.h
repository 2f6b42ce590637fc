#pragma once
/// The language picker: one button per language, each written in its own language, and an OK button
/// whose word follows the language last tapped. The game switches language only when the picker
/// closes, and only to a language other than the current one; then the street names, the street's
/// plan and the addresses on screen follow it.

#include "engine/scene/Ref.h"
#include "framework/ui/UIDialogSetupCustom.h"

#include <array>
#include <string>
#include <string_view>

namespace Engine {
class Object;
}

namespace Game {

class UIDialogLanguage : public Tarn::UIDialogBase {
public:
    static constexpr const char* RESOURCE = "dialogLanguage";

    struct Entry {
        const char* code;
        const char* name;
        const char* done;
    };
    static constexpr std::array<Entry, 10> LANGUAGES{{
        {"en", "English", "Ok"},
        {"fr", "Français", "Ok"},
        {"it", "Italiano", "Ok"},
        {"de", "Deutsche", "O. K."},
        {"es", "Español", "Ok"},
        {"pt", "Português", "Ok"},
        {"ko", "한국어", "좋습니다"},
        {"ja", "日本語", "オッケー"},
        {"zh", "简体中文", "知道了"},
        {"zh-TW", "繁體中文", "知道了"},
    }};

    class Setup final : public Tarn::UIDialogSetupCustom<UIDialogLanguage> {};

    /// Queues the picker, without title or answer.
    static void Queue(Tarn::UIDialogManager& dialogs);
    /// The OK word of a language; empty for a language the table lacks.
    static std::string DoneTranslation(std::string_view code);

    void SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) override;
    /// Called by a language button: marks it chosen, to take effect on closing.
    void SetLanguage(const std::string& code);
    void SetDoneText(const std::string& code);
    void HideDialog() override;
    const std::string& SelectedLanguageCode() const { return m_selectedLanguageCode; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void ApplyLanguage(const std::string& code);

    std::string m_languageButtonTemplate;
    Engine::Ref<Engine::Object> m_buttonContainer;
    Engine::Ref<Engine::Object> m_languageDoneText;
    std::string m_selectedLanguageCode;
};

} // namespace Game
