// The back key and hurried fingers on the home screen's menu, in the real game. From each screen and dialog the
// back key leads one step back: to the screen beneath it, or home; at home itself it asks about quitting, and
// asked again it answers no; on the pause screen it goes back to the lawn; a letter, the card, the van and the
// reel's doubling offer it puts away as their OK, close or decline buttons do. Two menu buttons tapped in quick
// succession, or a tap and the back key, while screens are moving, always end with exactly one screen up, the one
// the home state believes is up.

#include "framework/ui/Localisation.h"
#include "framework/ui/UIDialogBase.h"
#include "game/dialogs/DialogExtensions.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/profile/UIDialogCollection.h"
#include "game/profile/UIProfile.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIDialogCredits.h"
#include "game/screens/UIDialogEventHiddenObject.h"
#include "game/screens/UIDialogIapOffer.h"
#include "game/screens/UIDialogItemOffer.h"
#include "game/screens/UIDialogLanguage.h"
#include "game/screens/UIDialogXPromo.h"
#include "game/screens/UIHome.h"
#include "game/screens/UILetter.h"
#include "game/screens/UIShop.h"
#include "game/screens/equip/UIEquip.h"
#include "game/ui/common/UIPanel.h"
#include "game/van/UIConsumablesVan.h"

#include "GamePlayFixture.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

using Home = Game::GameStateHome;

/// The screens the home menu reaches, by the name of the button that opens each, of the sub-state it is
/// and of the button on it that leads home.
struct MenuScreen {
    const char* button;
    const char* subState;
    const char* close;
};
constexpr MenuScreen MENU[] = {{"Shop", Home::SUB_STATE_SHOP, "Back"},
                               {"Equip", Home::SUB_STATE_EQUIP, "Done"},
                               {"Options", Home::SUB_STATE_OPTIONS, "Done"},
                               {"Profile", Home::SUB_STATE_PROFILE, "Done"}};

class BackKeyPlay : public PlayTest::GamePlay {
protected:
    BackKeyPlay() : GamePlay("backkey") {}

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            m_script.Feed(m_app->Input());
            m_app->Tick();
        }
    }
    Home* HomeState() const { return Game::Game::State()->GetCurrentState<Home>(); }
    Tarn::UIDialogManager& Dialogs() const { return Game::UI::Get()->DialogManager(); }

    /// The screens that are up now, by the sub-state each stands for.
    static std::vector<std::string> ScreensUp() {
        Game::UI* ui = Game::UI::Get();
        std::vector<std::string> up;
        if (ui->Home() && ui->Home()->IsShowing()) up.emplace_back(Home::SUB_STATE_HOME);
        if (ui->Shop() && ui->Shop()->IsShowing()) up.emplace_back(Home::SUB_STATE_SHOP);
        if (ui->IsEquipScreenUp()) up.emplace_back(Home::SUB_STATE_EQUIP);
        Engine::Object* options = ui->Options();
        if (const Game::UIPanel* panel = options ? options->GetComponent<Game::UIPanel>() : nullptr;
            panel && panel->IsShowing())
            up.emplace_back(Home::SUB_STATE_OPTIONS);
        if (ui->Profile() && ui->Profile()->IsShowing()) up.emplace_back(Home::SUB_STATE_PROFILE);
        return up;
    }
    static std::string Describe(const std::vector<std::string>& screens) {
        std::string text;
        for (const std::string& s : screens)
            text += (text.empty() ? "" : ", ") + s;
        return text.empty() ? "none" : text;
    }
    /// Nothing is moving any more: no screen change, no sequence at home, no finger on the glass.
    bool Settled() const {
        const Home* home = HomeState();
        return home && home->IsIdle() && !Game::UI::Get()->IsTransitioning() && m_script.IsIdle();
    }
    /// Waits for the screens to settle, then a little longer for a late hand-over to show itself.
    void Settle() {
        ASSERT_TRUE(RunUntil([&] { return Settled(); })) << "the screens never settled";
        RunFrames(60);
        ASSERT_TRUE(Settled()) << "a hand-over came after the screens had settled";
    }
    /// Exactly one screen is up, and it is the one the home state is in.
    void ExpectOneScreen(const std::string& where) {
        const std::vector<std::string> up = ScreensUp();
        ASSERT_EQ(up.size(), 1u) << where << ": up are " << Describe(up);
        EXPECT_EQ(up.front(), HomeState()->SubState()) << where;
    }
    /// What stands on the screen, for a failure's message.
    std::string Situation() const {
        std::string buttons;
        for (Engine::Canvas* canvas : Engine::Canvas::EnabledCanvases(m_app->GetScene()))
            for (auto* button : canvas->GetObject().GetComponentsInChildren<Game::UIButtonMowing>())
                if (button->IsButtonEnabled()) buttons += button->GetObject().Name() + " ";
        return "in " + HomeState()->SubState() + ", up: " + Describe(ScreensUp()) +
               ", dialog: " + (DialogName().empty() ? "none" : DialogName()) + ", buttons: " + buttons;
    }
    std::optional<Engine::Vec2> Where(const std::string& button) const {
        return PlayTest::ButtonAt(m_app->GetScene(), button);
    }
    void Open(const MenuScreen& screen) {
        ASSERT_TRUE(RunUntil([&] { return Settled() && Where(screen.button).has_value(); }))
            << screen.button << " is not there to tap; " << Situation();
        m_script.Tap(*Where(screen.button));
        ASSERT_TRUE(RunUntil([&] { return HomeState()->SubState() == screen.subState; }))
            << screen.button << " opened nothing";
        Settle();
        ExpectOneScreen(std::string("opened by ") + screen.button);
    }
    /// Two yards in, with a critter spotted (which opens the profile), every button of the home menu is open.
    void ToMenuOpen() {
        ToFirstRewardingYard();
        Game::Game::Onboarding()->AcknowledgePoint(Game::UIHome::FIRST_CRITTER_POINT, true, false);
        PlayOneLawn();
        Settle();
        for (const MenuScreen& screen : MENU)
            ASSERT_TRUE(Where(screen.button).has_value()) << screen.button << " never opened; " << Situation();
    }
    void Back() {
        m_script.Back();
        RunFrames(2);
    }
    void BackToHome(const std::string& from) {
        Back();
        Settle();
        EXPECT_EQ(HomeState()->SubState(), Home::SUB_STATE_HOME) << "the back key left " << from << " for home";
        ExpectOneScreen("back from " + from);
        EXPECT_FALSE(Dialogs().IsDialogUp()) << "back from " << from;
    }
    std::string DialogName() const {
        const Tarn::UIDialogBase* dialog = Dialogs().CurrentDialog();
        return dialog ? dialog->GetObject().Name() : std::string();
    }
    /// A dialog over a screen: the back key closes it and leaves the screen as it was.
    void ExpectBackClosesDialog(const std::string& screen, const std::string& what) {
        ASSERT_TRUE(RunUntil([&] { return Dialogs().IsDialogUp(); })) << what << " never came up";
        RunFrames(40);
        const std::string name = DialogName();
        Back();
        ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp(); })) << "the back key left " << name << " up";
        Settle();
        EXPECT_EQ(HomeState()->SubState(), screen) << "closing " << name;
        ExpectOneScreen("after closing " + name);
    }
};

} // namespace

TEST_F(BackKeyPlay, TheBackKeyLeavesEveryScreenAndDialogOneStepBack) {
    ToMenuOpen();
    ExpectOneScreen("at home");

    for (const MenuScreen& screen : MENU) {
        SCOPED_TRACE(screen.button);
        Open(screen);
        BackToHome(screen.button);
    }

    // On the equip screen the back key first closes a part's info box, then leaves for home.
    Open(MENU[1]);
    Game::UIEquip* equip = Game::UI::Get()->EquipPanel();
    auto item = PlayTest::ReachableAt(m_app->GetScene(), "Button");
    ASSERT_TRUE(item.has_value()) << "no part to tap; " << Situation();
    m_script.Tap(*item);
    ASSERT_TRUE(RunUntil([&] { return equip->IsShowingInfo() && m_script.IsIdle(); })) << "no info box";
    RunFrames(40);
    Back();
    ASSERT_TRUE(RunUntil([&] { return !equip->IsShowingInfo(); })) << "the back key left the info box up";
    Settle();
    EXPECT_EQ(HomeState()->SubState(), Home::SUB_STATE_EQUIP) << "the back key went past the info box";
    BackToHome("the equip screen after its info box");

    // Dialogs over the options close by the back key and leave the options up; then the options close.
    Open(MENU[2]);
    Game::UIDialogLanguage::Queue(Dialogs());
    ExpectBackClosesDialog(Home::SUB_STATE_OPTIONS, "the language picker");
    Game::UIDialogCredits::Queue(Dialogs());
    ExpectBackClosesDialog(Home::SUB_STATE_OPTIONS, "the credits");
    BackToHome("the options after their dialogs");

    // Dialogs over the home screen, the shop and the book close by the back key and leave the screen beneath.
    Tarn::UIDialogManager& dialogs = Dialogs();
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    const Game::CatalogItemDefinition* part = inventory.SortedMowerParts().back();
    const Game::CatalogItemDefinition* chest = inventory.GetCatalogItemById("chest.rare");
    const auto& critters = inventory.GetCatalogItemsByClass("critter");
    ASSERT_TRUE(part && chest && !critters.empty());
    const std::pair<const char*, std::function<void()>> overHome[] = {
        {"a won chest",
         [&] {
             Game::DialogExtensions::ShowChestDialog(dialogs, *chest, Game::UIDialogChestBase::Variations::WON_CHEST,
                                                     Game::OfferModifiers::NONE, nullptr);
         }},
        {"a chest to hurry",
         [&] {
             Game::DialogExtensions::ShowChestDialog(dialogs, *chest,
                                                     Game::UIDialogChestBase::Variations::PURCHASE_HURRY,
                                                     Game::OfferModifiers::NONE, nullptr);
         }},
        {"a van ware",
         [&] {
             Game::DialogExtensions::ShowConsumableDialog(dialogs, *inventory.GetCatalogItemById("mowbotBundle"),
                                                          nullptr);
         }},
        {"a part's card",
         [&] {
             Game::UIDialogItemOffer::Show(part, Game::OfferModifiers::NONE,
                                           Game::UIDialogItemOffer::Variations::PURCHASE, nullptr, {});
         }},
        {"the no-adverts offer",
         [&] {
             Game::UIDialogIapOffer::Show({}, Game::InventoryLawnMower::ITEM_NO_ADS,
                                          Game::UIDialogIapOffer::NO_ADS_DIALOG);
         }},
        {"the hunt's news",
         [&] {
             Game::UIDialogEventHiddenObject::ShowDialogEventHiddenObject(
                 dialogs, {}, Game::UIDialogEventHiddenObject::Variation::EVENT_INFO);
         }},
    };
    for (const MenuScreen* beneath : {static_cast<const MenuScreen*>(nullptr), &MENU[0]}) {
        if (beneath) Open(*beneath);
        const std::string screen = beneath ? beneath->subState : Home::SUB_STATE_HOME;
        for (const auto& [what, open] : overHome) {
            SCOPED_TRACE(std::string(what) + " over " + screen);
            open();
            ExpectBackClosesDialog(screen, what);
        }
        if (beneath) BackToHome(beneath->button);
    }
    // The video advert holds the back key, as its close button, until its countdown has run.
    Game::UIDialogXPromo::Queue(dialogs, Game::UIDialogXPromo::Setup::Variations::REEF_RUNNER);
    ASSERT_TRUE(RunUntil([&] { return Dialogs().IsDialogUp(); }));
    RunFrames(60);
    Back();
    RunFrames(30);
    EXPECT_TRUE(Dialogs().IsDialogUp()) << "the back key closed the video advert before its countdown";
    RunFrames(static_cast<int>(Game::UIDialogXPromo::CLOSE_TIME * 60.f));
    ExpectBackClosesDialog(Home::SUB_STATE_HOME, "the video advert");

    Open(MENU[3]);
    Game::UIDialogCollection::Show(dialogs, critters.front()->ItemId);
    ExpectBackClosesDialog(Home::SUB_STATE_PROFILE, "the album dialog");
    BackToHome("the book after its dialog");

    // A rank's letter and the membership card, as the street's end shows them, are put away by the back key.
    Game::UI* ui = Game::UI::Get();
    for (const char* what : {"letter", "card"}) {
        SCOPED_TRACE(what);
        Engine::RoutineHandle shown =
            std::string(what) == "letter"
                ? ui->StartRoutine(ui->ShowLetter({Tarn::Localisation::Localise("LETTERS/LETTER_1")}))
                : ui->StartRoutine(ui->ShowMembershipCard());
        ASSERT_TRUE(RunUntil([&] { return PlayTest::ReachableAt(m_app->GetScene(), "Ok").has_value(); }))
            << "the " << what << " never offered its button";
        RunFrames(30);
        Back();
        ASSERT_TRUE(RunUntil([&] { return !shown.IsRunning(); })) << "the back key left the " << what << " up";
        EXPECT_FALSE(Dialogs().IsDialogUp()) << "the back key went past the " << what << " to a question";
    }
    // The van's counter, as a street's end brings it, closes by the back key.
    Game::UIConsumablesVan* van = ui->ConsumablesVan();
    ASSERT_NE(van, nullptr);
    van->SetUpConsumables({inventory.GetCatalogItemById("nosBundle"), inventory.GetCatalogItemById("mowbotBundle"),
                           inventory.GetCatalogItemById("critterlure")},
                          nullptr);
    van->ShowPanel(true);
    ASSERT_TRUE(RunUntil([&] { return PlayTest::ReachableAt(m_app->GetScene(), "Close").has_value(); }))
        << "the van never opened";
    RunFrames(30);
    Back();
    ASSERT_TRUE(RunUntil([&] { return !van->IsShowing(); })) << "the back key left the van up";
    EXPECT_FALSE(Dialogs().IsDialogUp()) << "the back key went past the van to a question";

    // The daily reel's offer to double the prize is declined by the back key.
    Game::UIDailyReward* reel = Game::UIDailyReward::Get();
    ASSERT_NE(reel, nullptr);
    reel->ShowPanel(false);
    bool doubled = false;
    Engine::RoutineHandle offer = reel->StartRoutine(reel->ShowRewardedOfferDouble(&doubled));
    ASSERT_TRUE(RunUntil([&] { return PlayTest::ReachableAt(m_app->GetScene(), "Decline").has_value(); }));
    RunFrames(30);
    Back();
    ASSERT_TRUE(RunUntil([&] { return !offer.IsRunning(); })) << "the back key left the doubling offer up";
    EXPECT_FALSE(doubled);
    reel->HidePanel(true);
    Settle();
    ExpectOneScreen("after the letter, the card and the reel");

    // At home itself the back key asks about quitting; asked again, it answers no and the game goes on.
    Back();
    ASSERT_TRUE(RunUntil([&] { return Dialogs().IsDialogUp(); })) << "no quit question at home";
    ExpectBackClosesDialog(Home::SUB_STATE_HOME, "the quit question");
    EXPECT_TRUE(Where("Shop").has_value()) << "home takes taps again";

    // While mowing, the back key leaves the pause screen for the lawn, as its resume button does.
    m_script.Swipe(Engine::SwipeDirection::Up, PlayTest::SCREEN);
    ASSERT_TRUE(RunUntil([&] { return StateId() == "mowing" && Where("Pause").has_value(); }));
    m_script.Tap(*Where("Pause"));
    ASSERT_TRUE(RunUntil([&] { return m_game->IsPaused() && Where("Resume").has_value(); })) << "no pause screen";
    Back();
    ASSERT_TRUE(RunUntil([&] { return !m_game->IsPaused(); })) << "the back key left the pause screen up";
    EXPECT_EQ(StateId(), "mowing");
    EXPECT_FALSE(Where("Resume").has_value());
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(BackKeyPlay, HurriedTapsDuringAScreenChangeEndWithExactlyOneScreenUp) {
    ToMenuOpen();
    std::map<std::string, Engine::Vec2> at;
    for (const MenuScreen& screen : MENU) {
        auto where = Where(screen.button);
        ASSERT_TRUE(where.has_value()) << screen.button;
        at[screen.button] = *where;
    }
    // The second finger lands where the player last saw its button, that many frames after the first.
    for (int gap : {2, 8, 16, 30}) {
        for (const MenuScreen& first : MENU) {
            for (const MenuScreen& second : MENU) {
                const std::string where =
                    std::string(first.button) + " then " + second.button + " after " + std::to_string(gap) + " frames";
                SCOPED_TRACE(where);
                ASSERT_TRUE(RunUntil([&] { return Settled(); }));
                m_script.Tap(at[first.button]);
                RunFrames(gap);
                m_script.Tap(at[second.button]);
                Settle();
                ExpectOneScreen(where);
                if (HomeState()->SubState() != Home::SUB_STATE_HOME) BackToHome(where);
                if (HasFatalFailure() || HasFailure()) return;
            }
            // A tap and at once the back key: either the screen never opened or it closes again.
            const std::string where = std::string(first.button) + " then back after " + std::to_string(gap);
            SCOPED_TRACE(where);
            m_script.Tap(at[first.button]);
            RunFrames(gap);
            Back();
            Settle();
            ExpectOneScreen(where);
            if (Dialogs().IsDialogUp()) ExpectBackClosesDialog(HomeState()->SubState(), "a question");
            if (HomeState()->SubState() != Home::SUB_STATE_HOME) BackToHome(where);
            if (HasFailure()) return;
        }
    }
    // On the way out: the screen's own close button, and at once a menu button of the home coming back.
    for (int gap : {2, 12, 20, 30, 40}) {
        for (const MenuScreen& screen : MENU) {
            const MenuScreen& next = MENU[(&screen - MENU + 1) % std::size(MENU)];
            const std::string where = std::string(screen.close) + " of " + screen.button + " then " + next.button +
                                      " after " + std::to_string(gap) + " frames";
            SCOPED_TRACE(where);
            Open(screen);
            auto close = Where(screen.close);
            ASSERT_TRUE(close.has_value()) << where << "; " << Situation();
            m_script.Tap(*close);
            RunFrames(gap);
            m_script.Tap(at[next.button]);
            Settle();
            ExpectOneScreen(where);
            if (HomeState()->SubState() != Home::SUB_STATE_HOME) BackToHome(where);
            if (HasFailure()) return;
        }
    }
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}
