/*
 * Drives the profile book through its opening, page turns and closing. Init runs first: it picks
 * the first tab as current, builds the membership card and hides the tabs and both fixed pages.
 * ShowPanel then refreshes the card and the statistics text, makes the album page if there is
 * none, and turns to the current tab through SetPanel, which tab taps also use. HidePanel puts off
 * CleanUp until the transition time is over. The opening counter and the album reference tie these
 * together, so that a late clean-up cannot take the page from a newer opening.
 */
#include "game/profile/UIProfile.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "features/gameservices/GameServicesFeature.h"
#include "features/online/SupportLogging.h"
#include "framework/core/AnalyticsEventTypes.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/core/NativeUtils.h"
#include "framework/ui/Sound.h"
#include "framework/ui/StringTable.h"
#include "game/economy/ItemCounts.h"
#include "game/flow/Game.h"
#include "game/flow/GameDefines.h"
#include "game/flow/GameStateHome.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/PlayerData.h"
#include "game/profile/UICollectionPage.h"
#include "game/profile/UIProfileTab.h"
#include "game/profile/UIProgress.h"
#include "game/screens/UI.h"
#include "game/ui/common/TermDefines.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/world/critters/CollectionManager.h"
#include "game/world/critters/CritterHost.h"

#include <algorithm>
#include <cmath>

namespace Game {

using Tarn::StringTable;
using Distribution = InventoryLawnMower::ItemDistribution;

namespace {

// Ties an event's item distribution to the colour tag and the name term its line on the statistics
// page uses.
struct EventLook {
    Distribution distribution;
    const char* colorTag;
    const char* nameTerm;
};

// The row index is also the index into Stats::eventOwned and Stats::eventProportion, so
// GatherStats and GetStatsString must both walk this table, and the event lines appear in its
// order. Raising EVENT_COUNT without adding a row would leave null strings in the last entry.
constexpr EventLook EVENTS[UIProfile::EVENT_COUNT] = {
    {Distribution::EVENT_HALLOWEEN, "<color=#FFA63F>", "GAME/HALLOWEEN"},
    {Distribution::EVENT_WINTER, "<color=#A5F8FF>", "GAME/WINTER"},
    {Distribution::EVENT_SPRING, "<color=#7AFFA3>", "GAME/SPRING"},
    {Distribution::EVENT_SUMMER, "<color=#16ECFF>", "GAME/SUMMER"},
    {Distribution::EVENT_AUTUMN, "<color=#FFC96B>", "GAME/AUTUMN"},
};

constexpr const char* EVENT_LINE_OPEN = "<line-height=60%>";
constexpr const char* DISCLAIMER_OPEN = "<size=-3>";
// Closes the tags in the reverse of the order they were opened: the size from DISCLAIMER_OPEN, the
// event's colour, then the line height from EVENT_LINE_OPEN. A change to one of the opening tags
// needs a matching change here.
constexpr const char* EVENT_LINE_CLOSE = "</size></color></line-height>";
constexpr const char* LOGO_VAULT_BIRD = "Vaultbird/logo_en";
constexpr const char* LOGO_REEF_RUNNER = "Reefrunner/logo_en";
constexpr const char* LOGO_CLOUD_LEAPER = "Cloudleaper/logo_en";
// Only a starting capacity to save reallocations; a longer text still grows past it.
constexpr size_t STATS_RESERVE = 256;

std::string Line(std::string text) {
    return text + "\n";
}

} // namespace

// The album page, the membership card, the current tab and the opening counter are not visited,
// since Init, ShowPanel and SetPanel set them at run time.
void UIProfile::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    Engine::LinkRef(v, "m_progressHolder", m_progressHolder);
    Engine::LinkRef(v, "m_pageBorder", m_pageBorder);
    Engine::LinkRef(v, "m_pageBacking", m_pageBacking);
    Engine::LinkRefs(v, "m_pages", m_pages);
    Engine::LinkRef(v, "m_statsHolder", m_statsHolder);
    Engine::LinkRef(v, "m_moreGamesHolder", m_moreGamesHolder);
    Engine::LinkRef(v, "m_statsText", m_statsText);
    Engine::LinkRef(v, "m_logoVaultBird", m_logoVaultBird);
    Engine::LinkRef(v, "m_logoReefRunner", m_logoReefRunner);
    Engine::LinkRef(v, "m_logoCloudLeaper", m_logoCloudLeaper);
    Engine::LinkRef(v, "m_gameServicesButton", m_gameServicesButton);
    Engine::LinkRef(v, "m_doneButton", m_doneButton);
    v.Field("m_storeLinks", m_storeLinks);
}

UIProfileTab* UIProfile::CurrentTab() const {
    return m_currentTab.Get();
}

// Null until the first ShowPanel has made a page, and again once CleanUp has run.
UICollectionPage* UIProfile::CollectionPage() const {
    return m_collectionPage.Get();
}

UIProgress* UIProfile::Progress() const {
    return m_progress.Get();
}

// Builds the page from the given figures alone, so it can be called without a running game.
// Streets, yards and grass are always listed; the later lines appear only when their figure is
// worth showing.
std::string UIProfile::GetStatsString(const Stats& s) {
    std::string out;
    out.reserve(STATS_RESERVE);
    out += Line(StringTable::LocaliseWithInsertions(TermDefines::STATS_STREETS_MOWED, std::max(s.currentStreet, 0)));
    out += Line(StringTable::LocaliseWithInsertions(TermDefines::STATS_YARDS_MOWED, s.numLevelsCompleted));
    // The cast drops the fraction and uses 64 bits, because a lifetime total held in a float can
    // be larger than an int can hold.
    const Engine::FormatArg blades[] = {static_cast<int64_t>(s.grassCut)};
    out += Line(StringTable::LocaliseWithInsertions(TermDefines::STATS_GRASS_BLADES,
                                                    StringTable::SafeFormat("{0:n0}", blades)));
    out += "\n";

    // Event parts have their own lines below, so they are taken out here. With 20 parts owned, 3
    // of them from events, 17 remain; against 40 regular parts of which 6 are secret, that is 1700
    // / 34 = 50 percent.
    int regularOwned = s.ownedParts;
    for (int owned : s.eventOwned)
        regularOwned -= owned;
    if (regularOwned > 0) {
        const int catalogue = s.regularParts - s.secretParts;
        // An empty catalogue counts as complete, which also avoids a division by zero. The integer
        // division rounds down.
        const int percent = catalogue > 0 ? (100 * regularOwned) / catalogue : 100;
        out += Line(StringTable::LocaliseWithInsertions(TermDefines::STATS_ITEMS_FOUND, regularOwned, percent));
    }
    for (int i = 0; i < EVENT_COUNT; ++i) {
        const float proportion = s.eventProportion[static_cast<size_t>(i)];
        // Written as a negated comparison so that NaN is skipped along with zero and negative
        // values.
        if (!(proportion > 0.f)) continue;
        const std::string eventName = StringTable::Localise(EVENTS[i].nameTerm);
        out += EVENTS[i].colorTag;
        // Rounding down keeps 100 percent for a full set: 0.999 shows as 99. The colour and line
        // height opened here stay open through the disclaimer that follows.
        out += Line(EVENT_LINE_OPEN + StringTable::LocaliseWithInsertions(
                                          TermDefines::STATS_EVENT_ITEMS_FOUND, s.eventOwned[static_cast<size_t>(i)],
                                          eventName, static_cast<int>(std::floor(100.f * proportion))));
        // The closing tags go in attached to the event name, so the styling ends right after the
        // place where the translated disclaimer puts that name.
        out += Line(DISCLAIMER_OPEN +
                    StringTable::LocaliseWithInsertions(TermDefines::STATS_DISCLAIMER, eventName + EVENT_LINE_CLOSE));
    }
    out += "\n";

    if (s.ownedCritters > 0)
        out += Line(StringTable::LocaliseWithInsertions(TermDefines::STATS_CRITTERS_SPOTTED, s.ownedCritters));
    if (s.numPicturesCompleted > 0)
        out += Line(StringTable::LocaliseWithInsertions(TermDefines::STATS_PICTURES_FOUND, s.numPicturesCompleted));
    // Cuts the time to two decimals, so 12.349 shows as 12.34. Anything under 0.01 becomes 0 and
    // gets no line, as does the default of 0 when there is no record.
    const float fastest = std::floor(100.f * s.fastestLawn) / 100.f;
    if (fastest > 0.f) out += Line(StringTable::LocaliseWithInsertions(TermDefines::STATS_FASTEST_LAWN, fastest));
    // A streak of one day is not shown. This is the last line, so it goes without the newline that
    // Line adds.
    const int best = static_cast<int>(s.bestStreak);
    if (best > 1) out += StringTable::LocaliseWithInsertions(TermDefines::STATS_BEST_STREAK, best);
    return out;
}

// Each source is checked on its own: the player's record, the game's statistics and the inventory.
// Where one is absent its fields keep their zero defaults, and GetStatsString then leaves out the
// optional lines that depend on them.
UIProfile::Stats UIProfile::GatherStats() {
    Stats s;
    Game* game = Game::Instance();
    if (game && game->HasPlayerData()) {
        const PlayerData& player = game->GetPlayerData();
        s.currentStreet = player.currentStreet;
        s.numLevelsCompleted = player.numLevelsCompleted;
        s.numPicturesCompleted = player.numPicturesCompleted;
    }
    if (game) {
        s.grassCut = game->GetStat(StatDefines::GRASS_CUT);
        s.fastestLawn = game->GetStat(StatDefines::FASTEST_LAWN);
        s.bestStreak = game->GetStat(StatDefines::BEST_DAILY_STREAK);
    }
    if (const InventoryLawnMower* inventory = Game::Inventory()) {
        const std::string parts = InventoryLawnMower::ITEM_CLASS_MOWER_PART;
        s.ownedParts = ItemCounts::NumOwnedInClass(*inventory, parts, false, true);
        // Fills both event arrays by the row index of EVENTS, the same index GetStatsString reads
        // them with.
        for (int i = 0; i < EVENT_COUNT; ++i) {
            s.eventOwned[static_cast<size_t>(i)] =
                ItemCounts::NumOwnedByDistribution(*inventory, parts, EVENTS[i].distribution);
            s.eventProportion[static_cast<size_t>(i)] =
                ItemCounts::ProportionOwned(*inventory, parts, EVENTS[i].distribution);
        }
        s.regularParts = ItemCounts::NumRegularInClass(*inventory, parts);
        s.secretParts = ItemCounts::NumInClassByDistribution(*inventory, parts, Distribution::SECRET);
        s.ownedCritters = ItemCounts::NumOwnedInClass(*inventory, InventoryLawnMower::ITEM_CLASS_CRITTER, true, true);
    }
    return s;
}

// Leaves the book ready but hidden: the tabs are off until ShowPanel, and the first entry of
// m_pages is the page the first opening turns to. With no pages there is no current tab, and
// ShowPanel then turns to none.
void UIProfile::Init() {
    UIPanel::Init();
    if (!m_pages.empty()) m_currentTab = m_pages.front();
    for (const auto& tab : m_pages)
        if (tab) tab->Init();
    UI* ui = UI::Get();
    Engine::RectTransform* holder = m_progressHolder.Get();
    Engine::Templates& templates = Engine::Templates::Shared();
    // The card needs the UI, a holder to sit under and an existing template. If one of them is
    // lacking, m_progress stays empty and ShowProgress and HideProgress do nothing.
    if (ui && holder && templates.Exists(ui->MembershipCardTemplate())) {
        Engine::Object* card = templates.Instantiate(GetScene(), ui->MembershipCardTemplate(), &holder->GetObject());
        if (UIProgress* progress = card ? card->GetComponent<UIProgress>() : nullptr) {
            m_progress = progress;
            progress->Init();
            progress->SetDisabled();
        } else if (card) {
            // An instance without a UIProgress component is of no use here, and no reference to it
            // is kept, so it is destroyed at once instead of staying under the holder.
            card->Destroy();
        }
    }
    if (Engine::Object* stats = m_statsHolder.Get()) stats->SetActive(false);
    if (Engine::Object* more = m_moreGamesHolder.Get()) more->SetActive(false);
    // Must come before InitGameServicesButton, which may switch the button off again for the
    // Google build but does not touch its active state for the others.
    if (UIButtonMowing* services = m_gameServicesButton.Get()) services->GetObject().SetActive(true);
    EnableTabs(false);
    InitGameServicesButton();
}

// Returns what the base panel returns for its show animation. ShowStats has to run before
// SetPanel, because it switches the statistics holder off and SetPanel switches it on again if
// that is the current page.
float UIProfile::ShowPanel(bool animate) {
    // Makes a clean-up still pending from an earlier HidePanel out of date; see the comparison
    // there.
    ++m_openings;
    EnableTabs(true);
    ShowProgress();
    ShowStats();
    Tarn::Sound::Play(OPEN_SOUND);
    Engine::Templates& templates = Engine::Templates::Shared();
    // A page can still be here when the book is reopened before its clean-up ran; it is then used
    // again instead of a second one being made under the same backing.
    if (Engine::UIImage* backing = m_pageBacking.Get(); backing && !m_collectionPage) {
        if (templates.Exists(COLLECTION_PAGE_RESOURCE)) {
            Engine::Object* object = templates.Instantiate(GetScene(), COLLECTION_PAGE_RESOURCE, &backing->GetObject());
            if (UICollectionPage* page = object ? object->GetComponent<UICollectionPage>() : nullptr) {
                m_collectionPage = page;
                // The page gets the close button so that it can disable it during a reveal.
                page->Init(m_doneButton.Get());
            } else if (object) {
                object->Destroy();
            }
        } else {
            Tarn::Logging::LogError(std::string("Profile: no album page at ") + COLLECTION_PAGE_RESOURCE);
        }
    }
    // Runs after the album page exists, so that SetPanel can show or hide it and TintPage can fill
    // it for the tab left open last time.
    if (UIProfileTab* tab = m_currentTab.Get()) SetPanel(tab->CollectionId());
    return UIPanel::ShowPanel(animate);
}

float UIProfile::HidePanel(bool animate) {
    // The reference is tested when the delayed call runs, so a book destroyed during the
    // transition is left alone.
    Engine::Ref<UIProfile> self(this);
    // A book opened again before this hide is over keeps the page it made.
    const int opening = m_openings;
    // For example, opening 1 is closed and the call remembers 1; a reopening within
    // TRANSITION_TIME makes the counter 2, the numbers differ and CleanUp is skipped. The later
    // close schedules its own call with 2.
    Tweens().DelayedCall(*this, TRANSITION_TIME, [self, opening] {
        if (self && self->m_openings == opening) self->CleanUp();
    });
    return UIPanel::HidePanel(animate);
}

// Releases the album page, then clears the reference, which is what lets the next ShowPanel make a
// new one. The current tab is kept, so the book reopens where it was left.
void UIProfile::CleanUp() {
    if (UICollectionPage* page = m_collectionPage.Get()) page->Release();
    m_collectionPage = {};
    EnableTabs(false);
}

void UIProfile::EnableTabs(bool enable) {
    for (const auto& tab : m_pages)
        if (tab) tab->GetObject().SetActive(enable);
}

// Looks the page id up among the critter collections, then colours the border and backing and
// fills the album from the definition found. An id without a definition changes nothing, so the
// colours of the page shown before stay.
void UIProfile::TintPage(const std::string& page) {
    const CritterHost* host = CritterHost::Get();
    const CollectionManager* collections = host ? host->Collection() : nullptr;
    const CollectionManager::CollectionDefinition* definition =
        collections ? collections->GetCollectionDefinition(page) : nullptr;
    if (!definition) return;
    if (Engine::UIImage* border = m_pageBorder.Get()) border->SetColor(definition->pageBorderColor);
    if (Engine::UIImage* backing = m_pageBacking.Get()) backing->SetColor(definition->pageBackingColor);
    if (UICollectionPage* album = m_collectionPage.Get()) album->SetupPage(*definition, nullptr);
}

// Shows the holder that belongs to the page id and hides the others; an id that is neither of the
// two fixed pages counts as an album page. It does not check whether the page is already showing,
// which OnTapTab does for taps.
void UIProfile::SetPanel(const std::string& page) {
    const bool stats = page == PAGE_STATS;
    const bool moreGames = page == PAGE_MORE_GAMES;
    if (Engine::Object* holder = m_statsHolder.Get()) holder->SetActive(stats);
    if (Engine::Object* holder = m_moreGamesHolder.Get()) holder->SetActive(moreGames);
    if (UICollectionPage* album = m_collectionPage.Get()) album->GetObject().SetActive(!stats && !moreGames);
    // Each tab is told its state, so the old one is switched off in the same pass. If no tab
    // carries the id, m_currentTab stays as it was.
    for (const auto& tab : m_pages) {
        if (!tab) continue;
        const bool current = tab->CollectionId() == page;
        tab->SetActive(current);
        if (current) m_currentTab = tab;
    }
    TintPage(page);
    if (moreGames) {
        if (Engine::UIImage* logo = m_logoVaultBird.Get()) logo->SetSpriteName(LOGO_VAULT_BIRD);
        if (Engine::UIImage* logo = m_logoReefRunner.Get()) logo->SetSpriteName(LOGO_REEF_RUNNER);
        if (Engine::UIImage* logo = m_logoCloudLeaper.Get()) logo->SetSpriteName(LOGO_CLOUD_LEAPER);
    }
    // Looks at the sign-in state again, as it may have changed since the button was last set up.
    if (stats) InitGameServicesButton();
    Tarn::Sound::Play(PAGE_SOUND);
}

// Runs on each opening, so the card picks up progress made since the last one. Without player data
// it still appears, but keeps what it showed before.
void UIProfile::ShowProgress() {
    UIProgress* progress = m_progress.Get();
    if (!progress) return;
    progress->ShowPanel(true);
    Game* game = Game::Instance();
    if (game && game->HasPlayerData()) progress->SetInfo(game->GetPlayerData().GetCurrentProgress());
}

void UIProfile::HideProgress() {
    if (UIProgress* progress = m_progress.Get()) progress->HidePanel(true);
}

// Fills in the text while the holder is off; making the holder visible is left to SetPanel.
void UIProfile::ShowStats() {
    if (Engine::Object* holder = m_statsHolder.Get()) holder->SetActive(false);
    if (Engine::UIText* text = m_statsText.Get()) {
        text->SetText(GetStatsString());
        text->GetObject().SetActive(true);
    }
}

void UIProfile::HideStats() {
    if (Engine::Object* holder = m_statsHolder.Get()) holder->SetActive(false);
}

// Matches the button to the store build. On Google it is visible only while the player is signed
// in; on iOS it gets the Game Center icon whatever the sign-in state; other builds keep their
// icons as they are.
void UIProfile::InitGameServicesButton() {
    UIButtonMowing* button = m_gameServicesButton.Get();
    if (!button) return;
    Engine::Object& object = button->GetObject();
    Engine::Object* gpgs = object.FindChild(GPGS_ICON);
    Engine::Object* gameCenter = object.FindChild(GAME_CENTER_ICON);
    const std::string sku = Tarn::GameTarn::Sku;
    if (sku == SKU_GOOGLE) {
        const Tarn::GameServicesFeature* services = Tarn::GameTarn::GetFeature<Tarn::GameServicesFeature>();
        const bool signedIn = services && services->IsLoggedIn();
        object.SetActive(signedIn);
        if (gpgs) gpgs->SetActive(signedIn);
        if (gameCenter) gameCenter->SetActive(false);
    } else if (sku == SKU_IOS) {
        if (gpgs) gpgs->SetActive(false);
        if (gameCenter) gameCenter->SetActive(true);
    }
    // This method runs in Init and on each turn to the statistics page. Without the clearing,
    // handlers would pile up and one tap would call OnTapGameServices several times.
    button->OnClicked().Clear();
    button->OnClicked().Subscribe(*this, [this] { OnTapGameServices(); });
}

void UIProfile::OnTapGameServices() {
    Tarn::GameServicesFeature* services = Tarn::GameTarn::GetFeature<Tarn::GameServicesFeature>();
    // Asks again at the time of the tap, since the sign-in can end while the button is visible,
    // and the iOS branch does not check it at all.
    if (services && services->IsLoggedIn()) services->ShowNativeLeaderboardUI();
}

// Called by the tab itself on a click. A tap on the current tab stops here, so it plays no page
// sound and reports no screen change.
void UIProfile::OnTapTab(UIProfileTab& tab) {
    if (&tab == m_currentTab.Get()) return;
    SetPanel(tab.CollectionId());
    if (Game* game = Game::Instance()) game->DoGameEventChangeScreen(tab.CollectionId());
    // Which pages the player looked at helps support read a snapshot.
    Tarn::SupportLogging::Shared().Log(std::string(Tarn::AnalyticsEventTypes::EVENT_SCREEN_OPENED) +
                                       tab.CollectionId());
}

// Leaves the closing to the home state and does not hide the book itself. In another state the tap
// does nothing.
void UIProfile::OnTapDone() {
    auto* machine = Game::State();
    if (GameStateHome* home = machine ? machine->GetCurrentState<GameStateHome>() : nullptr) home->ProfileToHome();
}

// The enum value is the index into m_storeLinks, so link 0 must be Reefrunner's. The range check
// covers a list with fewer links than games.
void UIProfile::OpenPromotedGame(PromotedGame game) {
    const size_t index = static_cast<size_t>(game);
    if (index >= m_storeLinks.size() || m_storeLinks[index].empty()) return;
    Tarn::NativeUtils::OpenUrl(m_storeLinks[index], m_storeLinks[index]);
}

} // namespace Game
