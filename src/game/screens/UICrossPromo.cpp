/*
 * Asks whether the player wants to see another game and acts on the answer. SetupPanel must choose
 * the game before a button is pressed, because the same stored value picks the visible logo and
 * the link that yes opens. Both answers end by hiding the panel.
 */
#include "game/screens/UICrossPromo.h"

#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/core/NativeUtils.h"
#include "framework/core/StatsFeature.h"
#include "game/flow/GameDefines.h"
#include "game/screens/CrossPromoLinks.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

namespace {

void CountStat(const char* key) {
    if (Tarn::StatsFeature* stats = Tarn::GameTarn::Stats()) stats->AdjustStat(key, 1.f, true);
}

} // namespace

void UICrossPromo::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    Engine::LinkRefs(v, "m_gameLogos", m_gameLogos);
    Engine::LinkRef(v, "m_yesButton", m_yesButton);
    Engine::LinkRef(v, "m_noButton", m_noButton);
}

void UICrossPromo::Init() {
    UIPanel::Init();
    if (UIButtonMowing* yes = m_yesButton.Get()) {
        // Dropping this panel's earlier handler first keeps one handler per button if Init runs
        // again; otherwise a single tap would count and open twice.
        yes->OnClicked().Unsubscribe(*this);
        yes->OnClicked().Subscribe(*this, [this] { OnClickYes(); });
    }
    if (UIButtonMowing* no = m_noButton.Get()) {
        no->OnClicked().Unsubscribe(*this);
        no->OnClicked().Subscribe(*this, [this] { OnClickNo(); });
    }
}

const char* UICrossPromo::GameName(GameType gameType) {
    switch (gameType) {
    case GameType::REEF_RUNNER:
        return "REEF_RUNNER";
    case GameType::VAULT_BIRD:
        return "VAULT_BIRD";
    case GameType::CLOUD_LEAPER:
        return "CLOUD_LEAPER";
    }
    return "UNKNOWN";
}

void UICrossPromo::SetupPanel(GameType gameType) {
    m_gameType = gameType;
    // The enum value is used as an index, so the linked logos must stand in enum order. A value
    // beyond the list hides them all.
    const size_t shown = static_cast<size_t>(gameType);
    for (size_t i = 0; i < m_gameLogos.size(); ++i)
        if (Engine::Object* logo = m_gameLogos[i].Get()) logo->SetActive(i == shown);
    Tarn::Logging::LogAlways(std::string("Setting Cross Promo icon to ") + GameName(gameType));
}

void UICrossPromo::OnClickYes() {
    CountStat(StatDefines::CLICKED_X_PROMO);
    // Yes raises both counters, so clicks stay a subset of showings.
    CountStat(StatDefines::SEEN_X_PROMO);
    const std::string& link = CrossPromoLinks::Shared().LinkFor(static_cast<int>(m_gameType));
    // An empty link still goes to the opener, which tells the player that none is set.
    Tarn::NativeUtils::OpenUrl(link, link);
    HidePanel(true);
}

void UICrossPromo::OnClickNo() {
    CountStat(StatDefines::SEEN_X_PROMO);
    HidePanel(true);
}

} // namespace Game
