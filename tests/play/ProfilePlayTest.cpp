// The profile book in the running game, driven through the pointer like a player: opened from home once a
// critter has been spotted, every tab turned, the album's pet chosen, and left by the back key. Each page is
// also drawn to build/preview/profile-*.png to be looked at.

#include "DrivenGame.h"

#include "engine/canvas/RawImage.h"
#include "engine/render/Screen.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "features/online/SupportLogging.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/UIDialogManager.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OwnedItem.h"
#include "game/flow/Game.h"
#include "game/lawn/Mower.h"
#include "game/profile/UICollectionButton.h"
#include "game/profile/UICollectionPage.h"
#include "game/profile/UIDialogCollection.h"
#include "game/profile/UIProfile.h"
#include "game/profile/UIProfileTab.h"
#include "game/profile/UIProgress.h"
#include "game/screens/UI.h"
#include "game/world/critters/CollectionManager.h"
#include "game/world/critters/CritterHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unistd.h>

using namespace App;

namespace {

// Commands go to the running game as text through Ask, which answers with Json, while the checks
// also read the game's own objects in the same process through Game::UI::Get() and Game::Game. A
// check on an object therefore has to follow a wait long enough for the tap before it to take
// effect.
class ProfilePlayTest : public PlayTest::DrivenGame {
protected:
    // The DrivenGame base is fully built before this body runs, so Ask can already be used here.
    ProfilePlayTest() : DrivenGame("profile", 3) { Ask("wait 3"); }
    /// Plays until the first critter has been spotted, which opens the profile button, and opens the book.
    Game::UIProfile* OpenProfile() {
        // OpenProfile returns a value, and gtest's ASSERT macros work only in functions returning
        // void, so failures here are recorded but do not stop the test. Callers must check the
        // returned pointer for null before using it.
        EXPECT_TRUE(Ask("play 3")["ok"].get<bool>());
        EXPECT_TRUE(CanTap("Profile")) << "a critter spotted in the first yards opens the profile";
        // Taken after the play and before the tap, so that comparing the list again later shows
        // just what the book added.
        m_errorsAfterPlay = Ask("state")["errors"];
        EXPECT_TRUE(Ask("tap Profile")["ok"].get<bool>());
        Ask("wait 1");
        Game::UI* ui = Game::UI::Get();
        return ui ? ui->Profile() : nullptr;
    }

    /// What the autopilot's play logged, which is none of the book's business.
    Drive::Json m_errorsAfterPlay;
};

} // namespace

// Walks the whole life of the book: open, turn pages, close, open again. The same profile pointer
// is used after closing, because the book is hidden rather than destroyed; its album page is what
// goes away.
TEST_F(ProfilePlayTest, OpensFromHomeTurnsEveryTabAndLeavesByTheBackKey) {
    Game::UIProfile* profile = OpenProfile();
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(profile->IsShowing());
    EXPECT_TRUE(Shows("Greenstripe Mowing Club"));
    EXPECT_TRUE(Shows("Rank 1") || Shows("Rank 2"));
    Shot("profile-stats");

    // The order matters at the end: "stats" is turned last, and the reopened book is expected to
    // stand at "stats".
    for (const char* id : {"moregames", "butterfly", "bird", "cat", "dog", "farm", "stats"}) {
        ASSERT_TRUE(Ask(std::string("tap Tab_") + id)["ok"].get<bool>()) << id;
        Ask("wait 0.5");
        ASSERT_NE(profile->CurrentTab(), nullptr);
        EXPECT_EQ(profile->CurrentTab()->CollectionId(), id);
        // The newest entry is at the back, so the log is read straight after each turn. After the
        // "cat" tab, for example, the last entry must be screen_opened_cat.
        const std::vector<std::string> supportLog = Tarn::SupportLogging::Shared().GetLogs();
        ASSERT_FALSE(supportLog.empty());
        EXPECT_EQ(supportLog.back(), std::string("screen_opened_") + id) << "support reads which pages were opened";
        // The album page exists on the two other tabs as well, where it is merely inactive. That
        // is why it must be non-null for every id, and only its active flag depends on the tab.
        Game::UICollectionPage* album = profile->CollectionPage();
        ASSERT_NE(album, nullptr);
        // The id is a plain character pointer, so it is wrapped in std::string to compare the
        // text; comparing it with a literal directly would compare addresses.
        const bool isAlbum = std::string(id) != "stats" && std::string(id) != "moregames";
        EXPECT_EQ(album->GetObject().IsActiveSelf(), isAlbum) << id;
        if (isAlbum) {
            ASSERT_NE(album->PageDefinition(), nullptr);
            EXPECT_EQ(album->PageDefinition()->collection, id);
            EXPECT_FALSE(album->Buttons().empty()) << id;
        }
        if (std::string(id) == "moregames") {
            int shown = 0;
            // Each name that can be tapped adds one to the count, so the check does not depend on
            // which two of the three are on show.
            for (const char* game : {"VaultBird", "ReefRunner", "CloudLeaper"})
                shown += CanTap(game);
            EXPECT_EQ(shown, 2) << "two of our three other games at a time";
        }
        Shot(id);
    }

    ASSERT_TRUE(Ask("back")["ok"].get<bool>());
    Ask("wait 1");
    EXPECT_FALSE(profile->IsShowing());
    EXPECT_EQ(profile->CollectionPage(), nullptr) << "the album page goes with the closing";
    EXPECT_TRUE(CanTap("Profile"));
    // The whole lists are compared instead of asking for an empty one, since errors logged during
    // the autopilot's play may already be there.
    EXPECT_EQ(Ask("state")["errors"], m_errorsAfterPlay) << "the book logs no errors of its own";

    // The tab last looked at is where the book opens again.
    ASSERT_TRUE(Ask("tap Profile")["ok"].get<bool>());
    Ask("wait 1");
    EXPECT_EQ(profile->CurrentTab()->CollectionId(), "stats");
}

// Starts from a species really spotted in play, follows it from its album page to the mower, then
// checks that an empty selection cannot change the pet.
TEST_F(ProfilePlayTest, TheAlbumShowsSpottedSpeciesAndMakesTheSelectedOneThePet) {
    Game::UIProfile* profile = OpenProfile();
    ASSERT_NE(profile, nullptr);
    Game::InventoryLawnMower* inventory = Game::Game::Inventory();
    ASSERT_NE(inventory, nullptr);
    std::string spotted;
    // The last critter in the list wins. The count of locked buttons below also needs it to be the
    // only spotted species of its set, since a second one on the same page would make the count
    // too low.
    for (Game::OwnedItem* item : inventory->Owned().GetOwnedItemsByClass("critter"))
        if (item) spotted = item->ItemId;
    ASSERT_FALSE(spotted.empty());
    // The set id doubles as the tab's id: a critter of the set "cat" leads to the button Tab_cat.
    const std::string set = Game::InventoryLawnMower::GetSetId(*inventory->GetCatalogItemById(spotted));
    ASSERT_TRUE(Ask("tap Tab_" + set)["ok"].get<bool>());
    Ask("wait 0.5");
    Game::UICollectionPage* album = profile->CollectionPage();
    ASSERT_NE(album, nullptr);
    ASSERT_NE(album->CurrentCritter(), nullptr) << "the first spotted species is selected at once";
    EXPECT_EQ(album->CurrentCritter()->ItemId(), spotted);
    int mysteries = 0;
    for (const auto& button : album->Buttons())
        if (button && !button->IsUnlocked()) ++mysteries;
    // All buttons but one must be locked: a page of six has five mysteries. The size is cast
    // before the subtraction to keep the comparison between signed ints.
    EXPECT_EQ(mysteries, static_cast<int>(album->Buttons().size()) - 1);
    // The pictures are drawn off screen; a few drawn frames bring them.
    for (int i = 0; i < 4; ++i) {
        Shot("profile-album");
        Ask("wait 0.3");
    }
    EXPECT_NE(album->CurrentCritter()->GetTexture(), nullptr) << "the spotted species has its picture";

    ASSERT_TRUE(Ask("tap Equip")["ok"].get<bool>());
    Ask("wait 0.3");
    // Read back from the inventory, so the tap is proved to have changed the owned item and not
    // just the look of the page.
    Game::OwnedItem* pet = inventory->GetFirstEquippedItemInClass("critter");
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->ItemId, spotted);
    Game::Mower* mower = Game::Game::Instance()->GetMower();
    ASSERT_NE(mower, nullptr);
    ASSERT_NE(mower->GetCritterFollowing(), nullptr) << "the pet follows the mower";

    // Filling the page with a set of which nothing is spotted drops the selection with its buttons: the pet
    // button then does nothing, rather than equip what the old page had selected.
    const Game::CollectionManager* collections = Game::CritterHost::Get()->Collection();
    // Picks a set other than the spotted critter's: "dog" gives "cat", and any other set, such as
    // "bird", gives "dog". The checks below rely on nothing from that set having been spotted,
    // hence the two texts accepted.
    const std::string other = set == "dog" ? "cat" : "dog";
    album->SetupPage(*collections->GetCollectionDefinition(other), nullptr);
    EXPECT_EQ(album->CurrentCritter(), nullptr);
    EXPECT_TRUE(Shows("Dogs: none spotted yet. Keep mowing!") || Shows("Cats: none spotted yet. Keep mowing!"));
    // Called directly, not through a tap, so the call is sure to reach the page while nothing is
    // selected. The item equipped earlier must survive it.
    album->EquipCritter();
    pet = inventory->GetFirstEquippedItemInClass("critter");
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->ItemId, spotted);
    ASSERT_TRUE(Ask("back")["ok"].get<bool>());
    Ask("wait 1");
    EXPECT_EQ(Ask("state")["errors"], m_errorsAfterPlay) << "the album logs no errors of its own";
}

// Feeds the card made-up progress through SetInfo, reaching ranks that a short play cannot.
TEST_F(ProfilePlayTest, TheCardShowsAnEmptyBarBeforeTheFirstRank) {
    Game::UIProfile* profile = OpenProfile();
    ASSERT_NE(profile, nullptr);
    Game::UIProgress* card = profile->Progress();
    ASSERT_NE(card, nullptr);
    Game::ProgressInfo first;
    first.streetsRemaining = 1;
    // Negative infinity stands for progress that is no usable fraction. The width must come out as
    // exactly 0, with no tolerance, so it has to be clamped before it is scaled.
    first.progressToNextRank = -std::numeric_limits<float>::infinity();
    card->SetInfo(first);
    EXPECT_EQ(card->ProgressBarWidth(), 0.f);
    EXPECT_TRUE(Shows("New Recruit"));
    EXPECT_TRUE(Shows("1 Street"));
    Game::ProgressInfo half;
    half.rank = 25;
    half.streetsRemaining = 4;
    half.progressToNextRank = 0.5f;
    card->SetInfo(half);
    // Half progress gives half of ProgressSize, within half a unit.
    EXPECT_NEAR(card->ProgressBarWidth(), card->ProgressSize() * 0.5f, 0.5f);
    EXPECT_TRUE(Shows("Mower of the Year")) << "past the last named rank the card keeps its name";
    EXPECT_TRUE(Shows("4 streets to go"));
    // The tilt may go either way, so its size is checked: at least 2 and below 4, which rules out
    // a card lying straight.
    EXPECT_GE(std::abs(card->CardTilt()), 2.f);
    EXPECT_LT(std::abs(card->CardTilt()), 4.f);
}

// Shows the dialog directly for a species already owned, without opening the book, and follows its
// close button from disabled to enabled.
TEST_F(ProfilePlayTest, TheCollectionDialogRevealsTheNewSpeciesBeforeItCanBeClosed) {
    ASSERT_TRUE(Ask("play 3")["ok"].get<bool>());
    m_errorsAfterPlay = Ask("state")["errors"];
    Game::InventoryLawnMower* inventory = Game::Game::Inventory();
    std::string spotted;
    for (Game::OwnedItem* item : inventory->Owned().GetOwnedItemsByClass("critter"))
        if (item) spotted = item->ItemId;
    ASSERT_FALSE(spotted.empty());
    Tarn::TarnUI* ui = Game::UI::Get();
    Game::UIDialogCollection::Show(ui->DialogManager(), spotted);
    Ask("wait 0.5");
    EXPECT_EQ(Ask("state")["dialog"], "dialogCollection");
    // The cast gives null if some other dialog is up, which the next check turns into a clean
    // stop.
    auto* dialog = dynamic_cast<Game::UIDialogCollection*>(ui->DialogManager().CurrentDialog());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->Button(0), nullptr);
    // This is 0.5 into the reveal, and the button is looked at again after a further 1.2. A reveal
    // shorter than the first wait or longer than both together breaks this test.
    EXPECT_FALSE(dialog->Button(0)->IsButtonEnabled()) << "closing waits for the reveal";
    Ask("wait 1.2");
    Shot("profile-dialog");
    EXPECT_TRUE(dialog->Button(0)->IsButtonEnabled());
    ASSERT_NE(dialog->Page(), nullptr);
    ASSERT_NE(dialog->Page()->CurrentCritter(), nullptr) << "the revealed species is selected";
    EXPECT_EQ(dialog->Page()->CurrentCritter()->ItemId(), spotted);
    ASSERT_TRUE(Ask("tap Ok")["ok"].get<bool>());
    Ask("wait 1");
    EXPECT_TRUE(Ask("state")["dialog"].is_null());
    EXPECT_EQ(Ask("state")["errors"], m_errorsAfterPlay);
}

// GetStatsString works from the Stats it is given, so the text can be checked with invented
// numbers and no play.
TEST_F(ProfilePlayTest, TheStatisticsTellOnlyWhatThePlayerHasDone) {
    using Stats = Game::UIProfile::Stats;
    // With everything at its default, the street line still appears with its 0, while the parts,
    // fastest lawn and streak lines are left out.
    Stats fresh;
    const std::string none = Game::UIProfile::GetStatsString(fresh);
    EXPECT_NE(none.find("Streets mowed: 0"), std::string::npos) << none;
    EXPECT_EQ(none.find("<color="), std::string::npos) << "no event parts, no coloured lines";
    EXPECT_EQ(none.find("Mower parts found"), std::string::npos);
    EXPECT_EQ(none.find("Fastest lawn"), std::string::npos) << "a fastest lawn of 0 is no record";
    EXPECT_EQ(none.find("streak"), std::string::npos);

    Stats played;
    played.currentStreet = -2;
    played.numLevelsCompleted = 12;
    // Fractions are cut off, not rounded: 1234567.9 prints as 1,234,567, not 1,234,568. The
    // fastest lawn of 41.239 likewise prints as 41.23.
    played.grassCut = 1234567.9f;
    // Of these 7 parts, 2 belong to the event below, which leaves 5 for the ordinary line. Its 25%
    // means 5 out of 20, not out of all 24 regular parts.
    played.ownedParts = 7;
    played.regularParts = 24;
    played.secretParts = 4;
    // Index 1 is the event printed as Winter. The 0.5 beside it becomes the 50% of its own
    // coloured line.
    played.eventOwned[1] = 2;
    played.eventProportion[1] = 0.5f;
    played.ownedCritters = 3;
    played.numPicturesCompleted = 1;
    played.fastestLawn = 41.239f;
    played.bestStreak = 1.f;
    const std::string text = Game::UIProfile::GetStatsString(played);
    EXPECT_NE(text.find("Streets mowed: 0\n"), std::string::npos) << "a street before the first counts as 0";
    EXPECT_NE(text.find("Blades of grass cut: 1,234,567"), std::string::npos) << text;
    EXPECT_NE(text.find("Mower parts found: 5 (25%)"), std::string::npos) << "event parts are counted apart";
    EXPECT_NE(text.find("<color=#A5F8FF><line-height=60%>Winter parts found: 2 (50%)"), std::string::npos) << text;
    EXPECT_NE(text.find("Winter</size></color></line-height>"), std::string::npos) << text;
    EXPECT_NE(text.find("Critters spotted: 3"), std::string::npos);
    EXPECT_NE(text.find("Fastest lawn: 41.23 s"), std::string::npos) << text;
    EXPECT_EQ(text.find("streak"), std::string::npos) << "a streak of one day is no streak";

    // Both owned parts are now event parts, so 2 - 2 leaves 0 and the ordinary line disappears. A
    // streak of 6 does get a line, and it must be the last, with nothing after it.
    Stats allFromEvents = played;
    allFromEvents.ownedParts = 2;
    allFromEvents.bestStreak = 6.f;
    const std::string events = Game::UIProfile::GetStatsString(allFromEvents);
    EXPECT_EQ(events.find("Mower parts found"), std::string::npos) << events;
    EXPECT_TRUE(events.ends_with("Best daily streak: 6 days")) << events;
}

TEST_F(ProfilePlayTest, TheRankTallyFillsTheBarAndOnARankUpShinesAndFliesAway) {
    Game::UI* ui = Game::UI::Get();
    ASSERT_NE(ui, nullptr);
    // A card of the test's own, made from the template on the screen canvas apart from the book,
    // so the test also has to destroy it.
    Engine::Object* object =
        Engine::Templates::Shared().Instantiate(ui->GetScene(), ui->MembershipCardTemplate(), ui->ScreenCanvas());
    ASSERT_NE(object, nullptr);
    Game::UIProgress* card = object->GetComponent<Game::UIProgress>();
    ASSERT_NE(card, nullptr);
    card->Init();
    Game::ProgressInfo before, after;
    before.rank = 2;
    before.streetsRemaining = 1;
    before.progressToNextRank = 5.f / 6.f;
    after.rank = 3;
    after.streetsRemaining = 9;
    // The checks below are tied to the routine's timing: at about 0.6 the bar still shows the old
    // 5/6, by 2.2 it is full, and by 7 the routine has ended. Changing the length of a step means
    // changing these waits.
    Engine::RoutineHandle tally = Game::Game::Instance()->StartRoutine(card->SequenceProgressTally(before, after));
    Ask("wait 0.6");
    Shot("profile-tally-start");
    EXPECT_NEAR(card->ProgressBarWidth(), card->ProgressSize() * 5.f / 6.f, 1.f);
    Ask("wait 1.6");
    // Going from rank 2 to 3 fills the bar to its whole width, not to the new rank's own progress.
    EXPECT_NEAR(card->ProgressBarWidth(), card->ProgressSize(), 1.f) << "a rank-up fills the bar";
    EXPECT_TRUE(Shows("Right now"));
    Ask("wait 0.8");
    Shot("profile-tally-shine");
    Ask("wait 4");
    EXPECT_FALSE(tally.IsRunning());
    EXPECT_FALSE(card->IsShowing()) << "the card has flown and hidden";
    // Done last, when the routine that works on the card should be over.
    object->Destroy();
}

TEST_F(ProfilePlayTest, EveryAlbumPageWithEverySpeciesSpottedShowsAPictureOfEach) {
    Game::UIProfile* profile = OpenProfile();
    ASSERT_NE(profile, nullptr);
    Game::InventoryLawnMower* inventory = Game::Game::Inventory();
    // Species already unlocked are skipped, so each one missing is awarded once.
    for (const Game::CatalogItemDefinition* critter : inventory->GetCatalogItemsByClass("critter"))
        if (!inventory->IsUnlocked(critter->ItemId)) inventory->AwardItem(*critter, 1);
    for (const char* id : {"butterfly", "bird", "cat", "dog", "farm"}) {
        ASSERT_TRUE(Ask(std::string("tap Tab_") + id)["ok"].get<bool>()) << id;
        Game::UICollectionPage* album = profile->CollectionPage();
        ASSERT_NE(album, nullptr);
        // A page whose set is now whole gives its hat through a dialog, which must be answered to turn on.
        const std::string hat = std::string("hat.") + id;
        // The hat is given when the page is turned to, not when the last species is awarded, so
        // every pass through the loop meets its own dialog.
        Ask("wait 0.5");
        EXPECT_EQ(Ask("state")["dialog"], "DialogGeneric") << id << ": a completed set announces its hat";
        EXPECT_FALSE(inventory->IsUnlocked(hat)) << "the hat comes only once the dialog is answered";
        ASSERT_TRUE(Ask("tap Yes")["ok"].get<bool>()) << id;
        Ask("wait 0.5");
        EXPECT_TRUE(Ask("state")["dialog"].is_null()) << id;
        EXPECT_TRUE(inventory->IsUnlocked(hat)) << hat;
        // Each icon is taken on a drawn frame.
        for (size_t i = 0; i <= album->Buttons().size(); ++i) {
            Ask("shot /dev/null");
            Ask("wait 0.05");
        }
        Ask("wait 0.4");
        for (const auto& button : album->Buttons()) {
            ASSERT_TRUE(button);
            EXPECT_TRUE(button->IsUnlocked()) << button->ItemId();
            EXPECT_NE(button->GetTexture(), nullptr) << id << ": " << button->ItemId();
        }
        Shot(std::string("full-") + id);
    }
}

// The back key is pressed three times with three results: ignored while the book is coming,
// closing the book once it is open, and asking about quitting at home.
TEST_F(ProfilePlayTest, ABackKeyWhileTheBookIsComingAsksNothingAndTheBookStillOpens) {
    ASSERT_TRUE(Ask("play 3")["ok"].get<bool>());
    ASSERT_TRUE(Ask("tap Profile")["ok"].get<bool>());
    // Sent with no wait after the tap, so that it arrives while the book is still on its way.
    ASSERT_TRUE(Ask("back")["ok"].get<bool>());
    Ask("wait 1");
    EXPECT_TRUE(Ask("state")["dialog"].is_null()) << "no quit question while a screen is on its way";
    Game::UIProfile* profile = Game::UI::Get()->Profile();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->IsShowing());
    ASSERT_TRUE(Ask("back")["ok"].get<bool>());
    Ask("wait 1");
    EXPECT_FALSE(profile->IsShowing());
    EXPECT_TRUE(CanTap("Profile"));
    ASSERT_TRUE(Ask("back")["ok"].get<bool>());
    Ask("wait 0.5");
    EXPECT_FALSE(Ask("state")["dialog"].is_null()) << "at the settled home screen the back key asks about quitting";
}
