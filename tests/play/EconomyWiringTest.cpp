// The running game with its economy and services: a chest's reminder reaches the phone's schedule, scores
// reach the local leaderboards, progress goes up to the cloud from one installation and comes down in
// another, and a record that arrives mid-lawn waits for the home screen.

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/input/PointerScript.h"
#include "engine/records/Json.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "features/ads/AdOfferTypes.h"
#include "features/ads/AdProviderFeature.h"
#include "features/cloudsave/CloudSaveDataArgs.h"
#include "features/cloudsave/CloudSaveFeature.h"
#include "features/gameservices/GameServicesFeature.h"
#include "features/notifications/NotificationFeature.h"
#include "features/online/OrielCentralClient.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameQueryKeys.h"
#include "framework/core/StatsFeature.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/flow/CloudSaveDataMowing.h"
#include "game/flow/Game.h"
#include "game/flow/GameCloudSave.h"
#include "game/flow/GameDefines.h"
#include "game/flow/GameEconomy.h"
#include "game/flow/GameLeaderboards.h"
#include "game/flow/GameOfferHost.h"
#include "game/flow/GameStateHome.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "platform/desktop/DesktopPlatform.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace App;
#include "GuideAnswers.h"

namespace {

// The most ticks one RunUntil call makes before it gives up: 60 * 90 = 5400. It counts ticks and
// not real time, so a wait for something on another thread has to slow its own loop, as the gift
// test does.
constexpr int MAX_FRAMES = 60 * 90;
constexpr Engine::Vec2i SCREEN{720, 1280};

// The process id keeps test programs that run side by side out of each other's folders. Within one
// process the same name gives the same path, which is why Fresh empties it first.
std::filesystem::path Folder(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("gs-wire-" + std::to_string(getpid()) + "-" + name);
}

/// One installation of the game on its own data directory, optionally sharing a cloud folder.
class Install {
public:
    // Writes the settings file before the app starts and returns once the game is ready for a
    // swipe. The cloud and server options each write services.json from scratch, so a test gives
    // one or the other. The game is reached through static calls such as Game::Game::Instance, so
    // these tests end one Install before they begin the next.
    Install(std::filesystem::path dir, const std::filesystem::path& cloud = {}, const std::string& server = {})
        : m_dir(std::move(dir)) {
        std::filesystem::create_directories(m_dir);
        if (!cloud.empty()) std::ofstream(m_dir / "services.json") << R"({"cloudDir": ")" << cloud.string() << R"("})";
        if (!server.empty()) std::ofstream(m_dir / "services.json") << R"({"gameServer": ")" << server << R"("})";
        AppOptions o;
        o.dataDir = m_dir.string();
        o.seed = 3;
        // The fixed clock makes dates predictable: the cloud test later looks for "Saved on
        // 2027-03-01" in the text of a record made under it.
        o.clock = "2027-03-01T09:00:00";
        m_app = std::make_unique<GameApp>(o, GameApp::Mode::Driver);
        std::string error;
        EXPECT_TRUE(m_app->Start(error)) << error;
        m_app->Input().SetScreenSize(SCREEN);
        Engine::Screen::SetSize(SCREEN);
        // A first game's guide holds the mower for the swipe north; later ones wait at home.
        EXPECT_TRUE(RunUntil([&] {
            return WaitingForSwipe() || Root().GetMower()->GetControlState() == Game::Mower::ControlStateType::NORTH;
        })) << "home never waited for the swipe";
    }
    ~Install() {
        m_app->Quit();
        m_app.reset();
    }

    // Tests the condition before each tick, so one that already holds costs no frame, and once
    // more after the last tick. Running out of ticks returns false instead of failing the test,
    // which lets the caller choose between EXPECT and ASSERT and add its own message.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < MAX_FRAMES; ++i) {
            if (done()) return true;
            // The first game's guide asks for a rider and taps on its notes before home waits for the swipe.
            if (m_script.IsIdle()) PlayTest::AnswerGuide(m_app->GetScene(), m_script);
            // The pointer script moves on by one step per frame and is fed before the tick, so
            // that the tick sees this frame's input.
            m_script.Feed(m_app->Input());
            m_app->Tick();
        }
        return done();
    }
    // Ticks without feeding the pointer script: a swipe still queued stays where it is and the
    // guide's questions go unanswered. Use RunUntil when either must move on.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            m_app->Tick();
    }
    /// At home with the mower on the road (the first game's tutorial asks for the swipe mid-sequence).
    bool WaitingForSwipe() {
        return Game::Game::State()->GetCurrentState<Game::GameStateHome>() &&
               Root().GetMower()->GetControlState() == Game::Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT;
    }
    static bool IdleAtHome() {
        // Both pointers are checked because the condition may be asked while no state machine
        // exists or while another state, such as mowing, is current. Either case counts as not
        // idle.
        auto* states = Game::Game::State();
        auto* home = states ? states->GetCurrentState<Game::GameStateHome>() : nullptr;
        return home && home->IsIdle();
    }
    /// Signs in to the game services, as the player does on the options screen.
    bool SignIn() {
        auto* services = Game::Game::GetFeature<Tarn::GameServicesFeature>();
        if (!services) return false;
        // The login is not taken to be complete when this call returns, so the frames run until
        // the services report it. False means either no such feature or no login within the frame
        // limit.
        services->Authenticate();
        return RunUntil([&] { return services->IsLoggedIn(); });
    }

    /// Starts the yard with the player's swipe and clears it at once.
    bool MowTheYard() {
        // This just queues the swipe; the RunUntil below feeds it to the game. Without those
        // frames the state would never leave home.
        m_script.Swipe(Engine::SwipeDirection::Up, SCREEN);
        if (!RunUntil([&] { return StateIs("mowing"); })) return false;
        Game::Mower* mower = Root().GetMower();
        // The lawn is cleared once the level reports ready or the mower has moved past 0.5 up the
        // yard, whichever comes first. No tick follows the clearing, so the caller gets control
        // back while the game has yet to react to it, and the test of a held record relies on
        // that.
        if (!RunUntil([&] { return Root().LevelReady() || mower->Pos().y > 0.5f; })) return false;
        PlayTest::ClearLawn(m_app->GetScene());
        return true;
    }
    static bool StateIs(const char* id) { return Game::Game::State()->CurrentStateID() == id; }

    GameApp& App() { return *m_app; }
    Game::Game& Root() { return *Game::Game::Instance(); }
    Game::InventoryLawnMower& Inventory() { return *Game::Game::Inventory(); }

private:
    std::filesystem::path m_dir;
    std::unique_ptr<GameApp> m_app;
    Engine::PointerScript m_script;
};

class EconomyWiring : public ::testing::Test {
protected:
    // The error log is shared by the whole process, so errors left by an earlier test would
    // otherwise fail ExpectNoErrors in this one.
    void SetUp() override { Engine::Log::ClearErrors(); }
    void TearDown() override {
        for (const auto& dir : m_dirs)
            std::filesystem::remove_all(dir);
    }
    // Gives an empty place for one test: removes what an earlier use of the name left behind and
    // notes the path for TearDown. The folder itself is not created here; Install makes its own
    // data directory.
    std::filesystem::path Fresh(const std::string& name) {
        auto dir = Folder(name);
        std::filesystem::remove_all(dir);
        m_dirs.push_back(dir);
        return dir;
    }
    // The message after the check is evaluated just when the check fails, so front() is not called
    // on an empty list.
    static void ExpectNoErrors() { EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front(); }
    std::vector<std::filesystem::path> m_dirs;
};

/// The first mower part of the catalogue that the player does not own yet.
const Game::CatalogItemDefinition* UnownedPart(Game::InventoryLawnMower& inventory) {
    // Parts with another distribution, such as event, reward or secret ones, are passed over. The
    // result is null when the player owns each normal part, so callers assert on it before use.
    for (const auto* part : inventory.GetUnownedItems(Game::InventoryLawnMower::ITEM_CLASS_MOWER_PART))
        if (Game::InventoryLawnMower::GetDistribution(*part) == Game::InventoryLawnMower::ItemDistribution::NORMAL)
            return part;
    return nullptr;
}

} // namespace

TEST_F(EconomyWiring, AChestWonIsRemindedOfInNotificationsJsonWhenThePlayerLeaves) {
    const auto dir = Fresh("notice");
    Install game(dir);
    auto* notifications = Game::Game::GetFeature<Tarn::NotificationFeature>();
    ASSERT_NE(notifications, nullptr);
    // Permission is given before the chest is added, so a missing reminder cannot be put down to a
    // player who never agreed.
    notifications->SetNotificationState(Tarn::NotificationState::ACCEPTED);
    Game::OfferManager* offers = Game::Game::Offers();
    ASSERT_NE(offers, nullptr);
    const int slot = offers->Chests().AddChest("chest.common");
    ASSERT_GE(slot, 0);
    offers->Chests().StartHatchingChest(slot);

    // Losing focus stands for the player leaving the game. The file is read after two more ticks,
    // while the game is still alive, so the reminder must be on disk by then and not just at quit.
    game.App().SetFocus(false);
    game.Frames(2);
    std::ifstream file(dir / "notifications.json");
    ASSERT_TRUE(file) << "nothing was scheduled";
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("A chest is ready to open."), std::string::npos) << text;
    game.App().SetFocus(true);
    ExpectNoErrors();
}

TEST_F(EconomyWiring, ScoresReachTheLocalLeaderboardsAndAllFourGoAgainAtSignIn) {
    Install game(Fresh("boards"));
    Game::InventoryLawnMower& inventory = game.Inventory();
    ASSERT_TRUE(game.SignIn());
    // The services take scores only once the sign-in has settled.
    game.Frames(60 * (Tarn::GameServicesFeature::MIN_TIME_LOGIN_SECONDS + 1));
    // A board with no row gives -1, which keeps "nothing was sent" apart from a score of 0. The
    // check on unique critters below depends on this: it expects 0, so a score must really have
    // gone up.
    auto best = [&](const std::string& board) -> int64_t {
        for (const auto& row : game.App().Desktop().GameServices().Scores())
            if (row.boardId == board) return row.best;
        return -1;
    };

    // A new part and a finished street go up as they happen.
    const Game::CatalogItemDefinition* part = UnownedPart(inventory);
    ASSERT_NE(part, nullptr);
    inventory.AwardItem(*part, 1);
    // Counted after the award, so the expected score includes the new part whatever number the
    // player started with.
    const int parts = inventory.Owned().GetNumOwnedItemsByClass("mowerPart", false, false);
    game.Root().GetPlayerData().currentStreet = 2;
    game.Frames(3);
    EXPECT_EQ(best("board_parts_unlocked"), parts);
    EXPECT_EQ(best("board_streets_mowed"), 2);
    // A streak given as a gift raises the best streak; signing in again sends it with the other three.
    inventory.AwardItem(Game::MiscDefines::ITEM_ID_FIX_STREAK, 6);
    game.Root().GetPlayerData().currentStreet = 4;
    game.Frames(3);
    // Plays a second sign-in by sending the login event alone, without a new login. The streak and
    // critter scores are checked just after this, while parts and streets had already gone up by
    // themselves.
    Game::Game::FeatureManager()->BroadcastGameFeatureEvent(
        Tarn::GameFeatureEventTypes::Cloud::OnGamesServicesLoginChanged, nullptr);
    game.Frames(3);
    EXPECT_EQ(best("board_streets_mowed"), 4);
    EXPECT_EQ(best("board_unique_critters"), 0);
    EXPECT_EQ(best("board_best_streak"), 6);
    ExpectNoErrors();
}

TEST_F(EconomyWiring, ProgressMadeInOneDataDirectoryIsRestoredInAnotherThroughTheCommonCloudDir) {
    const auto cloud = Fresh("cloud");
    std::string guid;
    std::string partId;
    {
        // The inner block closes the first installation before the second starts, since both would
        // answer to the same static Game. What has to outlive it, the user id and the part id, is
        // copied into strings outside.
        Install first(Fresh("first"), cloud);
        ASSERT_TRUE(first.SignIn());
        Game::PlayerData& player = first.Root().GetPlayerData();
        player.currentStreet = 5;
        player.numLevelsCompleted = 14;
        player.character = 2;
        const Game::CatalogItemDefinition* part = UnownedPart(first.Inventory());
        ASSERT_NE(part, nullptr);
        partId = part->ItemId;
        first.Inventory().AwardItem(*part, 1);
        first.Inventory().EarnCash(1000);
        first.Root().SaveGame(true);
        auto* feature = Game::Game::GetFeature<Tarn::CloudSaveFeature>();
        ASSERT_NE(feature, nullptr);
        ASSERT_TRUE(feature->IsReadyForCloudSave());
        feature->TriggerSaveToCloud();
        ASSERT_TRUE(first.RunUntil([&] { return feature->State().HasSaved(); }))
            << "the record never reached the cloud";
        // The first installation's user id is also the name of its snapshot: the second one opens
        // the cloud record with it further down.
        guid = Game::Game::UserInfo()->GetUserId();
    }
    // The 250 coins a new game starts with and the 1000 earned above make 1250. The restore
    // replaces the wallet, so the second installation's own 250 must not be added on top, which
    // would give 1500.
    const int coinsBefore = 250 + 1000;

    Install second(Fresh("second"), cloud);
    // Past the tutorial yard, where the options screen is open to the player.
    ASSERT_TRUE(second.MowTheYard());
    ASSERT_TRUE(second.RunUntil([] { return Install::IdleAtHome(); }));
    ASSERT_TRUE(second.SignIn());
    EXPECT_NE(Game::Game::UserInfo()->GetUserId(), guid) << "a second installation is another install";
    // Checked before the restore, so that finding the part unlocked afterwards can be credited to
    // the record and not to the starting equipment.
    EXPECT_FALSE(second.Inventory().IsUnlocked(partId));
    // The player picks the first installation's game from the cloud, as the restore prompt offers it.
    Platform::DesktopSavedGames& saved = second.App().Desktop().SavedGames();
    // Filled by the inner callback: Open hands over a snapshot, and Read, called from within that
    // answer, hands over the bytes. The list staying empty is how a missing or unreadable snapshot
    // shows, since neither status is looked at.
    std::vector<uint8_t> bytes;
    saved.Open(guid, Platform::SavedGamesService::ConflictPolicy::MostRecentlySaved,
               [&](Platform::SavedGamesService::Status, Platform::SavedGamesService::Snapshot snapshot) {
                   saved.Read(snapshot, [&](Platform::SavedGamesService::Status, std::vector<uint8_t> b) {
                       bytes = std::move(b);
                   });
               });
    ASSERT_TRUE(second.RunUntil([&] { return !bytes.empty(); })) << "no snapshot of the first installation";
    // The snapshot is stored as UTF-16 little-endian text while the JSON reader takes UTF-8. The
    // strict conversion gives no value for malformed input, and the assertion below then stops the
    // test.
    std::optional<std::string> json = Engine::Utf16LEToUtf8Strict(bytes);
    ASSERT_TRUE(json);
    Tarn::StringEventArgs text(*json);
    // The text goes to the features as a query, and whichever one knows the game's record type
    // builds it. The nullptr is the default, so a null record here means that no feature gave one.
    auto record = Game::Game::FeatureManager()->QueryCustomGameData<std::shared_ptr<Tarn::CloudSaveData>>(
        Tarn::GameQueryKeys::Cloud::DeserialiseCloudSaveData, nullptr, &text);
    ASSERT_NE(record, nullptr);
    // Records are ranked by street: the first game was left on street 5 with 14 completed levels,
    // and the sort value is 5.
    EXPECT_EQ(record->GetSortValue(), 5);
    // What the restore prompt says of it; anything but a game record is "UNKNOWN".
    Tarn::FeatureManager& features = *Game::Game::FeatureManager();
    Tarn::CloudSaveDataArgs described(record);
    EXPECT_EQ(
        features.QueryCustomGameData<std::string>(Tarn::GameQueryKeys::Cloud::ProgressDescription, "", &described),
        "5 streets mowed");
    const std::string body =
        features.QueryCustomGameData<std::string>(Tarn::GameQueryKeys::Cloud::CloudSaveBody, "", &described);
    EXPECT_NE(body.find("\n\nSaved on 2027-03-01\n5 streets mowed"), std::string::npos) << body;
    EXPECT_EQ(features.QueryCustomGameData<std::string>(Tarn::GameQueryKeys::Cloud::CloudSaveBody, "", &text),
              "UNKNOWN");
    // The record has 14 completed levels and this game has mown just the tutorial yard, so the
    // counts differ and the progress is taken as well. With equal counts a replacement keeps the
    // local progress, as the test further down shows.
    Tarn::CloudSaveDataArgs restore(record, Tarn::MergeType::REPLACE);
    Game::Game::FeatureManager()->BroadcastGameFeatureEvent(Tarn::GameFeatureEventTypes::Cloud::OnApplyCloudSaveData,
                                                            nullptr, restore);

    Game::PlayerData& player = second.Root().GetPlayerData();
    EXPECT_EQ(player.currentStreet, 5);
    EXPECT_EQ(player.numLevelsCompleted, 14);
    EXPECT_EQ(player.character, 2);
    EXPECT_TRUE(second.Inventory().IsUnlocked(partId));
    EXPECT_EQ(second.Inventory().TotalCash(), coinsBefore);
    // From here the checks go beyond the stored fields: the running world must have followed the
    // record, with street 5 current, a level in place and the mower facing north.
    EXPECT_EQ(Game::Game::Streets()->CurrentStreetDefinition()->StreetNum(), 5);
    ASSERT_NE(second.Root().GetLevel(), nullptr);
    EXPECT_EQ(second.Root().GetMower()->GetCurrentDirection(), Game::Mower::MowerDirection::NORTH);
    ExpectNoErrors();
}

TEST_F(EconomyWiring, ARecordThatArrivesWhileMowingWaitsUntilHome) {
    Install game(Fresh("held"));
    Game::Game& root = game.Root();
    auto record = std::make_shared<Game::CloudSaveDataMowing>();
    // Copying the player's own progress through JSON gives a complete and valid record; just the
    // fields that the test looks for are changed afterwards. The other guid makes it look like the
    // work of another installation.
    Engine::FromJson(Engine::ToJson(root.GetPlayerData()), record->progress);
    record->progress.numLevelsCompleted = 9;
    record->progress.currentStreet = 4;
    record->currency.emplace_back("CH", 777);
    record->userInfo.guid = "another-install";

    ASSERT_TRUE(game.MowTheYard());
    Tarn::CloudSaveDataArgs download(record, Tarn::MergeType::ADDITIVE);
    Game::Game::FeatureManager()->BroadcastGameFeatureEvent(Tarn::GameFeatureEventTypes::Cloud::OnApplyCloudSaveData,
                                                            nullptr, download);
    // The lawn is already cleared but the game is still inside the mowing sequence. Five ticks
    // give a record that was applied too early the chance to show itself as a changed street.
    game.Frames(5);
    EXPECT_TRUE(Game::Game::Economy()->Cloud().HasWaitingRecord());
    EXPECT_EQ(root.GetPlayerData().currentStreet, 0) << "applied in the middle of a lawn";

    // The change of lawn is a second moment when the record has to wait. Applying it there would
    // swap the street while the world is moving, so release is expected just once home is idle.
    ASSERT_TRUE(game.RunUntil([] { return Install::StateIs("lawnChange"); }));
    EXPECT_TRUE(Game::Game::Economy()->Cloud().HasWaitingRecord()) << "applied while the world moves on";
    ASSERT_TRUE(game.RunUntil([] { return !Game::Game::Economy()->Cloud().HasWaitingRecord(); }));
    EXPECT_TRUE(Install::IdleAtHome());
    EXPECT_EQ(root.GetPlayerData().numLevelsCompleted, 9);
    EXPECT_EQ(root.GetPlayerData().currentStreet, 4);
    // An additive merge adds to the wallets' own record and leaves the balance alone.
    EXPECT_EQ(game.Inventory().TotalCash(), 250);
    ExpectNoErrors();
}

TEST_F(EconomyWiring, AReplaceWithTheSameYardCountKeepsTheProgressButTakesEverythingElse) {
    Install game(Fresh("replace"));
    // Finishing a yard first matters for the record made below: it copies the player's progress
    // after this yard, so both sides have the same completed count, which is the case under test.
    ASSERT_TRUE(game.MowTheYard());
    ASSERT_TRUE(game.RunUntil([] { return Install::IdleAtHome(); }));
    Game::Game& root = game.Root();
    // Planted so that the replacement has something to clear. The record holds no such value, and
    // the check below expects the local one to be gone.
    Game::Game::Save()->SetStringValue("EVENT_CURRENT", "summer");
    const Game::CatalogItemDefinition* mine = UnownedPart(game.Inventory());
    ASSERT_NE(mine, nullptr);
    // The record was made before this install won the part; like every real record it holds the
    // starting equipment.
    auto record = std::make_shared<Game::CloudSaveDataMowing>();
    // Order matters: the owned items are copied before the award, so the part exists in this
    // installation and not in the record. A replacement must then take it away, where a merge
    // would have kept it.
    Engine::FromJson(Engine::ToJson(game.Inventory().Owned()), record->ownedItems);
    game.Inventory().AwardItem(*mine, 1);

    Engine::FromJson(Engine::ToJson(root.GetPlayerData()), record->progress);
    // A street three further on serves as a marker. If the progress were taken despite the equal
    // yard count, this number would appear in the player's data.
    record->progress.currentStreet = root.GetPlayerData().currentStreet + 3;
    record->currency.emplace_back("CH", 40);
    record->chests.chestsHeld[0] = "chest.epic";
    // A note seen on the other phone, and one this version no longer has.
    record->onboarding.points = {Game::OnboardingTriggers::VAN_SHOP_INTRO, "retiredNote"};
    ASSERT_FALSE(Game::Game::Onboarding()->HasTriggered(Game::OnboardingTriggers::VAN_SHOP_INTRO));
    Tarn::CloudSaveDataArgs download(record, Tarn::MergeType::REPLACE);
    Game::Game::FeatureManager()->BroadcastGameFeatureEvent(Tarn::GameFeatureEventTypes::Cloud::OnApplyCloudSaveData,
                                                            nullptr, download);

    EXPECT_NE(root.GetPlayerData().currentStreet, record->progress.currentStreet) << "same yard count: kept";
    EXPECT_FALSE(game.Inventory().IsUnlocked(mine->ItemId)) << "the owned items are the record's";
    EXPECT_NE(game.Inventory().GetEquippedItemInSet("body", "mowerPart"), nullptr) << "and so is the equipment";
    EXPECT_EQ(game.Inventory().TotalCash(), 40);
    EXPECT_EQ(Game::Game::Offers()->Chests().GetSlotItem(0), "chest.epic");
    EXPECT_EQ(Game::Game::Save()->GetStringValue("EVENT_CURRENT"), "");
    EXPECT_TRUE(Game::Game::Onboarding()->HasTriggered(Game::OnboardingTriggers::VAN_SHOP_INTRO));
    EXPECT_NE(Game::Game::Save()->GetStringValue("ONBOARDING").find(Game::OnboardingTriggers::VAN_SHOP_INTRO),
              std::string::npos)
        << "merged but not saved";
    ExpectNoErrors();

    // A record of another kind changes nothing and says why.
    struct OtherRecord : Tarn::CloudSaveData {
        std::unique_ptr<Tarn::CloudSaveData> Copy() const override { return nullptr; }
    };
    Tarn::CloudSaveDataArgs other(std::make_shared<OtherRecord>(), Tarn::MergeType::REPLACE);
    Game::Game::FeatureManager()->BroadcastGameFeatureEvent(Tarn::GameFeatureEventTypes::Cloud::OnApplyCloudSaveData,
                                                            nullptr, other);
    EXPECT_EQ(game.Inventory().TotalCash(), 40);
    // The refused record must log exactly one error, so this part comes after ExpectNoErrors. The
    // coins still being 40 shows that nothing was applied before the refusal.
    ASSERT_EQ(Engine::Log::Errors().size(), 1u);
    EXPECT_NE(Engine::Log::Errors().front().find(Game::GameCloudSave::WRONG_RECORD), std::string::npos);
    Engine::Log::ClearErrors();
}

TEST_F(EconomyWiring, CoinsWonAndSpentReachAnalyticsButStartingAndRestoredCoinsDoNot) {
    const auto dir = Fresh("coins");
    Install game(dir);
    Game::InventoryLawnMower& inventory = game.Inventory();
    // Four ways for the balance to change, of which two are to be reported. From 250 the coins go
    // to 290, then 275, then 282, and the cloud merge with replacement sets them to 1000 instead
    // of adding up to 1282.
    inventory.CoinsWon(40);
    ASSERT_TRUE(inventory.SpendCurrency("CH", 15));
    inventory.EarnCash(7);
    inventory.MergeOwnedItemsFromCloud(Game::OwnedItems(), {{"CH", 1000}}, true);
    EXPECT_EQ(inventory.TotalCash(), 1000);
    game.Frames(2);

    std::ifstream file(dir / "analytics.jsonl");
    ASSERT_TRUE(file) << "the adult who consented leaves no analytics at all";
    std::vector<std::string> changes;
    // The file holds one JSON object on each line, so it is parsed line by line. Events without a
    // name get an empty one from value() and drop out at the suffix test.
    for (std::string line; std::getline(file, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        const std::string name = event.value("event", "");
        if (name.ends_with("_virtual_currency")) changes.push_back(name + " " + event["params"].dump());
    }
    // The whole list is compared, which also proves what is absent: neither the 7 coins from
    // EarnCash nor the restored 1000 may appear, and the gain must come before the spending.
    EXPECT_EQ(changes,
              (std::vector<std::string>{R"(earn_virtual_currency {"CH":40})", R"(spend_virtual_currency {"CH":-15})"}));
}

TEST_F(EconomyWiring, AGiftFromTheGameServerIsAwardedToTheRunningGame) {
    // The game server on loopback, answering every fetch with one gift: coins and boost seconds.
    httplib::Server server;
    // The handler runs on the server's thread while the test reads the bodies on its own, so both
    // take this lock.
    std::mutex mutex;
    std::vector<std::string> bodies;
    server.Post("/Prod/fetch/mowing", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        bodies.push_back(request.body);
        // The gift is JSON inside JSON: the answer carries it as a string in "data", and its
        // CustomData is again a string, hence the escaped quotes. Amounts pair with items by
        // position, so the 30 belongs to "nos".
        const char* gift = R"({"ItemId":"gift.spring","ItemClass":"bundle","CustomData":"{\"itemAmounts\":[30]}",)"
                           R"("CatalogItemBundleInfo":{"BundledItems":["nos"],)"
                           R"("BundledCurrencyAmounts":[{"code":"CH","amount":300}]}})";
        nlohmann::json answer = {{"items", {{{"dataType", "gifts"}, {"data", gift}}}}, {"serverTime", 0}};
        response.set_content(answer.dump(), "application/json");
    });
    // The system picks a free port, and it must be known before the game starts because it goes
    // into the address in services.json. Binding comes before the listening thread for the same
    // reason.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread listening([&] { server.listen_after_bind(); });

    {
        // The game lives in its own block so that it has quit before the server is stopped and its
        // thread joined.
        Install game(Fresh("gift"), {}, "http://127.0.0.1:" + std::to_string(port));
        Tarn::OrielCentralClient* client = Game::Game::Economy()->OrielCentral();
        ASSERT_NE(client, nullptr);
        const int coins = game.Inventory().TotalCash();
        // Answers come in real time, so the frames wait for them.
        ASSERT_TRUE(game.RunUntil([&] {
            // Without the pause the 5400 ticks could be used up before the reply crosses the
            // loopback. One millisecond each allows at least 5.4 seconds of real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return client->HasPendingGift();
        })) << "no gift fetched";
        {
            std::lock_guard lock(mutex);
            ASSERT_FALSE(bodies.empty());
            EXPECT_NE(bodies[0].find(client->GetUid()), std::string::npos) << bodies[0];
        }
        // A fetched gift stays pending until this call, so the coin count taken above is still the
        // balance before the gift.
        client->AwardGiftIfRequired();
        EXPECT_EQ(game.Inventory().TotalCash(), coins + 300);
        const Game::OwnedItem* nos = game.Inventory().GetOwnedItem("nos");
        ASSERT_NE(nos, nullptr);
        EXPECT_EQ(nos->RemainingUses, 30);
        EXPECT_EQ(game.Inventory().GetOwnedItem("gift.spring"), nullptr) << "the wrapping is not an item";
        ExpectNoErrors();
    }
    server.stop();
    listening.join();
}

TEST_F(EconomyWiring, TheChestHurryAdvertWaitsForItsYardsAndWatchedInterstitialsAreCounted) {
    Install game(Fresh("adverts"));
    Game::OfferManager* offers = Game::Game::Offers();
    ASSERT_NE(offers, nullptr);
    auto* ads = Game::Game::GetFeature<Tarn::AdProviderFeature>();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return ads->IsReadyToShow(Tarn::AdOfferTypes::REWARDED); }));
    // The highest price that an advert may still pay off. It is tried at the limit and one above,
    // which fixes the limit as inclusive.
    constexpr int CHEAP = Game::ChestsInfo::REWARDED_HURRY_MAX_PRICE;
    EXPECT_FALSE(offers->IsRewardedAdChestHurryAvailable(CHEAP)) << "too early in the game";
    // Set to exactly the required number of yards, so the offer must open on reaching it and not
    // one yard later.
    game.Root().GetPlayerData().numLevelsCompleted = Game::Game::FlowTesting()->MinYardsForRewardedAdsStart();
    EXPECT_TRUE(offers->IsRewardedAdChestHurryAvailable(CHEAP));
    EXPECT_FALSE(offers->IsRewardedAdChestHurryAvailable(CHEAP + 1));

    // The last column is a running total and not a step. The first completed interstitial makes it
    // 1, the failed one and the rewarded one leave it there, and the next completed one makes it
    // 2, so the rows cannot be reordered freely.
    const struct {
        Tarn::AdOfferTypes type;
        Tarn::AdShowResult result;
        float seenAfter;
    } adverts[] = {
        {Tarn::AdOfferTypes::INTERSTITIAL, Tarn::AdShowResult::AD_COMPLETED, 1.f},
        {Tarn::AdOfferTypes::INTERSTITIAL, Tarn::AdShowResult::AD_FAILED, 1.f},
        {Tarn::AdOfferTypes::REWARDED, Tarn::AdShowResult::AD_COMPLETED, 1.f},
        {Tarn::AdOfferTypes::INTERSTITIAL, Tarn::AdShowResult::AD_COMPLETED, 2.f},
    };
    for (const auto& advert : adverts) {
        Tarn::AdOfferArgs args(advert.type, advert.result);
        // The completion event is sent directly and no advert is shown, which lets the table
        // choose results such as a failure.
        Game::Game::FeatureManager()->BroadcastGameFeatureEvent(Tarn::GameFeatureEventTypes::Ads::OnAdComplete, nullptr,
                                                                args);
        EXPECT_EQ(Game::Game::Stats()->GetStatPersistent(Game::GameOfferHost::STAT_INTERSTITIALS_SEEN),
                  advert.seenAfter);
    }
    ExpectNoErrors();
}
