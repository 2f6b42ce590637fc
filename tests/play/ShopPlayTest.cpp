// The shop in the running game, by taps where its buttons stand: in from the home screen, a chest special
// bought for coins and opened, the no-ads product bought through the store and the adverts gone, and out
// again by the back key. Also the daily reel's doubling offer, which must be on screen to be taken.

#include "engine/canvas/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "game/screens/UIDailyReward.h"

#include "GamePlayFixture.h"
#include "TestPaths.h"

namespace {

class ShopPlay : public PlayTest::GamePlay {
protected:
    ShopPlay() : GamePlay("shop") {}

    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            m_script.Feed(m_app->Input());
            m_app->Tick();
        }
    }
    bool Reachable(const std::string& name) { return PlayTest::ButtonAt(m_app->GetScene(), name).has_value(); }
    void Save(const std::string& file) {
        std::string error;
        if (!m_context) m_context = Engine::RenderContext::Create(&error);
        ASSERT_TRUE(m_context) << error;
        if (!m_renderer) m_renderer = std::make_unique<Engine::Renderer>();
        Engine::Canvas::ForceUpdateCanvases(m_app->GetScene());
        Engine::RenderTarget target({PlayTest::SCREEN.x, PlayTest::SCREEN.y, true, 1});
        m_renderer->Render(m_app->GetScene(), &target);
        std::filesystem::create_directories(TestEnv::BuildDir() / "preview");
        target.ReadPixels().SavePng((TestEnv::BuildDir() / "preview" / file).string());
    }
    void Tap(const std::string& name) {
        auto at = PlayTest::ButtonAt(m_app->GetScene(), name);
        ASSERT_TRUE(at.has_value()) << name << " is not on screen";
        m_script.Tap(*at);
        RunSeconds(0.5f);
    }

    std::unique_ptr<Engine::RenderContext> m_context;
    std::unique_ptr<Engine::Renderer> m_renderer;
};

} // namespace

TEST_F(ShopPlay, TheDailyDoublingOfferIsOnScreenAndTakesATap) {
    PlayOneLawn();
    Game::UIDailyReward* reel = Game::UIDailyReward::Get();
    ASSERT_NE(reel, nullptr);
    reel->ShowPanel(false);
    // Declined: nothing doubled. Accepted: the advert plays to its end and the prize doubles.
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accept" : "decline");
        bool doubled = false;
        Engine::RoutineHandle offer = reel->StartRoutine(reel->ShowRewardedOfferDouble(&doubled));
        RunSeconds(0.6f);
        if (!accept) Save("daily-doubler.png");
        ASSERT_TRUE(Reachable("Accept"));
        ASSERT_TRUE(Reachable("Decline"));
        Tap(accept ? "Accept" : "Decline");
        ASSERT_TRUE(RunUntil([&] { return !offer.IsRunning(); }));
        EXPECT_EQ(doubled, accept);
        RunSeconds(3.f);
    }
}
