/*
 * Opens the age gate and consent dialogs in a whole UI app, taps parts of small dialog templates,
 * and checks both the DialogResult given to the caller and the state the consent feature then
 * holds. The fixture starts the app with only that feature registered and serves its settings from
 * memory. A test opens a dialog through app.Dialogs(), ticks 0.4 seconds before touching it, then
 * finds its parts by path under the current dialog. Results gather in one vector, so comparing it
 * whole also proves that the callback ran exactly once.
 */
#include "engine/canvas/Slider.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/consent/ConsentComponents.h"
#include "features/consent/ConsentFeature.h"
#include "features/consent/UIDialogAgeGate.h"
#include "features/consent/UIDialogConsent.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/UIOptionToggle.h"
#include "framework/ui/UITextAccess.h"

#include "framework/ui/UiFixture.h"

using namespace Tarn;
using Answer = ConsentFeature::ConsentStateType;
using Variations = ConsentPrompts::Variations;

namespace {

// The consent feature behind the UI root, with small dialog templates of plain framework buttons.
struct ConsentDialogTest : UiTest::UiFixture {
    ConsentDialogTest()
        : app(store, clock, true, [](TarnHost& host, FeatureRegistry& registry) {
              // Only the settings come from here, and any other path yields nullopt. The four
              // resource names lead to templates in the fixture directory added below.
              host.resources = [](std::string_view path) -> std::optional<std::string> {
                  if (path != "consentSettings") return std::nullopt;
                  return R"({"saveKey": "consent", "ageGateResourceInitial": "Consent/ageGate",
                             "ageGateResourceOptions": "Consent/ageGate", "consentResourceInitial": "Consent/consent",
                             "consentResourceOptions": "Consent/consent"})";
              };
              registry.Module("features").Add<ConsentFeature>();
          }) {
        // The templates name their components, so the types are registered before a dialog is
        // opened. Both registry and resources are shared objects, not owned by this fixture.
        Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
        c.Add<UIOptionToggle>("UIOptionToggle");
        ConsentComponents::Register(c);
        Engine::Resources::Shared().AddContentDirectory(TestEnv::SourceDir() / "tests/features/consent/fixture");
        app.Tick(2);
        consent = GameTarn::GetFeature<ConsentFeature>();
    }
    // Returns the dialog on top as a T; a dialog of another class fails the expectation just as
    // having none does.
    template <class T>
    T& Up() {
        auto* dialog = dynamic_cast<T*>(app.Dialogs().CurrentDialog());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Paths start at the root object of the dialog that is up now, so a dialog must be open. Look
    // the part up again after another dialog opens instead of keeping the reference.
    Engine::Object& Part(const char* path) { return *app.Dialogs().CurrentDialog()->GetObject().FindPath(path); }
    std::string TextOf(const char* path) { return UITextAccess::GetText(&Part(path)); }

    UiTest::UiApp app;
    ConsentFeature* consent = nullptr;
    std::vector<DialogResult> results;
    UIDialogManager::ResultAction record = [this](DialogResult r) { results.push_back(r); };
};

} // namespace

TEST_F(ConsentDialogTest, AFirstAgeGateWaitsForAnAgeAndStoresItBeforeTheCallerHears) {
    ASSERT_NE(consent, nullptr);
    // A start value that no step below stores, so reading 79 later proves that the callback ran.
    int ageSeenByCaller = -2;
    // GetAge() is read inside the callback: were the age stored only after the caller was told,
    // ageSeenByCaller would not be 79.
    app.Dialogs().ShowAgeGateDialog(true, [&](DialogResult r) {
        results.push_back(r);
        ageSeenByCaller = consent->GetAge();
    });
    app.TickSeconds(0.4f);
    auto& gate = Up<UIDialogAgeGate>();
    EXPECT_FALSE(Part("Privacy").IsActiveSelf());
    EXPECT_FALSE(Part("Spare").IsActiveSelf());
    EXPECT_EQ(TextOf("Body"), Localisation::Localise(UIDialogAgeGate::TERM_AGE_MESSAGE));
    // The label shows 0 although no age is chosen yet; the disabled Confirm button is what tells
    // the two apart.
    EXPECT_EQ(TextOf("Panel/Age"), "0");

    // No age yet: confirming does nothing.
    app.Tap(Part("Confirm"));
    app.TickSeconds(0.4f);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Part("Confirm").GetComponent<UIButton>()->IsDisabled());

    // At 80 the label gains a plus sign, but the value beneath is still the number 80, so one
    // SubtractAge() gives a plain 79.
    Part("Panel/Slider").GetComponent<Engine::Slider>()->SetValue(80.f);
    app.Tick();
    EXPECT_EQ(TextOf("Panel/Age"), "80+");
    gate.SubtractAge();
    app.Tick();
    EXPECT_EQ(TextOf("Panel/Age"), "79");
    app.Tap(Part("Confirm"));
    // The result is there straight after the tap, while the dialog itself is only expected to be
    // gone after the next 0.4 seconds.
    EXPECT_EQ(results, std::vector<DialogResult>{DialogResult::YES});
    EXPECT_EQ(ageSeenByCaller, 79);
    app.TickSeconds(0.4f);
    EXPECT_FALSE(app.Dialogs().IsDialogUp());
}

TEST_F(ConsentDialogTest, ALaterAgeGateStartsAtTheStoredAgeShowsThePolicyAndAnswersTheBackKey) {
    // The age must be stored before the dialog opens, as the gate takes its starting value from
    // it.
    consent->SetAge(34);
    app.Dialogs().ShowAgeGateDialog(false, record);
    app.TickSeconds(0.4f);
    EXPECT_TRUE(Part("Privacy").IsActiveSelf());
    EXPECT_EQ(TextOf("Body"), Localisation::Localise(UIDialogAgeGate::TERM_DISCLAIMER));
    EXPECT_EQ(TextOf("Panel/Age"), "34");
    // Back counts as confirming here: the caller gets YES and the stored 34 stays as it was.
    app.PressBack();
    EXPECT_EQ(results, std::vector<DialogResult>{DialogResult::YES});
    EXPECT_EQ(consent->GetAge(), 34);
}

TEST_F(ConsentDialogTest, DecliningTrackingStoresNoForTrackingAlone) {
    // The dialog manager takes the variation as a plain int32_t, hence the cast from the enum.
    app.Dialogs().ShowConsentDialog(static_cast<int32_t>(Variations::SERVER_TRACKING_INITIAL), record);
    app.TickSeconds(0.4f);
    EXPECT_FALSE(Part("Privacy").IsActiveSelf());
    // Expected texts go through Localise as well, so the checks hold for whatever wording the
    // terms have.
    EXPECT_EQ(TextOf("Title"), Localisation::Localise("CONSENT/CONSENT_TRACKING_TITLE"));
    EXPECT_EQ(TextOf("YesNote"), Localisation::Localise("CONSENT/CONSENT_TRACKING_YES"));
    EXPECT_EQ(TextOf("Accept/Label"), Localisation::Localise(UIDialogConsent::TERM_ACCEPT));
    app.Tap(Part("Decline"));
    EXPECT_EQ(results, std::vector<DialogResult>{DialogResult::NO});
    EXPECT_EQ(consent->CurrentTrackingState(), Answer::NO);
    // The two answers are kept apart: a NO to tracking leaves advertising unasked, and the YES to
    // adverts below leaves that NO in place.
    EXPECT_EQ(consent->CurrentAdvertisingState(), Answer::UNKNOWN);

    // Lets the first dialog finish closing, so that Part() finds the second one.
    app.TickSeconds(0.4f);
    app.Dialogs().ShowConsentDialog(static_cast<int32_t>(Variations::TARGETTED_ADS_INTIIAL), record);
    app.TickSeconds(0.4f);
    app.Tap(Part("Accept"));
    EXPECT_EQ(consent->CurrentAdvertisingState(), Answer::YES);
    EXPECT_EQ(consent->CurrentTrackingState(), Answer::NO);
}

TEST_F(ConsentDialogTest, TheCombinedSwitchesChangeTheAnswersAndItsButtonOnlyCloses) {
    // An age of 30 inside the region is past child treatment, so the switches act on an adult's
    // answers.
    consent->SetAge(30);
    consent->SetUserSpecialRegion(ConsentFeature::SpecialRegions::GDPR);
    app.Dialogs().ShowConsentDialog(static_cast<int32_t>(Variations::COMBINED_OPTIONS), record);
    app.TickSeconds(0.4f);
    EXPECT_TRUE(Part("Privacy").IsActiveSelf());
    EXPECT_FALSE(Part("Decline").IsActiveSelf());
    EXPECT_FALSE(Part("Switches/Server/Tick").IsActiveSelf());

    // The tap on the switch stores the answer at once; Accept has not been pressed yet.
    app.Tap(Part("Switches/Server"));
    EXPECT_EQ(consent->CurrentTrackingState(), Answer::YES);
    EXPECT_TRUE(Part("Switches/Server/Tick").IsActiveSelf());
    // A change made elsewhere shows on the open switch.
    consent->SetConsentTargettedAds(Answer::YES);
    // No tick lies between the setter and this check, so the open switch has to follow the change
    // within the call itself.
    EXPECT_TRUE(Part("Switches/Adverts/Tick").IsActiveSelf());

    app.Tap(Part("Accept"));
    EXPECT_EQ(results, std::vector<DialogResult>{DialogResult::YES});
    EXPECT_EQ(consent->CurrentTrackingState(), Answer::YES);
    EXPECT_EQ(consent->CurrentAdvertisingState(), Answer::YES);
}
