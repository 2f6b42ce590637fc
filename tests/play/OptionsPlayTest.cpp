// The options screen and its dialogs under a player's taps in the real game: every switch and the speed are
// written to the stored options and are still so after a restart; the language changes only when its picker
// closes; the credits roll by themselves; rows for services the player has not met stay hidden; privacy asks
// for the consent switches only in the GDPR region; and the back key leaves the screen. Besides, the two forms
// of promoting our other games: the billboard's question and the video advert.

#include "engine/canvas/RawImage.h"
#include "engine/canvas/UIText.h"
#include "features/consent/ConsentFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/core/PlayerOptions.h"
#include "framework/core/StatsFeature.h"
#include "framework/ui/Sound.h"
#include "framework/ui/StringTable.h"
#include "framework/ui/UIDialogBase.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/flow/GameDefines.h"
#include "game/screens/UIDialogCredits.h"
#include "game/screens/UIDialogLanguage.h"
#include "game/screens/UIDialogXPromo.h"
#include "game/screens/UIOptions.h"
#include "game/screens/UIOptionsToggle.h"

#include "GamePlayFixture.h"

#include <map>

namespace {

using Game::OptionsDefines::OptionToggle;

// Works the options by script and compares three things: what the screen shows, what is stored,
// and what the running game does. Screen, dialog and switches are looked up on every call instead
// of being kept, because closing the options or restarting the game replaces them.
class OptionsPlay : public PlayTest::GamePlay {
protected:
    OptionsPlay() : GamePlay("options") {}

    // Null while the options are not up, so it also serves as the test for whether they are.
    // Switch and RowShown use it unchecked and need the options open.
    Game::UIOptions* Screen() const {
        Engine::Object* o = Game::UI::Get()->Options();
        return o ? o->GetComponent<Game::UIOptions>() : nullptr;
    }
    Tarn::UIDialogManager& Dialogs() const { return Game::UI::Get()->DialogManager(); }
    // Empty when no dialog is up, so a wait for the name to differ from a given dialog also ends
    // when there is none.
    std::string DialogName() const {
        Tarn::UIDialogBase* d = Dialogs().CurrentDialog();
        return d ? d->GetObject().Name() : std::string();
    }
    // Runs a fixed number of frames, counting 60 to the second and dropping any fraction: 0.5
    // gives 30. Input is fed before each tick so that the frame sees it. Unlike RunUntil it waits
    // for no condition, which suits checks of timing.
    void Settle(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            m_script.Feed(m_app->Input());
            m_app->Tick();
        }
    }
    // The button's place is read again after the wait, as it is the present one that must be hit.
    // The result tells that the tap was played out, not that it had an effect.
    bool Tap(const std::string& name) {
        if (!RunUntil([&] { return PlayTest::ButtonAt(m_app->GetScene(), name).has_value(); })) return false;
        m_script.Tap(*PlayTest::ButtonAt(m_app->GetScene(), name));
        return RunUntil([&] { return m_script.IsIdle(); });
    }
    /// A finger on the middle of an interface object.
    void TapObject(Engine::Object& object) {
        // Switches are tapped as objects, not by button name. The middle is worked out in the
        // object's own coordinates and then taken to the screen through its canvas's camera.
        Engine::RectTransform* rect = Engine::RectTransform::Of(object);
        Engine::Canvas* canvas = Engine::Canvas::Containing(object);
        const Engine::Rect r = rect->GetRect();
        const Engine::Vec2 at = rect->LocalToScreenPoint(r.Min() + r.Size() * 0.5f, canvas->EventCamera());
        // The canvas measures y from the bottom edge and the pointer from the top, so y is turned
        // over: on a screen 1920 high, 500 becomes 1420.
        m_script.Tap({at.x, static_cast<float>(Engine::Screen::Size().y) - at.y});
        ASSERT_TRUE(RunUntil([&] { return m_script.IsIdle(); }));
    }
    // A failed ASSERT in here leaves only this helper, not the test that called it, so a test may
    // run on into its next check.
    void OpenOptions() {
        ASSERT_TRUE(Tap("Options"));
        ASSERT_TRUE(RunUntil([&] { return Screen() && Screen()->IsShowing() && !Game::UI::Get()->IsTransitioning(); }))
            << "the options never opened";
    }
    // Null when no toggle stands for the option; empty entries in the list are passed over.
    Game::UIOptionsToggle* Switch(OptionToggle option) const {
        for (const auto& toggle : Screen()->Toggles())
            if (toggle && toggle->Option() == option) return toggle.Get();
        return nullptr;
    }
    // The whole chain of parents counts, so a switch inside a hidden row is hidden even if it is
    // active itself. An option without a switch counts as hidden too.
    bool RowShown(OptionToggle option) const {
        Game::UIOptionsToggle* toggle = Switch(option);
        return toggle && toggle->GetObject().IsActiveInHierarchy();
    }
    // Waits for home to be idle as well as for the screen to be gone, so that the next step can
    // tap there at once.
    bool CloseWithBack() {
        m_script.Back();
        return RunUntil([&] { return !Game::UI::Get()->Options() && IdleAtHome(); });
    }
    // A snapshot of the four options whose rows show for a new player. Sound and music live in the
    // player options, arrows and zero turn in the player data, so the map covers both places of
    // storage.
    std::map<OptionToggle, bool> Stored() const {
        const Game::PlayerData& player = m_game->GetPlayerData();
        return {{OptionToggle::SFX, Tarn::GameTarn::PlayerOptions()->SoundEffects()},
                {OptionToggle::MUSIC, Tarn::GameTarn::PlayerOptions()->Music()},
                {OptionToggle::ARROWS, player.turnArrows},
                {OptionToggle::ZERO_TURN, player.zeroTurn}};
    }
};

} // namespace

TEST_F(OptionsPlay, EverySwitchAndTheSpeedAreStoredAndKeptAfterARestart) {
    ToFirstRewardingYard();
    OpenOptions();
    // Taken once before any tap. Each option is flipped exactly once, so the opposite of this
    // snapshot is what must hold up to and after the restart.
    const std::map<OptionToggle, bool> before = Stored();
    for (const auto& [option, on] : before) {
        SCOPED_TRACE(static_cast<int>(option));
        Game::UIOptionsToggle* toggle = Switch(option);
        ASSERT_NE(toggle, nullptr);
        ASSERT_TRUE(toggle->GetObject().IsActiveInHierarchy());
        EXPECT_EQ(toggle->IsOn(), on) << "the switch shows the stored option";
        TapObject(toggle->GetObject());
        EXPECT_EQ(Stored().at(option), !on) << "a tap flips the stored option";
        EXPECT_EQ(toggle->IsOn(), !on);
    }
    // Storing is not enough: the sound system and the mower on the lawn must have taken the change
    // over as well.
    EXPECT_EQ(Tarn::Sound::IsSFXEnabled(), !before.at(OptionToggle::SFX));
    EXPECT_EQ(m_game->GetMower()->IsArrowEnabled(), !before.at(OptionToggle::ARROWS)) << "the live mower follows";

    const int speed = m_game->GetPlayerData().mowerSpeed;
    // The speeds go round in a ring of three. From 1 the taps give 2, 0 and 1 again; the fourth
    // tap below gives 2, which differs from the start and so shows whether the restart kept it.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Tap("Speed"));
    EXPECT_EQ(m_game->GetPlayerData().mowerSpeed, speed) << "three taps come round to the same speed";
    ASSERT_TRUE(Tap("Speed"));
    const int chosen = m_game->GetPlayerData().mowerSpeed;
    EXPECT_EQ(chosen, (speed + 1) % 3);
    ASSERT_TRUE(CloseWithBack()) << "the back key leaves the options";

    // The restart replaces the game's objects. Nothing fetched from the old screen is used below;
    // Stored and Switch read everything afresh.
    StopGame();
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome(); }));
    for (const auto& [option, on] : before)
        EXPECT_EQ(Stored().at(option), !on) << static_cast<int>(option);
    EXPECT_EQ(m_game->GetPlayerData().mowerSpeed, chosen);
    OpenOptions();
    EXPECT_EQ(Switch(OptionToggle::MUSIC)->IsOn(), !before.at(OptionToggle::MUSIC)) << "and the switches show it";
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(OptionsPlay, TheLanguageChangesWhenThePickerClosesAndOnlyToAnotherOne) {
    ToFirstRewardingYard();
    OpenOptions();
    struct Case {
        const char* tap; // the language button tapped before OK, or none
        const char* okText;
        const char* languageAfter;
    };
    // The order matters, as each case starts in the language the one before left. Only the third
    // changes it, from English to Korean; the fourth taps Korean when it is already in use.
    const Case cases[] = {
        {nullptr, "Ok", "en"}, {"en", "Ok", "en"}, {"ko", "좋습니다", "ko"}, {"ko", "좋습니다", "ko"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap ? c.tap : "no tap");
        // Kept as a copy of the text, to be compared with the name read after the picker has
        // closed.
        const std::string street = Game::Game::Streets()->CurrentStreetDefinition()->Name();
        const std::string languageBefore = Tarn::StringTable::GetLanguageCode();
        ASSERT_TRUE(Tap("Language"));
        ASSERT_TRUE(RunUntil([&] { return DialogName() == "DialogLanguage"; }));
        if (c.tap) {
            ASSERT_TRUE(Tap(c.tap));
        }
        auto* dialog = dynamic_cast<Game::UIDialogLanguage*>(Dialogs().CurrentDialog());
        ASSERT_NE(dialog, nullptr);
        // Read while the picker is still open, since the label has to change on the tap although
        // the game's language must not.
        const auto* label = dialog->Button(0)->GetObject().FindChild("Label")->GetComponent<Engine::UIText>();
        EXPECT_EQ(label->Text(), c.okText) << "OK speaks the tapped language at once";
        EXPECT_EQ(Tarn::StringTable::GetLanguageCode(), languageBefore) << "nothing changes before the picker closes";
        // This is the button's name in the scene, not its label, so it is found in Korean as well.
        ASSERT_TRUE(Tap("Ok"));
        ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp(); }));
        EXPECT_EQ(Tarn::StringTable::GetLanguageCode(), c.languageAfter);
        if (languageBefore != c.languageAfter) {
            EXPECT_NE(Game::Game::Streets()->CurrentStreetDefinition()->Name(), street)
                << "the street's name is read again in the new language";
            // The options stayed open beneath the picker, so their labels must be written anew
            // without reopening. The expected term fits because this test never touches the speed
            // and a new player has the normal one.
            EXPECT_EQ(Screen()
                          ->GetObject()
                          .FindChild("Card")
                          ->FindChild("Speed")
                          ->FindChild("Label")
                          ->GetComponent<Engine::UIText>()
                          ->Text(),
                      Tarn::StringTable::Localise("GAME/MOWER_SPEED_NORMAL"));
        }
    }
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(OptionsPlay, TheCreditsRollLineByLineAndCloseByThemselves) {
    ToFirstRewardingYard();
    OpenOptions();
    ASSERT_TRUE(Tap("Credits"));
    ASSERT_TRUE(RunUntil([&] { return DialogName() == "DialogCredits"; }));
    auto* credits = dynamic_cast<Game::UIDialogCredits*>(Dialogs().CurrentDialog());
    ASSERT_NE(credits, nullptr);
    const auto lines = credits->Lines();
    ASSERT_GE(lines.size(), 2u);
    const auto* body = credits->GetObject().FindChild("Card")->FindChild("Body")->GetComponent<Engine::UIText>();
    // Half way through each line's time on screen it stands there, fully shown.
    Settle(1.f);
    // The first look is at one second and the step is 2.7, the time a line takes, so every look
    // falls at the same point of its line: 1.0, 3.7, 6.4 and so on. A changed line time would make
    // the looks drift away from the lines.
    for (size_t i = 0; i < lines.size(); ++i) {
        // Each line is a term: the roll shows its translation, never the term.
        EXPECT_EQ(body->Text(), Tarn::StringTable::Localise(lines[i].Line())) << i;
        EXPECT_NE(body->Text(), lines[i].Line()) << i;
        EXPECT_NEAR(body->GetColor().a, 1.f, 0.01f) << i;
        Settle(2.7f);
    }
    // The loop's last step has already run past the last look, so `body` must not be read from
    // here on; the dialog may be gone.
    Settle(0.6f);
    EXPECT_FALSE(Dialogs().IsDialogUp()) << "the roll closes after its last line";
    EXPECT_NE(Screen(), nullptr) << "back on the options";
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(OptionsPlay, RowsForServicesThePlayerHasNotMetStayHidden) {
    ToFirstRewardingYard();
    OpenOptions();
    EXPECT_FALSE(RowShown(OptionToggle::NOTIFICATIONS)) << "reminders were never asked about";
    EXPECT_FALSE(RowShown(OptionToggle::REWARDED_OFFERS)) << "no-ads is not bought";
    EXPECT_FALSE(PlayTest::ButtonAt(m_app->GetScene(), "Restore").has_value()) << "restoring is for the other store";
    ASSERT_TRUE(CloseWithBack());

    // Both changes are made while the screen is closed, so that the rows are worked out from them
    // when it opens again.
    Tarn::GameTarn::PlayerOptions()->SetNotifications(Tarn::NotificationState::DECLINED_REQUESTED);
    m_game->Inventory()->AwardItem(Game::InventoryLawnMower::ITEM_NO_ADS, 1);
    OpenOptions();
    EXPECT_TRUE(RowShown(OptionToggle::NOTIFICATIONS));
    EXPECT_FALSE(Switch(OptionToggle::NOTIFICATIONS)->IsOn()) << "declined reminders show as off";
    // Fatal if it fails, because the switch is used right below without a null check.
    ASSERT_TRUE(RowShown(OptionToggle::REWARDED_OFFERS));
    EXPECT_TRUE(Switch(OptionToggle::REWARDED_OFFERS)->IsOn());
    TapObject(Switch(OptionToggle::REWARDED_OFFERS)->GetObject());
    EXPECT_FALSE(m_game->GetPlayerData().rewardedOffers);
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(OptionsPlay, ARestoreThatAnswersAtOnceLeavesNoBlockerBehind) {
    ToFirstRewardingYard();
    OpenOptions();
    // The sku is replaced on the open screen, and SetUpToggles then works out the rows again from
    // it, so it has to come second.
    Screen()->SetStoreSku("ios");
    Screen()->SetUpToggles();
    ASSERT_TRUE(PlayTest::ButtonAt(m_app->GetScene(), "Restore").has_value()) << "the other store restores";
    // The desktop store is ready and answers a restore inside the call: a blocker put up after starting the
    // restore would never be taken down.
    ASSERT_TRUE(Tap("Restore"));
    // Gives a blocker that comes up late the time to show itself before its absence is checked.
    Settle(1.f);
    EXPECT_FALSE(Game::UI::Get()->IsShowingWatingBlocker());
    ASSERT_TRUE(CloseWithBack()) << "the back key still reaches the screen";
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(OptionsPlay, PrivacyAsksForTheConsentSwitchesOnlyInTheGdprRegion) {
    ToFirstRewardingYard();
    auto* consent = Tarn::GameTarn::GetFeature<Tarn::ConsentFeature>();
    ASSERT_NE(consent, nullptr);
    // A known age is set before the gate opens, so that confirming it untouched can be checked at
    // the end.
    consent->SetAge(30);
    OpenOptions();
    // The options stay open for both regions: the region is changed between two taps on Privacy,
    // so it must be read at the tap and not when the screen opens.
    for (auto [region, asks] : {std::pair{Tarn::ConsentFeature::SpecialRegions::GDPR, true},
                                std::pair{Tarn::ConsentFeature::SpecialRegions::GLOBAL, false}}) {
        SCOPED_TRACE(asks ? "GDPR" : "elsewhere");
        consent->SetUserSpecialRegion(region);
        ASSERT_TRUE(Tap("Privacy"));
        ASSERT_TRUE(RunUntil([&] { return DialogName() == Game::UIOptions::AGE_GATE_DIALOG; }));
        Settle(0.6f);
        ASSERT_TRUE(Tap("Confirm"));
        // Satisfied both by the consent dialog and by no dialog at all, so it holds for either
        // region.
        ASSERT_TRUE(RunUntil([&] { return DialogName() != Game::UIOptions::AGE_GATE_DIALOG; }));
        // Allows a following dialog to come up. Without it the region that should not ask could
        // pass merely because the check came too early.
        Settle(0.5f);
        EXPECT_EQ(DialogName(), asks ? Game::UIOptions::CONSENT_DIALOG : "");
        if (asks) {
            // The consent dialog has to be closed again, or it would stand over the options when
            // the next region taps Privacy.
            Settle(0.6f);
            ASSERT_TRUE(Tap("Ok"));
            ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp(); }));
        }
    }
    EXPECT_EQ(consent->GetAge(), 30) << "confirming keeps the age";
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(OptionsPlay, TheBillboardQuestionCountsAShowingAndAClickOnlyWhenAccepted) {
    ToFirstRewardingYard();
    Tarn::StatsFeature* stats = Tarn::GameTarn::Stats();
    Game::UI* ui = Game::UI::Get();
    struct Case {
        const char* answer;
        float clicks;
    };
    for (const Case& c : {Case{"NotNow", 0.f}, Case{"Look", 1.f}}) {
        SCOPED_TRACE(c.answer);
        // The counts are stored and add up over the rounds, so each round compares with its own
        // start. Both answers add one showing; only the second adds a click.
        const float seen = stats->GetStatPersistent(Game::StatDefines::SEEN_X_PROMO);
        const float clicked = stats->GetStatPersistent(Game::StatDefines::CLICKED_X_PROMO);
        ui->ShowCrossPromo(Game::CrossPromoBillboard::GAME_TYPE::VAULT_BIRD);
        Game::UICrossPromo* panel = ui->CrossPromo();
        ASSERT_NE(panel, nullptr);
        // The card holds the logos of both games, so it takes both checks to tell that the right
        // one shows and the other does not.
        Engine::Object* card = panel->GetObject().FindChild("Card");
        EXPECT_TRUE(card->FindChild("VaultBird")->IsActiveSelf());
        EXPECT_FALSE(card->FindChild("ReefRunner")->IsActiveSelf()) << "one game's logo at a time";
        Settle(0.4f);
        ASSERT_TRUE(Tap(c.answer));
        ASSERT_TRUE(RunUntil([&] { return !ui->IsShowingCrossPromo(); }));
        EXPECT_EQ(stats->GetStatPersistent(Game::StatDefines::SEEN_X_PROMO), seen + 1.f);
        EXPECT_EQ(stats->GetStatPersistent(Game::StatDefines::CLICKED_X_PROMO), clicked + c.clicks);
    }
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(OptionsPlay, TheVideoAdvertCanOnlyBeClosedAfterItsCountdownWithOrWithoutAClip) {
    using Variations = Game::UIDialogXPromo::Setup::Variations;
    ToFirstRewardingYard();
    struct Case {
        Variations variation;
        bool hasClip;
    };
    // The second value is a game without a clip or a logo: the advert must still open, count down
    // and close.
    for (const Case& c : {Case{Variations::REEF_RUNNER, true}, Case{static_cast<Variations>(7), false}}) {
        SCOPED_TRACE(c.hasClip ? "with a clip" : "a game without one");
        // The check below counts errors exactly, so those of an earlier round must not be left in
        // the list.
        Engine::Log::ClearErrors();
        const bool musicBefore = Tarn::Sound::IsMusicPlaying();
        Game::UIDialogXPromo::Queue(Dialogs(), c.variation);
        ASSERT_TRUE(RunUntil([&] { return DialogName() == "DialogXPromo"; }));
        auto* dialog = dynamic_cast<Game::UIDialogXPromo*>(Dialogs().CurrentDialog());
        ASSERT_NE(dialog, nullptr);
        const auto* countdown = dialog->Button(1)->GetObject().FindChild("Label")->GetComponent<Engine::UIText>();
        // The label shows the seconds left, rounded up from a countdown of seven: 7 after 0.5
        // seconds, 1 after 6.5, and X after 7.1, when closing is allowed. The three waits add up,
        // so changing one moves the later checks.
        Settle(0.5f);
        EXPECT_EQ(countdown->Text(), "7");
        EXPECT_FALSE(dialog->Button(1)->IsButtonEnabled()) << "closing waits for the countdown";
        EXPECT_EQ(Engine::Log::Errors().size(), c.hasClip ? 0u : 1u) << "a game without a logo says so";
        Settle(6.f);
        EXPECT_EQ(countdown->Text(), "1");
        const auto* picture = dialog->GetObject().FindChild("Card")->FindChild("Screen")->FindChild("Picture");
        // Both sides are truth values: a picture must be there with a clip and must be missing
        // without one.
        EXPECT_EQ(picture->GetComponent<Engine::RawImage>()->GetTexture() != nullptr, c.hasClip);
        Settle(0.6f);
        EXPECT_EQ(countdown->Text(), "X");
        ASSERT_TRUE(Tap("Close"));
        ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp(); }));
        // Compared with the state before the advert, not with a fixed value, so it holds whether
        // or not music was playing then.
        EXPECT_EQ(Tarn::Sound::IsMusicPlaying(), musicBefore) << "the music is back as it was";
    }
}
