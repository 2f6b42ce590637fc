// The links the game answers: a link may ask for a newer build than this one, and it may name the seasonal
// event. A link that the player cannot act on yet says why, and the next waiting link follows its dialog.

#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "features/deeplinks/DynamicLinksFeature.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIDialogManager.h"
#include "game/flow/Game.h"
#include "game/screens/UIDialogEventHiddenObject.h"
#include "game/world/critters/CritterHost.h"
#include "game/world/critters/EventDefinesHiddenObject.h"

#include <memory>
#include <string>

namespace Game {

namespace {
constexpr const char* UPDATE_TITLE = "GAME/UPDATE_TITLE";
constexpr const char* UPDATE_MESSAGE = "GAME/EVENT_UPDATE_DESC";
constexpr const char* PLAY_MORE_TITLE = "GAME/EVENT_PLAYMORE_TITLE";
constexpr const char* PLAY_MORE_MESSAGE = "GAME/EVENT_PLAYMORE_DESC";
/// After a link's dialog has closed, the next waiting link is taken this much later.
constexpr float NEXT_LINK_DELAY = 0.5f;

void ProcessNextLinkSoon() {
    Game* game = Game::Instance();
    if (!game) return;
    game->GetScene().Tweens().DelayedCall(*game, NEXT_LINK_DELAY, [] {
        if (auto* links = Game::GetFeature<Tarn::DynamicLinksFeature>()) links->ProcessDynamicLinks();
    });
}

/// A notice with one button; the next waiting link follows once it has closed.
void ShowLinkNotice(const char* title, const char* message) {
    Tarn::TarnUI* ui = Game::TarnUI();
    if (!ui) return;
    ui->DialogManager().ShowDialogOk(title, message, [](Tarn::DialogResult) { ProcessNextLinkSoon(); });
}

void OnLinkedEvent(const std::string& eventId) {
    CritterHost* host = CritterHost::Get();
    if (!host || eventId != EventDefinesHiddenObject::GetCurrentEventID()) return;
    if (EventDefinesHiddenObject::HasStartedEvent(*host)) {
        if (Tarn::TarnUI* ui = Game::TarnUI())
            UIDialogEventHiddenObject::ShowDialogEventHiddenObject(
                ui->DialogManager(), [](Tarn::DialogResult) {}, UIDialogEventHiddenObject::Variation::EVENT_STARTED);
    } else if (!EventDefinesHiddenObject::IsAbleToStartEvent(*host)) {
        ShowLinkNotice(PLAY_MORE_TITLE, PLAY_MORE_MESSAGE);
    }
    // An event that may start now is offered by the next home entry.
}
} // namespace

void Game::SetupDynamicLinkProcessors() {
    auto* links = GetFeature<Tarn::DynamicLinksFeature>();
    if (!links) return;
    using Links = Tarn::DynamicLinksFeature;
    links->AddLinkProcessor(std::make_unique<Links::DefaultGameVersionProcessor>(Build(), [](bool newEnough) {
        if (!newEnough) ShowLinkNotice(UPDATE_TITLE, UPDATE_MESSAGE);
    }));
    links->AddLinkProcessor(std::make_unique<Links::DefaultEventProcessor>(OnLinkedEvent));
}

} // namespace Game
