// The desktop stand-ins' own screens in the running game, driven through the pointer like a player.
// Each screen is also drawn to build/preview/standin-*.png to be looked at.

#include "DrivenGame.h"

#include "engine/canvas/UIText.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/core/NativeUtils.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/XdgUrlOpener.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <unistd.h>

using namespace App;

namespace {

// Drives the running game with text commands and checks the sheets its desktop services put up:
// leaderboard, saved-game picker, review, share, missing link and purchase. A test calls a service
// directly to open a sheet, lets the game run with "wait" so that the sheet appears or goes, looks
// for its words with Shows and presses its buttons with "tap". GoogleTest builds the fixture anew
// for each test, so scores, saves and purchases are made inside the test that needs them. The
// shape test does without the fixture, because it must set the screen size before its game is
// built.
class StandInScreensTest : public PlayTest::DrivenGame {
protected:
    StandInScreensTest() : DrivenGame("standin", 3) { Ask("wait 3"); }
};

} // namespace

TEST_F(StandInScreensTest, LeaderboardShowsKeptScoresAndCloses) {
    Platform::DesktopGameServices& services = app->Desktop().GameServices();
    ASSERT_TRUE(services.IsAuthenticated()) << "the game signs in at start";
    services.ReportScore("board_streets_mowed", 12);
    services.ReportScore("board_best_streak", 4);
    // One board is asked for by its id, yet the sheet must show the titles of both boards that
    // were given a score.
    services.ShowLeaderboard("board_best_streak");
    Ask("wait 0.2");
    EXPECT_TRUE(Shows("Leaderboards"));
    EXPECT_TRUE(Shows("Best streak"));
    EXPECT_TRUE(Shows("Streets mowed"));
    EXPECT_TRUE(Shows("DESKTOP STAND-IN"));
    Shot("standin-leaderboard");
    EXPECT_TRUE(Ask("tap Done")["ok"].get<bool>());
    Ask("wait 0.2");
    EXPECT_FALSE(Shows("Leaderboards"));

    services.ShowLeaderboard("");
    Ask("wait 0.2");
    // Asserted first, because the last check would also pass if the sheet had never opened.
    ASSERT_TRUE(Shows("Leaderboards"));
    Ask("back");
    Ask("wait 0.2");
    EXPECT_FALSE(Shows("Leaderboards")) << "the back key closes it";
}

TEST_F(StandInScreensTest, PickerPicksDeletesAndCancels) {
    Platform::DesktopSavedGames& games = app->Desktop().SavedGames();
    // Two saves, so that one can be deleted and one is still there to be picked.
    for (const char* name : {"install-b", "install-c"}) {
        games.Open(name, Platform::SavedGamesService::ConflictPolicy::UseUnmerged,
                   [&games, name](auto, Platform::SavedGamesService::Snapshot s) {
                       games.Commit(s, std::string("Street 7 of ") + name, {0x7B, 0x00, 0x7D, 0x00}, {});
                   });
    }
    Ask("wait 0.2");
    std::vector<std::string> picked;
    // The answer comes only when a row or Done is tapped, after ShowPicker has returned, so it is
    // collected in a vector that outlives the call. Each entry is status, colon, save name.
    auto pick = [&] {
        games.ShowPicker("Greenstripe", 4, false, true, [&](auto status, Platform::SavedGamesService::Snapshot s) {
            picked.push_back(std::string(Platform::ToString(status)) + ":" + s.name);
        });
        Ask("wait 0.2");
    };
    pick();
    EXPECT_TRUE(Shows("Street 7 of install-b"));
    Shot("standin-picker");
    ASSERT_TRUE(Ask("tap Delete1")["ok"].get<bool>()) << Ask("state").dump();
    Ask("wait 0.2");
    EXPECT_EQ(games.List().size(), 1u);
    // The picker stays open after a deletion: the remaining save is tapped without asking for the
    // picker again.
    ASSERT_TRUE(Ask("tap Row1")["ok"].get<bool>());
    Ask("wait 0.2");
    pick();
    ASSERT_TRUE(Ask("tap Done")["ok"].get<bool>());
    Ask("wait 0.2");
    ASSERT_EQ(picked.size(), 2u);
    // rfind from position 0 can match only at the start, so this tests a prefix; either save may
    // be the one that was left.
    EXPECT_EQ(picked[0].rfind("Success:install-", 0), 0u) << picked[0];
    EXPECT_EQ(picked[1], "UserClosed:");
}

TEST_F(StandInScreensTest, ReviewShareAndEmptyLinksSayWhatHappened) {
    app->Desktop().Review().ShowReview();
    Ask("wait 0.2");
    EXPECT_TRUE(Shows(Platform::DesktopReview::NO_ADDRESS));
    Shot("standin-review");
    ASSERT_TRUE(Ask("tap Done")["ok"].get<bool>());

    // Two by two pixels at four bytes each make the 16 bytes.
    Platform::ShareSheet::Picture picture{2, 2, std::vector<uint8_t>(16, 0xFF)};
    app->Desktop().Share().Share("Look at my mower! #Greenstripe", picture);
    Ask("wait 0.2");
    EXPECT_TRUE(Shows("Saved to " + app->Desktop().Share().LastPicture().string()));
    Shot("standin-share");
    ASSERT_TRUE(Ask("tap Done")["ok"].get<bool>());

    Tarn::NativeUtils::OpenUrl("", "");
    Ask("wait 0.2");
    EXPECT_TRUE(Shows(Platform::XdgUrlOpener::NO_ADDRESS));
}

TEST(StandInSheetShapes, FitEveryScreenShapeWithoutClippingText) {
    for (Engine::Vec2i size : {Engine::Vec2i{960, 1280}, Engine::Vec2i{720, 1280}, Engine::Vec2i{720, 1680}}) {
        // Packs the shape into one number for the failure message: 720 by 1680 reads 721680.
        SCOPED_TRACE(size.x * 1000 + size.y);
        auto dir = std::filesystem::temp_directory_path() / ("gs-standin-shape-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        {
            AppOptions o;
            o.dataDir = dir.string();
            o.clock = "2027-03-01T09:00:00";
            // Set before the game is built, so that it starts up at this shape; the driver is
            // given the same size.
            Engine::Screen::SetSize(size);
            GameApp app(o, GameApp::Mode::Driver);
            std::string error;
            ASSERT_TRUE(app.Start(error)) << error;
            Drive::Driver driver(app, size);
            auto ask = [&](const std::string& line) { return Drive::Json::parse(driver.Session().Handle(line)); };
            ask("wait 2");
            Platform::DesktopGameServices& services = app.Desktop().GameServices();
            for (const char* board :
                 {"board_streets_mowed", "board_unique_critters", "board_best_streak", "board_parts_unlocked"})
                services.ReportScore(board, 1234567);
            services.ShowLeaderboard("");
            ask("wait 0.2");
            Engine::Object* sheet = app.GetScene().Find("StandInSheet");
            ASSERT_TRUE(sheet);
            // A clipped text fails the test without ending it, so the picture below is still drawn
            // to show the damage.
            for (Engine::UIText* text : sheet->GetComponentsInChildren<Engine::UIText>())
                EXPECT_TRUE(text->Layout().fits) << "'" << text->Text() << "' is clipped";
            std::filesystem::path out =
                std::filesystem::path(GS_TEST_BUILD_DIR) / "preview" / fmt::format("standin-{}x{}.png", size.x, size.y);
            ask("shot " + out.string());
        }
        // The inner block has ended, so the driver and the game are destroyed before their folder
        // goes.
        std::filesystem::remove_all(dir);
    }
}

TEST_F(StandInScreensTest, ThePurchaseSheetBuysOrCancelsAndSaysNoMoneyIsCharged) {
    Platform::DesktopStore& store = app->Desktop().Store();
    store.Purchase("com.oriel.mowing.noads");
    Ask("wait 0.2");
    ASSERT_TRUE(store.OpenSheet().has_value());
    EXPECT_TRUE(Shows("Purchase"));
    EXPECT_TRUE(Shows(Platform::DesktopStore::NO_CHARGE_NOTICE));
    Shot("standin-purchase");
    ASSERT_TRUE(Ask("tap Buy1")["ok"].get<bool>()) << Ask("state").dump();
    Ask("wait 0.5");
    EXPECT_FALSE(store.OpenSheet().has_value());
    EXPECT_FALSE(Shows("Purchase"));
    store.Purchase("com.oriel.mowing.noads");
    Ask("wait 0.2");
    EXPECT_FALSE(store.OpenSheet().has_value()) << "a bought durable is owned and not sold twice";

    // Cancelling needs a different product, since the one bought above no longer opens a sheet.
    store.Purchase("com.oriel.mowing.coinsSmall");
    Ask("wait 0.2");
    ASSERT_TRUE(Ask("tap Done")["ok"].get<bool>()) << Ask("state").dump();
    Ask("wait 0.2");
    EXPECT_FALSE(store.OpenSheet().has_value());
    EXPECT_FALSE(Shows("Purchase"));
}
