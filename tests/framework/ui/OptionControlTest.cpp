/*
 * Checks that the toggle and the slider on an options page stay in step with the player's options
 * in both directions. Each test builds a control from its template under the screen canvas, moves
 * it by a tap or a new bar position, and then reads the option and the child objects that show it.
 * The shared language library starts empty, so a test that reads translated words loads the
 * languages first.
 */
#include "engine/canvas/Slider.h"
#include "engine/canvas/UIText.h"
#include "engine/resources/Templates.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/UIOptionSlider.h"
#include "framework/ui/UIOptionToggle.h"

#include "framework/LogCapture.h"
#include "framework/ui/UiFixture.h"

using namespace Tarn;

namespace {

struct OptionControlTest : UiTest::UiFixture {
    OptionControlTest() {
        // The controls are registered by name before a template is built, so that the template can
        // create them.
        Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
        c.Add<UIOptionToggle>("UIOptionToggle");
        c.Add<UIOptionSlider>("UIOptionSlider");
        LanguageLibrary::Shared().Clear();
    }
    ~OptionControlTest() override { LanguageLibrary::Shared().Clear(); }

    Engine::Object& Make(UiTest::UiApp& app, const char* path) {
        Engine::Object* o =
            Engine::Templates::Shared().Instantiate(app.runtime.GetScene(), path, app.ui->ScreenCanvas());
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    static std::string Shown(Engine::Object& o, const char* child) {
        return o.FindChild(child)->GetComponent<Engine::UIText>()->Text();
    }
};

} // namespace

TEST_F(OptionControlTest, ATapOnTheToggleFlipsItsOptionEvenWhenNotInteractive) {
    UiTest::UiApp app(store, clock);
    // The status text is a translated word, so the languages must be loaded before the control is
    // made.
    LanguageLibrary::Shared().LoadFolder();
    app.Tick(2);
    Engine::Object& toggle = Make(app, "Test/optionToggle");
    auto* control = toggle.GetComponent<UIOptionToggle>();
    EXPECT_TRUE(control->IsOn());
    EXPECT_TRUE(toggle.FindChild("Tick")->IsActiveSelf());
    EXPECT_EQ(Shown(toggle, "Status"), "Yes");

    app.Tap(toggle);
    EXPECT_FALSE(GameTarn::PlayerOptions()->SoundEffects());
    EXPECT_FALSE(toggle.FindChild("Tick")->IsActiveSelf());
    EXPECT_EQ(Shown(toggle, "Status"), "No");

    // Non-interactive but enabled: still toggles (only the click sound is left out).
    control->SetInteractive(false);
    app.Tap(toggle);
    EXPECT_TRUE(GameTarn::PlayerOptions()->SoundEffects());
    // Disabled: nothing changes.
    control->Disable();
    app.Tap(toggle);
    EXPECT_TRUE(GameTarn::PlayerOptions()->SoundEffects());

    // An option changed behind its back shows when the player returns to the app.
    GameTarn::PlayerOptions()->SetSoundEffects(false);
    // Setting the option directly does not reach the control: the tick still shows the old state
    // until the event below makes it read the option again.
    EXPECT_TRUE(toggle.FindChild("Tick")->IsActiveSelf());
    GameTarn::FeatureManager()->BroadcastGameFeatureEvent("OnReturningToApp", nullptr);
    EXPECT_FALSE(toggle.FindChild("Tick")->IsActiveSelf());
}

TEST_F(OptionControlTest, FlippingTheSoundOptionPlaysTheCheckSoundAMomentLater) {
    UiTest::UiApp app(store, clock);
    app.Tick(2);
    Engine::Object& toggle = Make(app, "Test/optionToggle");
    Engine::TweenRunner& tweens = app.runtime.GetScene().Tweens();
    EXPECT_FALSE(tweens.IsTweening(toggle));
    app.Tap(toggle);
    // The delayed sound is a tween on the toggle's own object, so the test can watch the wait
    // without listening to audio.
    EXPECT_TRUE(tweens.IsTweening(toggle)); // the check sound, waiting for its moment
    app.TickSeconds(0.1f);
    EXPECT_FALSE(tweens.IsTweening(toggle));
}

TEST_F(OptionControlTest, TheSliderSetsWholeValuesOfItsRangeAndWorksOnWithoutItsBar) {
    UiTest::UiApp app(store, clock);
    // The option must exist before the slider is made, because the slider takes its first position
    // from it: 3 in a range of 0 to 10 puts the bar at 0.3.
    GameTarn::PlayerOptions()->RegisterPlayerOption("speed", 3);
    app.Tick(2);
    Engine::Object& slider = Make(app, "Test/optionSlider");
    auto* bar = slider.FindChild("Bar")->GetComponent<Engine::Slider>();
    EXPECT_FLOAT_EQ(bar->Value(), 0.3f);
    EXPECT_EQ(Shown(slider, "Value"), "3");

    struct Case {
        float position;
        int32_t value;
    };
    // Positions are scaled by 10 and cut down, not rounded to the nearest: 0.55 gives 5.5 and so
    // 5, and 0.99 gives 9.9 and so 9. The top value 10 needs the bar at its very end.
    for (Case c : {Case{0.55f, 5}, Case{0.99f, 9}, Case{1.f, 10}, Case{0.f, 0}}) {
        bar->SetValue(c.position);
        EXPECT_EQ(GameTarn::PlayerOptions()->GetCustomOptionInt("speed"), c.value) << c.position;
        EXPECT_EQ(Shown(slider, "Value"), std::to_string(c.value));
    }

    // Without its bar: the missing part is logged, the value still shows, and nothing breaks.
    LogCapture log;
    // Both the capture and the new value come before the control is made, since the missing bar is
    // reported while it is being built.
    GameTarn::PlayerOptions()->SetCustomOption("speed", 7);
    Engine::Object& bare = Make(app, "Test/optionSliderBare");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Missing check on: SliderWithoutBar");
    EXPECT_EQ(Shown(bare, "Value"), "7");
    // Destroying the control and running one more frame takes the control without a bar through
    // its removal too.
    bare.Destroy();
    app.Tick();
}
