#include "framework/ui/UiOptions.h"
#include "engine/resources/Templates.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/toolkit/ExtensionsStringBuilder.h"
#include "framework/ui/ConsentPrompts.h"
#include "framework/ui/UIDialogSetupCustom.h"
#include "framework/ui/UIOptionToggle.h"
#include "framework/ui/UITextAccess.h"

#include "framework/ui/UiFixture.h"

using namespace Tarn;

namespace {

// The privacy feature as the framework sees it: requests for a plain dialog, and a region to answer.
class FakeConsent final : public ConsentPrompts {
public:
    // Notes the request and returns a dialog setup; showing it is up to the caller. The answer
    // comes back through the action that was passed in.
    std::shared_ptr<UIDialogManager::UIDialogSetupBase> MakeAgeGateRequest(bool firstTime,
                                                                           UIDialogManager::ResultAction a) override {
        asked.emplace_back(firstTime ? "age gate, first" : "age gate");
        return Request("age", std::move(a));
    }
    // The variation is noted as its number, which is where "consent 2" in the privacy test comes
    // from.
    std::shared_ptr<UIDialogManager::UIDialogSetupBase> MakeConsentRequest(Variations v,
                                                                           UIDialogManager::ResultAction a) override {
        asked.push_back("consent " + std::to_string(static_cast<int>(v)));
        return Request("consent", std::move(a));
    }
    bool IsUserInGDPR() const override { return inRegion; }
    bool IsChildTreated() const override { return child; }

    std::vector<std::string> asked;
    bool inRegion = false;
    bool child = false;

private:
    // Both requests share one template. No localise flags are set, since the title is plain text
    // and not a term.
    static std::shared_ptr<UIDialogManager::UIDialogSetupBase> Request(const char* title,
                                                                       UIDialogManager::ResultAction a) {
        auto setup = std::make_shared<UIDialogSetupCustomDefault>();
        setup->customDialog = "Test/dialogCustom";
        setup->title = title;
        setup->localiseFlags = UIDialogManager::NONE;
        setup->action = std::move(a);
        return setup;
    }
};

// Holds the app and the options screen; store and clock come from the base, which is built first
// and destroyed last.
struct UiOptionsTest : UiTest::UiFixture {
    UiOptionsTest() : app(store, clock) {
        Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
        c.Add<UiOptions>("UiOptions");
        c.Add<UIOptionToggle>("UIOptionToggle");
        app.Tick(2);
        // Passed as a pointer to the interface and not to the fake. The fixture keeps ownership.
        GameTarn::FeatureManager()->SetSharedProperty(ConsentPrompts::SHARED_PROPERTY,
                                                      static_cast<ConsentPrompts*>(&consent));
        Engine::Object* o = Engine::Templates::Shared().Instantiate(app.runtime.GetScene(), "Test/options");
        // The options screen belongs to the scene, so this pointer is good as long as the app is.
        options = o->GetComponent<UiOptions>();
        options->InitScreen("options");
        options->SetupCompletionAction([this] { ++completed; });
    }
    // The path must exist in the options template, because the result is used without a check.
    Engine::Object& Part(const char* path) { return *options->GetObject().FindPath(path); }
    // Waits for the dialog to come up, presses its first button and waits again, so that the
    // dialog has gone and a follow-up one has had time to appear.
    void AnswerDialog() {
        app.TickSeconds(0.4f);
        app.Tap(app.Dialogs().CurrentDialog()->Button(0));
        app.TickSeconds(0.4f);
    }

    UiTest::UiApp app;
    FakeConsent consent;
    UiOptions* options = nullptr;
    int completed = 0;
};

} // namespace

TEST_F(UiOptionsTest, WhileShownTheBackKeyRunsTheCompletionAndTheLabelsNameTheBuildAndPlayer) {
    EXPECT_EQ(options->Toggles().size(), 2u);
    options->Show();
    app.Tick();
    EXPECT_EQ(UITextAccess::GetText(&Part("Version")), app.game->CompleteVersionId());
    EXPECT_EQ(UITextAccess::GetText(&Part("Player")), GameTarn::UserInfo()->GetUserId());
    EXPECT_FALSE(Part("Notifications").IsActiveSelf()); // never asked about notifications

    // The same key press is made twice, shown and hidden. The count must stay at 1 the second
    // time, which proves that Hide took the screen's back handler away.
    app.PressBack();
    EXPECT_EQ(completed, 1);
    options->Hide();
    app.Tick();
    app.PressBack();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(app.ui->BackButtons().empty());

    // The player now has an answer on record, so the switch that was hidden before is there at the
    // next Show.
    GameTarn::PlayerOptions()->SetNotifications(NotificationState::ACCEPTED);
    options->Show();
    EXPECT_TRUE(Part("Notifications").IsActiveSelf());
}

TEST_F(UiOptionsTest, WithoutALanguageScreenTheOptionsStayAndCreditsLeaveThem) {
    options->Show();
    app.Tick();
    app.Tap(Part("Language"));
    EXPECT_TRUE(options->IsShowing());
    app.Tap(Part("Credits"));
    EXPECT_FALSE(options->IsShowing());
}

TEST_F(UiOptionsTest, PrivacyAsksTheAgeAgainThenTheSwitchesOnlyInTheRegion) {
    options->Show();
    app.Tick();
    app.Tap(Part("Privacy"));
    // Outside the region the age answer ends the matter: one request, and no dialog left.
    AnswerDialog();
    EXPECT_EQ(consent.asked, std::vector<std::string>{"age gate"});
    EXPECT_FALSE(app.Dialogs().IsDialogUp());

    // The list of requests is not cleared, so it holds the first age gate too. The consent dialog
    // that follows the second one is not answered and must still be up.
    consent.inRegion = true;
    app.Tap(Part("Privacy"));
    AnswerDialog();
    EXPECT_EQ(consent.asked, (std::vector<std::string>{"age gate", "age gate", "consent 2"}));
    EXPECT_TRUE(app.Dialogs().IsDialogUp());
}

TEST_F(UiOptionsTest, TheSupportLinkCarriesTheRecordAsAQuerySafeText) {
    // The text is picked so that its Base64 form contains a plus sign, which a query would read as
    // a space.
    const std::string json = R"({"uid":"a?b","title":">>>~~~"})";
    std::string link = UiOptions::SupportLink("https://help.example/ask", json);
    // Searching backwards from position 0 can match at the very start only, so this is a prefix
    // test.
    ASSERT_EQ(link.rfind("https://help.example/ask?user_info=", 0), 0u);
    std::string value = link.substr(std::string("https://help.example/ask?user_info=").size());
    // Plus, slash and equals come from Base64, the ampersand and question mark from the query
    // syntax; none may appear unescaped in the value.
    EXPECT_EQ(value.find_first_of("+/=&?"), std::string::npos);
    std::string decoded;
    // Undoes the percent escapes by hand. For "%2B" the two digits are read as hexadecimal 43, a
    // plus; i then skips them, and the loop's own step skips the percent sign.
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            decoded += value[i];
            continue;
        }
        decoded += static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16));
        i += 2;
    }
    std::string plain = ExtensionsStringBuilder::ToBase64(json);
    ASSERT_NE(plain.find('+'), std::string::npos); // the record does need escaping
    EXPECT_EQ(decoded, plain);
}
