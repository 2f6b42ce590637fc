/*
 * Turns the current state of the hidden-object event into one dialog whose text and height follow
 * the requested variation. A request carries the variation, title and callback; when the dialog is
 * set up, the figures are read from the running game and passed to the body builder. The title is
 * fixed at request time and the figures at set-up, so a dialog that waits in between shows the
 * newer counts.
 */
#include "game/screens/UIDialogEventHiddenObject.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIButton.h"
#include "game/flow/Game.h"

namespace Game {

using Tarn::Localisation;

void UIDialogEventHiddenObject::Fields(Engine::FieldVisitor& v) {
    UIDialogBase::Fields(v);
    Engine::LinkRef(v, "m_body", m_body);
    Engine::LinkRef(v, "m_backing", m_backing);
    Engine::LinkRef(v, "m_ribbon", m_ribbon);
}

void UIDialogEventHiddenObject::ShowTitleText() {
    UIDialogBase::ShowTitleText();
    // The ribbon is a separate object, so it is switched along with the text; otherwise a short
    // report would keep an empty ribbon.
    if (Engine::Object* ribbon = m_ribbon.Get()) ribbon->SetActive(true);
}

void UIDialogEventHiddenObject::HideTitleText() {
    UIDialogBase::HideTitleText();
    if (Engine::Object* ribbon = m_ribbon.Get()) ribbon->SetActive(false);
}

void UIDialogEventHiddenObject::ShowDialogEventHiddenObject(Tarn::UIDialogManager& dialogs,
                                                            Tarn::UIDialogManager::ResultAction action,
                                                            Variation variation) {
    auto setup = std::make_shared<Setup>();
    setup->action = std::move(action);
    setup->variation = variation;
    setup->title = EventDefinesHiddenObject::GetCurrentEventTitle();
    dialogs.ShowDialog(std::move(setup));
}

// Without a game both figures keep their defaults, and without an inventory only the reward state
// does, so the body can still be built.
UIDialogEventHiddenObject::Figures UIDialogEventHiddenObject::CurrentFigures() {
    Figures figures;
    const Game* game = Game::Instance();
    if (const InventoryLawnMower* inventory = Game::Inventory(); inventory && game)
        figures.state = EventDefinesHiddenObject::GetRewardStatus(
            *inventory, game->GetStat(EventDefinesHiddenObject::EVENT_ITEM_COUNT_OFFSET));
    if (game) figures.tokens = game->GetStat(EventDefinesHiddenObject::EVENT_TOKEN_COUNT);
    return figures;
}

// Works only from its arguments, the per-prize count and the localised terms, so a body can be
// built without an open dialog. For EVENT_PRIZE with 2 of 5 prizes won this event and 7 of 20
// overall, the first line gets 2 and 5, the second 7 and 20, and the third the token count.
std::string UIDialogEventHiddenObject::BuildBody(Variation variation, const Figures& figures) {
    const EventDefinesHiddenObject::HiddenObjectEventState& s = figures.state;
    const int perPrize = EventDefinesHiddenObject::NumObjectsPerReward();
    // The prize and token lines that the counter and a prize both end with.
    auto progress = [&] {
        return Localisation::LocaliseWithInsertions(EVENT_PRIZE_INFO_TERM, s.itemsUnlocked, s.totalItems) + "\n" +
               Localisation::LocaliseWithInsertions(EVENT_COUNT_INFO_TERM, figures.tokens);
    };
    switch (variation) {
    case Variation::EVENT_STARTED:
        return Localisation::Localise(EVENT_STARTED_TERM) + "\n\n" +
               Localisation::LocaliseWithInsertions(EVENT_INFO_TERM, perPrize, s.itemsUnlocked, s.totalItems);
    case Variation::EVENT_INFO:
        return Localisation::LocaliseWithInsertions(EVENT_INFO_TERM, perPrize) + "\n" + progress();
    case Variation::EVENT_COMPLETE:
        return Localisation::Localise(EVENT_COMPLETE_TERM);
    case Variation::EVENT_PRIZE:
        return Localisation::LocaliseWithInsertions(EVENT_PRIZE_TERM, s.itemsUnlockedThisEvent, s.totalItemsThisEvent) +
               "\n" + progress();
    case Variation::EVENT_FIRST_ITEM:
        return Localisation::Localise(EVENT_FIRST_ITEM_TERM);
    }
    // Reached only by a value outside the enum, which gives an empty body.
    return {};
}

void UIDialogEventHiddenObject::SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) {
    const auto* event = dynamic_cast<const Setup*>(&setup);
    // A setup of another type falls back to the general explanation, which uses the tall card and
    // keeps its title.
    const Variation variation = event ? event->variation : Variation::EVENT_INFO;
    if (Tarn::UIButton* close = Button(0))
        if (Tarn::TarnUI* ui = UI()) ui->RegisterBackButton(close);
    Tarn::ExtensionsUI::SetTextNonLocalised(m_body.Get(), BuildBody(variation, CurrentFigures()));
    // Only the height changes, to 600 for the two short reports and 800 otherwise; the width stays
    // as authored. Setting both cases means a height left from an earlier showing doesn't carry
    // over.
    if (Engine::RectTransform* backing = m_backing.Get()) {
        Engine::Vec2 size = backing->SizeDelta();
        size.y = IsShort(variation) ? SHORT_HEIGHT : TALL_HEIGHT;
        backing->SetSizeDelta(size);
    }
    UIDialogBase::SetUpDialog(setup);
    // The base shows the title from the request; the short reports go without it.
    if (IsShort(variation)) HideTitleText();
}

void UIDialogEventHiddenObject::HideDialog() {
    UIDialogBase::HideDialog();
    if (Tarn::UIButton* close = Button(0))
        if (Tarn::TarnUI* ui = UI()) ui->UnregisterBackButton(close);
}

} // namespace Game
