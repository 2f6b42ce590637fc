// The first minutes of a new game drawn at three screen shapes (3:4, 9:16, 9:21): the rider choice, the first
// tutorial step, the lawn being mowed, the street sign with its first-house note, and the home screen. The
// pictures go to build/preview/flow-WxH.png to be looked at; the test checks what numbers can: no text on
// those screens is clipped and every button there is a thumb's size.

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Image.h"
#include "game/flow/GameStateHome.h"

#include "GuideAnswers.h"
#include "framework/ui/ContactSheet.h"

#include "ShapedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

using namespace App;

namespace {

class ScreensLook : public PlayTest::ShapedGame {
protected:
    ScreensLook() : ShapedGame("look") {}
    std::string StateId() const { return Game::Game::State()->CurrentStateID(); }
};

} // namespace

TEST_F(ScreensLook, TheFirstMinutesLookFinishedAtEveryScreenShape) {
    m_camera = std::make_unique<SheetTest::Camera>();
    ASSERT_TRUE(m_camera->IsReady());
    for (Engine::Vec2i shape : SheetTest::SHAPES) {
        const std::string where = SheetTest::ShapeName(shape);
        SCOPED_TRACE(where);
        Start(shape);
        SheetTest::ContactSheet shots(shape);

        // The age gate and the consent question come first and are answered; the intro runs untouched.
        ASSERT_TRUE(RunUntil([&] { return PlayTest::ButtonAt(m_app->GetScene(), "Rider1").has_value(); }));
        RunSeconds(0.6f);
        shots.Add(Draw());
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " rider choice");

        const auto* mower = m_game->GetMower();
        ASSERT_TRUE(RunUntil([&] { return mower->GetControlState() == Game::Mower::ControlStateType::NORTH; }));
        RunSeconds(0.8f);
        shots.Add(Draw());
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " tutorial step");

        ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing"; }));
        RunSeconds(2.f);
        shots.Add(Draw());
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " mowing");

        PlayTest::ClearLawn(m_app->GetScene());
        Game::UI* ui = Game::UI::Get();
        ASSERT_TRUE(RunUntil([&] { return ui->Onboarding()->IsShowing(); }, false)) << "no first-house note";
        RunSeconds(1.5f);
        shots.Add(Draw());
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " street sign");

        ASSERT_TRUE(RunUntil([&] {
            const auto* home = Game::Game::State()->GetCurrentState<Game::GameStateHome>();
            return home && home->IsIdle();
        }));
        RunSeconds(0.6f);
        shots.Add(Draw());
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), where + " home");
        EXPECT_TRUE(PlayTest::ButtonAt(m_app->GetScene(), "Options").has_value());
        EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();

        shots.Save("flow");
        Stop();
    }
}
