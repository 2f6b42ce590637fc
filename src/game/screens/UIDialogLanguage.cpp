/*
 * Builds one button per LANGUAGES entry and keeps choosing a language apart from applying it.
 * SetUpDialog empties the pending code and marks the current language; a tap runs SetLanguage,
 * which records the code and repaints the buttons and the done text; HideDialog compares the
 * pending code with the string table's and calls ApplyLanguage if they differ.
 */
#include "game/screens/UIDialogLanguage.h"

#include <cctype>

#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/StringTable.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIButton.h"
#include "game/flow/Game.h"
#include "game/screens/UI.h"
#include "game/screens/UIOptions.h"
#include "game/ui/common/UIButtonLanguage.h"
#include "game/world/StreetManager.h"

namespace Game {

namespace {

// Compares whole codes, ignoring case: "zh-tw" matches "zh-TW", but "zh" does not, because the
// lengths differ. The two Chinese entries stay apart that way.
bool SameCode(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast matters because std::tolower is undefined for negative values other than EOF, which
    // a plain char can hold.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

void UIDialogLanguage::Fields(Engine::FieldVisitor& v) {
    UIDialogBase::Fields(v);
    v.Field("m_languageButtonTemplate", m_languageButtonTemplate);
    Engine::LinkRef(v, "m_buttonContainer", m_buttonContainer);
    Engine::LinkRef(v, "m_languageDoneText", m_languageDoneText);
}

void UIDialogLanguage::Queue(Tarn::UIDialogManager& dialogs) {
    auto setup = std::make_shared<Setup>();
    setup->customDialog = RESOURCE;
    dialogs.QueueDialog(setup);
}

std::string UIDialogLanguage::DoneTranslation(std::string_view code) {
    for (const Entry& entry : LANGUAGES)
        if (SameCode(entry.code, code)) return entry.done;
    return {};
}

void UIDialogLanguage::SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) {
    // An empty code means nothing was tapped, so a choice left from an earlier showing cannot be
    // applied when this one closes.
    m_selectedLanguageCode.clear();
    const std::string current = Tarn::StringTable::GetLanguageCode();
    if (Engine::Object* container = m_buttonContainer.Get()) {
        for (const Entry& entry : LANGUAGES) {
            Engine::Object* made =
                Engine::Templates::Shared().Instantiate(GetScene(), m_languageButtonTemplate, container);
            UIButtonLanguage* button = made ? made->GetComponent<UIButtonLanguage>() : nullptr;
            // A template that fails to instantiate, or lacks the button component, costs that one
            // language its button; the half-made object is destroyed so it does not stay in the
            // container.
            if (!button) {
                if (made) made->Destroy();
                continue;
            }
            made->SetName(entry.code);
            button->Init(entry.code, entry.name, [this](const std::string& code) { SetLanguage(code); });
            button->SetSelected(SameCode(entry.code, current));
        }
    }
    SetDoneText(current);
    if (Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI()) ui->RegisterBackButton(Button(0));
    UIDialogBase::SetUpDialog(setup);
}

void UIDialogLanguage::SetLanguage(const std::string& code) {
    if (Engine::Object* container = m_buttonContainer.Get())
        for (UIButtonLanguage* button : container->GetComponentsInChildren<UIButtonLanguage>())
            button->SetSelected(SameCode(button->Code(), code));
    m_selectedLanguageCode = code;
    SetDoneText(code);
}

void UIDialogLanguage::SetDoneText(const std::string& code) {
    Tarn::ExtensionsUI::SetTextNonLocalised(m_languageDoneText.Get(), DoneTranslation(code));
}

void UIDialogLanguage::HideDialog() {
    UIDialogBase::HideDialog();
    if (Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI()) ui->UnregisterBackButton(Button(0));
    // Going back to the starting language counts as no change: with "en" current, tapping "fr" and
    // then "en" leaves "en" pending, and nothing is reloaded.
    if (!m_selectedLanguageCode.empty() && !SameCode(m_selectedLanguageCode, Tarn::StringTable::GetLanguageCode()))
        ApplyLanguage(m_selectedLanguageCode);
}

void UIDialogLanguage::ApplyLanguage(const std::string& code) {
    // The string table must switch first, since the street manager is given the code read back
    // from it and the labels below are refreshed afterwards.
    Tarn::StringTable::SetLanguage(code);
    Game* game = Game::Instance();
    if (StreetManager* streets = Game::Streets(); streets && game && game->HasPlayerData()) {
        streets->SetLanguageCode(Tarn::StringTable::GetLanguageCode());
        streets->LoadStreetNames();
        streets->GenerateCurrentStreetDefinition(game->GetPlayerData().currentStreet);
    }
    // The leading :: is needed because, inside this namespace, a plain Game names the class and
    // not the namespace.
    if (::Game::UI* ui = ::Game::UI::Get()) {
        if (UIStreetProg* sign = ui->StreetProg()) sign->UpdateAddress();
        ui->UpdateAddress(true);
        if (Engine::Object* options = ui->Options())
            if (UIOptions* screen = options->GetComponent<UIOptions>()) screen->RefreshLabels();
    }
    Engine::Templates::Shared().ReleaseUnused();
}

} // namespace Game
