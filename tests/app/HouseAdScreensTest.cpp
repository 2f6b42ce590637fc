// The desktop's house adverts drawn at three screen shapes (3:4, 9:16, 9:21): a rewarded full-screen
// advert counting down, an interstitial over the banner, and the banner alone. The pictures go to
// build/preview/house-adverts-WxH.png to be looked at; the test checks what numbers can: no text is
// clipped, the close button is a thumb's size, and tapping it closes the advert without paying.

#include "platform/desktop/HouseAdScreens.h"
#include "app/Registration.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerEventSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SpriteLibrary.h"
#include "engine/canvas/UIText.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "framework/ui/LanguageLibrary.h"
#include "framework/ui/Localisation.h"
#include "game/ui/common/UIButtonMowing.h"
#include "platform/MainThreadQueue.h"
#include "platform/desktop/DesktopAds.h"

#include "framework/ui/ContactSheet.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Platform::AdService;
using Platform::DesktopAds;

} // namespace

TEST(HouseAdScreens, LookFinishedAndCloseWithoutPaying) {
    App::ConfigureResources();
    App::RegisterComponents();
    // The libraries are shared by the whole process, so whatever an earlier test loaded is dropped
    // before the texts are loaded afresh.
    Engine::SpriteLibrary::Shared().Clear();
    Tarn::LanguageLibrary::Shared().Clear();
    Tarn::LanguageLibrary::Shared().LoadFolder();
    Tarn::Localisation::Init();
    SheetTest::Camera shooter;
    ASSERT_TRUE(shooter.IsReady());

    for (Engine::Vec2i shape : SheetTest::SHAPES) {
        const std::string where = SheetTest::ShapeName(shape);
        // Adds the shape's name to any failure in this pass of the loop.
        SCOPED_TRACE(where);
        Engine::Screen::SetSize(shape);
        Engine::ManualClock clock{Engine::DateTime::FromDate(2027, 3, 1, Engine::DateTimeKind::Utc)->Ticks()};
        Engine::Runtime runtime(clock);
        Engine::Scene& scene = runtime.GetScene();
        Engine::PointerInput input;
        input.SetScreenSize(shape);
        scene.AddSystem<Engine::PointerEventSystem>(scene).Attach(input);
        Engine::Object& eye = scene.CreateObject("Camera");
        auto& camera = eye.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetBackgroundColor(Engine::Color{0.4f, 0.725f, 0.235f, 1.f});
        eye.SetPosition({0.f, 0.f, -10.f});

        // Declared in order of dependence, because destruction runs backwards: the screens go
        // before the adverts they watch, and the adverts before their queue.
        Platform::MainThreadQueue queue;
        DesktopAds ads(queue, [] { return true; });
        Platform::HouseAdScreens screens(scene, ads);
        auto tick = [&](float seconds) {
            // Adding a half rounds to the nearest whole frame, so a float product just under a
            // whole number doesn't lose one: 0.05 s gives 3 frames, 2.2 s gives 132, and 1/60 s
            // gives 1.
            for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) {
                // Time moves first and the runtime ticks last, so each frame's scene update sees
                // the new time, the new pointer state and whatever the queue and the adverts have
                // just delivered.
                clock.Advance(Engine::FrameTime::TICK_SECONDS);
                input.Advance();
                queue.Pump();
                ads.Update(Engine::FrameTime::TICK_SECONDS);
                runtime.Tick();
            }
        };
        auto draw = [&] { return shooter.Shoot(scene, shape); };
        auto load = [&](AdService::Format format) {
            AdService::AdId id = 0;
            // The callback writes to a local of this call, so the result has to arrive within the
            // three frames ticked below; until it does, the id stays 0.
            ads.Load(format, "house/test", {}, [&](AdService::LoadResult r) { id = r.ad; });
            tick(0.05f);
            return id;
        };

        // The banner takes the first game, the rewarded advert the second, the interstitial the third.
        AdService::AdId banner = ads.CreateBanner("house/banner", 0, 0, AdService::BannerPosition::Bottom);
        ads.LoadBanner(banner, {});
        tick(0.05f);
        ads.ShowBanner(banner);
        tick(0.5f);
        // Taken now, while no full-screen advert covers the banner. The banner is never hidden
        // afterwards, so it is still up behind the later adverts.
        Engine::Image bannerShot = draw();
        ASSERT_NE(screens.Banner(), nullptr);
        SheetTest::ExpectReadableAndTouchable(*screens.Banner(), where + " banner");

        bool paid = false;
        ads.Show(load(AdService::Format::Rewarded), [&] { paid = true; });
        // Long enough for the advert to be on screen, short enough that its countdown is still
        // running, which makes the tap below an early close.
        tick(2.2f);
        Engine::Image rewardedShot = draw();
        ASSERT_NE(screens.FullScreen(), nullptr);
        SheetTest::ExpectReadableAndTouchable(*screens.FullScreen(), where + " rewarded");
        Engine::Object* close = screens.FullScreen()->FindPath("Close");
        ASSERT_NE(close, nullptr);
        // Brings the layout up to date, so that the button's rectangle read next is where it
        // really stands at this shape.
        Engine::Canvas::ForceUpdateCanvases(scene);
        auto* rect = Engine::RectTransform::Of(*close);
        Engine::Vec2 p = rect->LocalToScreenPoint(rect->GetRect().Center(), nullptr);
        // The canvas measures y from the bottom and the pointer from the top: on a screen 1000
        // high, a button at y 900 is pressed at 100.
        Engine::Vec2 fromTop{p.x, float(shape.y) - p.y};
        input.PointerDown(fromTop);
        // Press and release fall in separate frames, so the event system sees the button held
        // before it is let go; the half second after gives the advert time to close.
        tick(1.f / 60.f);
        input.PointerUp(fromTop);
        tick(0.5f);
        EXPECT_FALSE(ads.OpenAdvert()) << "the close button closes the advert";
        EXPECT_EQ(screens.FullScreen(), nullptr);
        EXPECT_FALSE(paid) << "closed early: no reward";

        ads.Show(load(AdService::Format::Interstitial), {});
        tick(1.2f);
        Engine::Image interstitialShot = draw();
        SheetTest::ExpectReadableAndTouchable(*screens.FullScreen(), where + " interstitial");
        // With the 1.2 s above this makes 6.2 s with no tap, so only the countdown can have closed
        // the advert.
        tick(5.f);
        EXPECT_FALSE(ads.OpenAdvert()) << "a house advert ends by itself after its countdown";

        SheetTest::ContactSheet sheet(shape);
        // Pointers, because an initializer list of images would copy each one. The sheet's order
        // is its own, with the banner last although it was shot first.
        for (const Engine::Image* shot : {&rewardedShot, &interstitialShot, &bannerShot})
            sheet.Add(*shot);
        sheet.Save("house-adverts");
        scene.Clear();
    }
    // Leaves the shared libraries empty, so later tests in this process don't inherit these texts
    // and sprites.
    Tarn::LanguageLibrary::Shared().Clear();
    Engine::SpriteLibrary::Shared().Clear();
}
