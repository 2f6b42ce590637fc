#include "app/GameApp.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SettingsStore.h"
#include "features/consent/ConsentFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/StringTable.h"
#include "game/flow/Game.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/world/Background.h"
#include "game/world/Street.h"
#include "game/world/StreetManager.h"
#include "game/world/StreetNamesCollection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <unistd.h>

using namespace App;

namespace {

std::filesystem::path FreshFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("gs-play-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

AppOptions At(const std::filesystem::path& dir, uint32_t seed = 7) {
    AppOptions o;
    o.dataDir = dir.string();
    o.seed = seed;
    o.clock = "2027-03-01T09:00:00";
    return o;
}

/// Starts a game in `dir`, lets it run a few seconds, and gives back what it saved as its progress.
std::string PlayerDataAfterBoot(const std::filesystem::path& dir, uint32_t seed) {
    GameApp app(At(dir, seed), GameApp::Mode::Driver);
    std::string error;
    EXPECT_TRUE(app.Start(error)) << error;
    for (int i = 0; i < 120; ++i)
        app.Tick();
    app.Quit();
    return app.Store().GetString("PLAYER_DATA");
}

} // namespace

TEST(Boot, LoadsInOrderAndSettlesAtHomeWithThePlannedStreet) {
    auto dir = FreshFolder("boot");
    GameApp app(At(dir), GameApp::Mode::Driver);
    std::string error;
    ASSERT_TRUE(app.Start(error)) << error;
    Game::Game* game = Game::Game::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->LoadError().empty()) << game->LoadError();
    // Loading runs inside the start: the state machine is at home before the first frame.
    ASSERT_NE(Game::Game::State(), nullptr);
    EXPECT_EQ(Game::Game::State()->CurrentStateID(), "home");
    EXPECT_EQ(Game::Game::State()->PrevStateID(), "");
    EXPECT_TRUE(game->IsInExitState());
    const Game::StreetDefinition* street = Game::Game::Streets()->CurrentStreetDefinition();
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(street->StreetNum(), 0);
    EXPECT_EQ(street->GetYard(0).Feature(), "tutorial");
    EXPECT_EQ(app.Store().GetInt("LAST_PLAYED_VERSION"), game->Version());
    // The first run's starting coins, and the starting equipment of every slot.
    EXPECT_EQ(Game::Game::Inventory()->TotalCash(), 250);
    for (const char* slot : Game::InventoryLawnMower::PART_SLOTS)
        EXPECT_NE(Game::Game::Inventory()->GetDefaultItem(slot), nullptr) << slot;

    for (int i = 0; i < 60; ++i)
        app.Tick();
    // The home entry built the first yard (the tutorial yard gives no rewards) and saved.
    ASSERT_NE(game->GetLevel(), nullptr);
    EXPECT_FALSE(game->GetLevel()->CanGiveRewards());
    EXPECT_FALSE(app.Store().GetString("PLAYER_DATA").empty());
    // The road and the street's backdrop stand around it, the mower waits on the road's line, and the
    // crossroad shows only between streets.
    ASSERT_NE(game->GetStreet(), nullptr);
    ASSERT_NE(game->GetBackground(), nullptr);
    EXPECT_EQ(game->GetBackground()->Host(), game);
    EXPECT_FALSE(game->GetBackground()->GetObject().Name().empty());
    EXPECT_FLOAT_EQ(game->GetMowerPathY(), game->GetStreet()->GetMowerPathY());
    EXPECT_LT(game->GetMowerPathY(), 0.f);
    EXPECT_GT(game->GetMower()->Pos().y, game->GetMowerPathY());
    EXPECT_LT(game->GetMower()->Pos().y, 0.f);
    app.Quit();
    std::filesystem::remove_all(dir);
}

TEST(Boot, TheSameSeedAndClockGiveTheSameProgressRecord) {
    auto a = FreshFolder("same-a");
    auto b = FreshFolder("same-b");
    auto c = FreshFolder("other");
    std::string first = PlayerDataAfterBoot(a, 11);
    EXPECT_EQ(first, PlayerDataAfterBoot(b, 11));
    EXPECT_NE(first, PlayerDataAfterBoot(c, 12)); // the player's own seed comes from the game seed
    for (const auto& dir : {a, b, c})
        std::filesystem::remove_all(dir);
}

TEST(Boot, StartingCoinsComeOnceAndARestartKeepsTheRecord) {
    auto dir = FreshFolder("restart");
    std::string saved = PlayerDataAfterBoot(dir, 5);
    GameApp again(At(dir, 99), GameApp::Mode::Driver);
    std::string error;
    ASSERT_TRUE(again.Start(error)) << error;
    // A second start before the first yard is done grants nothing more.
    EXPECT_EQ(Game::Game::Inventory()->TotalCash(), 250);
    again.Quit();
    EXPECT_EQ(again.Store().GetString("PLAYER_DATA"), saved);
    std::filesystem::remove_all(dir);
}

TEST(Boot, LegacyOptionKeysMoveIntoTheOptionsAndGo) {
    auto dir = FreshFolder("legacy");
    {
        Engine::SettingsStore store(dir / "save.db");
        store.SetInt("OPTION_ENABLED_SFX", 2);
        store.SetInt("OPTION_ENABLED_MUSIC", 1);
        store.SetInt("NOTIFICATION_STATE", 9);   // not a state: ignored, but the key still goes
        store.SetInt("SERVER_CONSENT_STATE", 7); // not an answer: it stays
        store.SetInt("TARGETED_ADVERTISING_CONSENT_STATE", 2);
        store.SetInt("PLAYER_AGE", 34);
        store.Flush();
    }
    GameApp app(At(dir), GameApp::Mode::Driver);
    std::string error;
    ASSERT_TRUE(app.Start(error)) << error;
    EXPECT_FALSE(Game::Game::PlayerOptions()->SoundEffects());
    EXPECT_TRUE(Game::Game::PlayerOptions()->Music());
    EXPECT_FALSE(app.Store().HasKey("OPTION_ENABLED_SFX"));
    EXPECT_FALSE(app.Store().HasKey("OPTION_ENABLED_MUSIC"));
    EXPECT_FALSE(app.Store().HasKey("NOTIFICATION_STATE"));
    EXPECT_EQ(app.Store().GetInt("SERVER_CONSENT_STATE"), 7);
    const auto* consent = Tarn::GameTarn::GetFeature<Tarn::ConsentFeature>();
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(consent->CurrentAdvertisingState(), Tarn::ConsentFeature::ConsentStateType::NO);
    EXPECT_EQ(consent->CurrentTrackingState(), Tarn::ConsentFeature::ConsentStateType::UNKNOWN);
    EXPECT_EQ(consent->GetAge(), 34);
    EXPECT_FALSE(app.Store().HasKey("TARGETED_ADVERTISING_CONSENT_STATE"));
    EXPECT_FALSE(app.Store().HasKey("PLAYER_AGE"));
    app.Quit();
    std::filesystem::remove_all(dir);
}

TEST(Boot, TheRootEndsTheGameByLoadingTheQuitScene) {
    auto dir = FreshFolder("quit");
    GameApp app(At(dir), GameApp::Mode::Driver);
    std::string error;
    ASSERT_TRUE(app.Start(error)) << error;
    // The boot scene's loader made the root and went.
    EXPECT_EQ(app.GetScene().Find("Loader"), nullptr);
    ASSERT_NE(app.GetScene().Find("Game"), nullptr);
    for (int i = 0; i < 30; ++i)
        app.Tick();
    Game::Game::Instance()->Quit();
    EXPECT_FALSE(app.WantsToQuit()); // the quit scene's trigger starts with the next frame
    app.Tick();
    EXPECT_TRUE(app.WantsToQuit());
    // The root outlives the scene change, so the quit callbacks still save it.
    ASSERT_EQ(Game::Game::Instance(), app.GetScene().Find("Game")->GetComponent<Game::Game>());
    app.Store().DeleteKey("PLAYER_DATA");
    app.Quit();
    EXPECT_FALSE(app.Store().GetString("PLAYER_DATA").empty());
    std::filesystem::remove_all(dir);
}

// A phone set to German speaks German from the first start and plans its first street with German names,
// before the player has ever opened the language picker.
TEST(Boot, APhoneInGermanStartsInGermanOnAGermanStreet) {
    std::optional<std::string> old;
    if (const char* value = std::getenv("LC_ALL")) old = value;
    setenv("LC_ALL", "de_AT.UTF-8", 1);
    auto dir = FreshFolder("german");
    GameApp app(At(dir), GameApp::Mode::Driver);
    std::string error;
    const bool started = app.Start(error);
    if (old)
        setenv("LC_ALL", old->c_str(), 1);
    else
        unsetenv("LC_ALL");
    ASSERT_TRUE(started) << error;
    EXPECT_EQ(Tarn::StringTable::GetLanguageCode(), "de");
    Game::StreetNamesCollection german;
    ASSERT_TRUE(Engine::Resources::Shared().LoadRecord("StreetNames/de", german, &error)) << error;
    EXPECT_EQ(Game::Game::Streets()->StreetNames().m_names, german.m_names);
    EXPECT_EQ(Game::Game::Streets()->GetStreetName(0), german.GetName(0));
    app.Quit();
}
