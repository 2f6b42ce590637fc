// Every screen, dialog and overlay of the game drawn in the running game at 3:4, 9:16 and 9:21, two yards into a
// new game: the screens off the home menu with every profile tab, the daily reel, the chest opening and the van;
// every dialog over the home screen; the overlays of mowing and of the sequences between lawns, and the first
// lawn's own sequence frame by frame. The pictures go to build/preview/every-{screens,dialogs,overlays}-WxH.png
// (every-...-LANG-WxH.png on a phone set to German or Japanese) to be looked at; the test checks what numbers can:
// each one comes up, no text on it is clipped and every button there is a thumb's size.
//
// Drawing some hundred and fifty frames in software takes minutes, so the test is run by name:
//   app_tests --gtest_also_run_disabled_tests --gtest_filter='EveryScreenLook.*'

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/StringTable.h"
#include "framework/ui/UIDialogBase.h"
#include "game/dialogs/DialogExtensions.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/flow/GameStateHome.h"
#include "game/flow/GameStateLawnChange.h"
#include "game/profile/UIDialogCollection.h"
#include "game/profile/UIProfile.h"
#include "game/screens/UIChestOpen.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIDialogCredits.h"
#include "game/screens/UIDialogEventHiddenObject.h"
#include "game/screens/UIDialogIapOffer.h"
#include "game/screens/UIDialogItemOffer.h"
#include "game/screens/UIDialogLanguage.h"
#include "game/screens/UIDialogXPromo.h"
#include "game/screens/UIFoundCritter.h"
#include "game/screens/UIHome.h"
#include "game/screens/UILetter.h"
#include "game/screens/UILevelAdmire.h"
#include "game/screens/UIShop.h"
#include "game/van/UIConsumablesVan.h"
#include "game/van/UIVanIntro.h"

#include "GuideAnswers.h"
#include "ShapedGame.h"
#include "framework/ui/ContactSheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <unistd.h>

namespace {

using ChestVariation = Game::UIDialogChestBase::Variations;
using OfferVariation = Game::UIDialogItemOffer::Variations;
using HuntVariation = Game::UIDialogEventHiddenObject::Variation;

/// The language a phone reports to the games started while it lives, as its locale; the old one comes back after.
class DeviceLocale {
public:
    explicit DeviceLocale(const char* locale) {
        if (const char* old = std::getenv("LC_ALL")) m_old = old;
        setenv("LC_ALL", locale, 1);
    }
    ~DeviceLocale() {
        if (m_old)
            setenv("LC_ALL", m_old->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    DeviceLocale(const DeviceLocale&) = delete;
    DeviceLocale& operator=(const DeviceLocale&) = delete;

private:
    std::optional<std::string> m_old;
};

class EveryScreenLook : public PlayTest::ShapedGame {
protected:
    /// The lawn change is drawn this often (frames): often enough to catch each of its steps.
    static constexpr int SEQUENCE_SHOT_FRAMES = 75;

    EveryScreenLook() : ShapedGame("every") {}
    Game::GameStateHome* Home() const { return Game::Game::State()->GetCurrentState<Game::GameStateHome>(); }
    bool IdleAtHome() const {
        const Game::GameStateHome* home = Home();
        return home && home->IsIdle() && !Game::UI::Get()->IsTransitioning() && m_script.IsIdle() &&
               !Dialogs().IsDialogUp();
    }
    /// From the first start to the idle home screen two yards on, with a critter spotted (which opens the book);
    /// the first lawn's sequence goes into `sequence` as it plays.
    void ToHomeWithEveryButton(SheetTest::ContactSheet& sequence) {
        for (int yard = 0; yard < 2; ++yard) {
            ASSERT_TRUE(RunUntil([&] { return Game::Game::State()->CurrentStateID() == "mowing" || IdleAtHome(); }));
            if (Game::Game::State()->CurrentStateID() != "mowing") {
                m_script.Swipe(Engine::SwipeDirection::Up, m_screen);
                ASSERT_TRUE(RunUntil([&] { return Game::Game::State()->CurrentStateID() == "mowing"; }));
            }
            ASSERT_TRUE(RunUntil([&] { return m_game->GetMower()->IsPlayerInControl(); }));
            PlayTest::ClearLawn(m_app->GetScene());
            int frame = 0;
            ASSERT_TRUE(RunUntil([&] {
                if (yard == 0 && ++frame % SEQUENCE_SHOT_FRAMES == 0 &&
                    Game::Game::State()->CurrentStateID() == Game::GameStateLawnChange::ID)
                    Shoot(sequence, "lawn change " + std::to_string(frame / SEQUENCE_SHOT_FRAMES));
                return IdleAtHome();
            })) << "the lawn change never came home";
            Game::Game::Onboarding()->AcknowledgePoint(Game::UIHome::FIRST_CRITTER_POINT, true, false);
        }
    }
    Tarn::UIDialogManager& Dialogs() const { return Game::UI::Get()->DialogManager(); }
    const Game::CatalogItemDefinition& Item(const std::string& id) const {
        const Game::CatalogItemDefinition* item = Game::Game::Inventory()->GetCatalogItemById(id);
        EXPECT_NE(item, nullptr) << id;
        return *item;
    }
    bool Tap(const std::string& name) {
        if (!RunUntil([&] { return PlayTest::ReachableAt(m_app->GetScene(), name).has_value(); }, false)) return false;
        m_script.Tap(*PlayTest::ReachableAt(m_app->GetScene(), name));
        return RunUntil([&] { return m_script.IsIdle(); }, false);
    }
    /// The frame as it stands into the sheet, checked for clipped words and small buttons.
    void Shoot(SheetTest::ContactSheet& sheet, const std::string& what) {
        sheet.Add(m_camera->Shoot(m_app->GetScene(), m_screen));
        SheetTest::ExpectReadableAndTouchable(m_app->GetScene(), SheetTest::ShapeName(m_screen) + " " + what);
    }
    /// A dialog queued by `open` comes up, is drawn once its show has played, and is sent away.
    void ShootDialog(SheetTest::ContactSheet& sheet, const std::string& what, const std::function<void()>& open) {
        SCOPED_TRACE(what);
        open();
        ASSERT_TRUE(RunUntil([&] { return Dialogs().IsDialogUp(); }, false)) << what << " never came up";
        RunSeconds(1.2f);
        Shoot(sheet, what);
        if (Tarn::UIDialogBase* up = Dialogs().CurrentDialog()) up->Dismiss();
        ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogUp() && !Dialogs().IsDialogsOnStack(); }, false))
            << what << " never went";
        RunSeconds(0.2f);
    }

    /// Every sheet at every shape, named with `suffix`, in the language the game starts in.
    void ShootEverything(const std::string& suffix, const std::string& language, std::span<const Engine::Vec2i> shapes,
                         bool withDialogsAndOverlays);
    void ShootScreens(SheetTest::ContactSheet& sheet);
    void ShootDialogs(SheetTest::ContactSheet& sheet);
    void ShootOverlays(SheetTest::ContactSheet& sheet);
};

void EveryScreenLook::ShootScreens(SheetTest::ContactSheet& sheet) {
    Shoot(sheet, "home");

    ASSERT_TRUE(Tap("Shop"));
    ASSERT_TRUE(RunUntil([&] { return Game::UI::Get()->Shop()->IsShowing() && IdleAtHome(); }, false));
    RunSeconds(0.5f);
    Shoot(sheet, "shop");
    m_script.Drag({360.f, m_screen.y * 0.85f}, {360.f, m_screen.y * 0.15f});
    RunSeconds(1.5f);
    Shoot(sheet, "shop scrolled");
    m_script.Back();
    ASSERT_TRUE(RunUntil([&] { return Home()->SubState() == Game::GameStateHome::SUB_STATE_HOME && IdleAtHome(); }));

    ASSERT_TRUE(Tap("Equip"));
    ASSERT_TRUE(RunUntil([&] { return Game::UI::Get()->IsEquipScreenUp() && IdleAtHome(); }, false));
    RunSeconds(1.f);
    Shoot(sheet, "equip");
    m_script.Back();
    ASSERT_TRUE(RunUntil([&] { return Home()->SubState() == Game::GameStateHome::SUB_STATE_HOME && IdleAtHome(); }));

    ASSERT_TRUE(Tap("Options"));
    ASSERT_TRUE(RunUntil([&] { return Game::UI::Get()->Options() && IdleAtHome(); }, false));
    RunSeconds(0.5f);
    Shoot(sheet, "options");
    m_script.Back();
    ASSERT_TRUE(RunUntil([&] { return Home()->SubState() == Game::GameStateHome::SUB_STATE_HOME && IdleAtHome(); }));

    ASSERT_TRUE(Tap("Profile"));
    ASSERT_TRUE(RunUntil([&] { return Game::UI::Get()->Profile()->IsShowing() && IdleAtHome(); }, false));
    RunSeconds(0.5f);
    for (const char* tab : {"stats", "moregames", "butterfly", "bird", "cat", "dog", "farm"}) {
        if (std::string(tab) != "stats") {
            ASSERT_TRUE(Tap(std::string("Tab_") + tab)) << tab;
        }
        RunSeconds(0.6f);
        Shoot(sheet, std::string("profile ") + tab);
    }
    m_script.Back();
    ASSERT_TRUE(RunUntil([&] { return Home()->SubState() == Game::GameStateHome::SUB_STATE_HOME && IdleAtHome(); }));

    // The daily reel, charged and spinning, and stopped on its prize.
    Game::UIDailyReward* reel = Game::UIDailyReward::Get();
    ASSERT_NE(reel, nullptr);
    Engine::RoutineHandle spin =
        reel->StartRoutine(reel->DoDailyRewardSequence(Game::DailyRewardInfo::DailyReward::DAILY));
    RunSeconds(3.5f);
    Shoot(sheet, "daily reel spinning");
    ASSERT_TRUE(RunUntil([&] { return reel->LastPrize() >= 0; }, false));
    RunSeconds(0.4f);
    Shoot(sheet, "daily reel stopped");
    ASSERT_TRUE(RunUntil([&] { return !spin.IsRunning(); }, false));
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome(); }, false));

    // A chest that opens at once, from its slot, in front of the chest panel.
    Game::Game::Offers()->Chests().AddChest("chest.fast");
    Game::UI::Get()->Home()->InitChestButtons();
    RunSeconds(1.f);
    auto opening = [] { return Game::Game::State()->GetCurrentState<Game::GameStateHome>()->IsOpeningChest(); };
    Shoot(sheet, "home with a chest");
    ASSERT_TRUE(Tap("Chest0"));
    ASSERT_TRUE(RunUntil([&] { return opening(); }, false));
    RunSeconds(1.6f);
    Shoot(sheet, "chest opening");
    RunSeconds(1.5f);
    Shoot(sheet, "chest opened");
    ASSERT_TRUE(RunUntil([&] { return !opening() && IdleAtHome(); }));

    // The van's counter and its keeper.
    Game::UI* ui = Game::UI::Get();
    Game::UIConsumablesVan* van = ui->ConsumablesVan();
    ASSERT_NE(van, nullptr);
    ui->HideHome();
    van->SetUpConsumables({&Item("nosBundle"), &Item("mowbotBundle"), &Item("critterlure")}, nullptr);
    van->ShowPanel(true);
    RunSeconds(1.f);
    Shoot(sheet, "van");
    van->HidePanel(true);
    RunSeconds(0.5f);
    ui->LoadVanIntro();
    Game::UIVanIntro* intro = ui->ConsumablesVanIntro();
    ASSERT_NE(intro, nullptr);
    Engine::RoutineHandle line = intro->StartRoutine(intro->ShowDialog(
        Tarn::Localisation::LocaliseWithInsertions(Game::UIVanIntro::INTRO_TERMS[0], std::string("Maisie"))));
    RunSeconds(4.f);
    Shoot(sheet, "van keeper");
    line.Kill();
    ui->DestroyVanIntro();
    ui->ShowHome();
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome(); }, false));
}

void EveryScreenLook::ShootDialogs(SheetTest::ContactSheet& sheet) {
    Tarn::UIDialogManager& dialogs = Dialogs();
    for (ChestVariation variation :
         {ChestVariation::WON_CHEST, ChestVariation::START_UNLOCK, ChestVariation::PURCHASE_HURRY,
          ChestVariation::PURCHASE_OPEN, ChestVariation::STORE_PURCHASE, ChestVariation::WON_CHEST_START_UNLOCK})
        ShootDialog(sheet, "chest " + std::to_string(static_cast<int>(variation)), [&] {
            Game::DialogExtensions::ShowChestDialog(dialogs, Item("chest.rare"), variation, Game::OfferModifiers::NONE,
                                                    nullptr);
        });
    ShootDialog(sheet, "consumable",
                [&] { Game::DialogExtensions::ShowConsumableDialog(dialogs, Item("mowbotBundle"), nullptr); });
    ShootDialog(sheet, "coins needed", [&] {
        Game::DialogExtensions::ShowGemsNeededDialog(dialogs, Item("com.oriel.mowing.coinsMedium"), 200, nullptr);
    });
    ShootDialog(sheet, "coin gift", [&] {
        Game::DialogExtensions::ShowCurrencyDialog(
            dialogs, Tarn::Localisation::LocaliseWithInsertions("GAME/CURRENCY_DIALOG_BODY", 250), nullptr);
    });
    const Game::CatalogItemDefinition* part = Game::Game::Inventory()->SortedMowerParts().back();
    ASSERT_NE(part, nullptr);
    for (OfferVariation variation : {OfferVariation::PURCHASE, OfferVariation::REWARD, OfferVariation::CHEST_REWARD_NEW,
                                     OfferVariation::CHEST_REWARD_DUPLICATE, OfferVariation::PROGRESS})
        ShootDialog(sheet, "item card " + std::to_string(static_cast<int>(variation)),
                    [&] { Game::UIDialogItemOffer::Show(part, Game::OfferModifiers::NONE, variation, nullptr, {}); });
    ShootDialog(sheet, "no adverts", [&] {
        Game::UIDialogIapOffer::Show({}, Game::InventoryLawnMower::ITEM_NO_ADS, Game::UIDialogIapOffer::NO_ADS_DIALOG);
    });
    ShootDialog(sheet, "coin pack", [&] {
        Game::UIDialogIapOffer::Show({}, "com.oriel.mowing.coinsMedium", Game::UIDialogIapOffer::GEMS_DIALOG);
    });
    const auto& critters = Game::Game::Inventory()->GetCatalogItemsByClass("critter");
    ASSERT_FALSE(critters.empty());
    ShootDialog(sheet, "collection", [&] { Game::UIDialogCollection::Show(dialogs, critters.front()->ItemId); });
    for (HuntVariation variation :
         {HuntVariation::EVENT_STARTED, HuntVariation::EVENT_INFO, HuntVariation::EVENT_COMPLETE,
          HuntVariation::EVENT_PRIZE, HuntVariation::EVENT_FIRST_ITEM})
        ShootDialog(sheet, "hunt " + std::to_string(static_cast<int>(variation)),
                    [&] { Game::UIDialogEventHiddenObject::ShowDialogEventHiddenObject(dialogs, {}, variation); });
    for (auto variation :
         {Game::UIDialogXPromo::Setup::Variations::REEF_RUNNER, Game::UIDialogXPromo::Setup::Variations::VAULT_BIRD})
        ShootDialog(sheet, "video advert", [&] { Game::UIDialogXPromo::Queue(dialogs, variation); });
    ShootDialog(sheet, "language", [&] { Game::UIDialogLanguage::Queue(dialogs); });
    ShootDialog(sheet, "credits", [&] { Game::UIDialogCredits::Queue(dialogs); });
    ShootDialog(sheet, "privacy options",
                [&] { dialogs.ShowCustomDialog("dialogFeatureConsentOptionsMenu", "GAME/GDPR_OPTIONS_TITLE", {}); });
    ShootDialog(sheet, "age options",
                [&] { dialogs.ShowCustomDialog("dialogAgeGateScreenOptionsMenu", "GAME/GDPR_OPTIONS_TITLE", {}); });
    ShootDialog(sheet, "quit", [&] { m_script.Back(); });
}

void EveryScreenLook::ShootOverlays(SheetTest::ContactSheet& sheet) {
    Game::UI* ui = Game::UI::Get();
    // The street sign stands on every home frame; these stand over the street with the home screen away.
    ui->HideHome();
    RunSeconds(0.5f);

    // A rank's letter, held open until its button.
    Engine::RoutineHandle letter = ui->StartRoutine(ui->ShowLetter({Tarn::Localisation::Localise("LETTERS/LETTER_1")}));
    ASSERT_TRUE(RunUntil([&] { return PlayTest::ReachableAt(m_app->GetScene(), "Ok").has_value(); }, false));
    RunSeconds(0.5f);
    Shoot(sheet, "letter");
    ASSERT_TRUE(Tap("Ok")) << "the letter has no button";
    ASSERT_TRUE(RunUntil([&] { return !letter.IsRunning(); }, false));

    // The membership card, then the rank tally on a fresh card.
    Engine::RoutineHandle card = ui->StartRoutine(ui->ShowMembershipCard());
    RunSeconds(2.f);
    Shoot(sheet, "membership card");
    card.Kill();
    for (Engine::Object* child : ui->ScreenCanvas()->Children())
        if (child->Name().starts_with("dialogMembership")) child->Destroy();
    RunSeconds(0.2f);

    // The advert offers between lawns.
    ui->ShowRewardedAdOffer({}, 150);
    RunSeconds(0.8f);
    Shoot(sheet, "rewarded advert offer");
    ui->HideRewardedAdOffer();
    RunSeconds(0.5f);
    ui->ShowRewardedInterstitialAdOffer({}, 150);
    RunSeconds(0.8f);
    Shoot(sheet, "rewarded interstitial offer");
    ui->HideRewardedInterstitialAdOffer();
    RunSeconds(0.5f);
    ui->ShowCrossPromo(Game::CrossPromoBillboard::GAME_TYPE::VAULT_BIRD);
    RunSeconds(0.6f);
    Shoot(sheet, "billboard question");
    ui->HideCrossPromo();
    RunSeconds(0.5f);
    Tarn::UIWaitingBlocker::TimeoutConfig timeout{Tarn::Localisation::Localise("GAME/STORE_NOT_CONNECTED"), 2.f, {}};
    ASSERT_TRUE(ui->ShowWaitingBlocker({}, "Ui/uiWaitingBlockerStore", timeout));
    RunSeconds(1.f);
    Shoot(sheet, "store blocker");
    RunSeconds(1.5f);
    Shoot(sheet, "store blocker gave up");
    ui->HideWaitingBlocker({});
    RunSeconds(0.6f);
    ui->ShowHome();
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome(); }, false));

    // Mowing: the pause button, the pause screen, a critter spotted, the face over the finished house.
    m_script.Swipe(Engine::SwipeDirection::Up, m_screen);
    ASSERT_TRUE(RunUntil([&] { return Game::Game::State()->CurrentStateID() == "mowing"; }));
    RunSeconds(2.f);
    Shoot(sheet, "mowing");
    ASSERT_TRUE(Tap("Pause"));
    RunSeconds(0.8f);
    Shoot(sheet, "paused");
    m_script.Back();
    ASSERT_TRUE(RunUntil([&] { return !m_game->IsPaused(); }, false)) << "the back key did not resume";
    RunSeconds(0.5f);
    const auto& critters = Game::Game::Inventory()->GetCatalogItemsByClass("critter");
    ui->FoundCritter()->SpottedCritter({0.5f, 0.45f}, *critters.front(), true, 25);
    RunSeconds(0.8f);
    Shoot(sheet, "critter spotted");
    RunSeconds(3.f);
    PlayTest::ClearLawn(m_app->GetScene());
    ASSERT_TRUE(RunUntil([&] { return ui->HouseBubble()->IsShowing(); }, false));
    RunSeconds(0.7f);
    Shoot(sheet, "house bubble");
}

void EveryScreenLook::ShootEverything(const std::string& suffix, const std::string& language,
                                      std::span<const Engine::Vec2i> shapes, bool withDialogsAndOverlays) {
    // One drawing context for the whole test: a second one would take the first's place and leave it dead.
    if (!m_camera) m_camera = std::make_unique<SheetTest::Camera>();
    ASSERT_TRUE(m_camera->IsReady());
    for (Engine::Vec2i shape : shapes) {
        SCOPED_TRACE(SheetTest::ShapeName(shape) + " " + language);
        Start(shape);
        ASSERT_EQ(Tarn::StringTable::GetLanguageCode(), language);
        SheetTest::ContactSheet sequence(shape), screens(shape), dialogs(shape), overlays(shape);
        ToHomeWithEveryButton(sequence);
        sequence.Save("every-sequence" + suffix);
        ShootScreens(screens);
        screens.Save("every-screens" + suffix);
        if (withDialogsAndOverlays) {
            ShootDialogs(dialogs);
            dialogs.Save("every-dialogs" + suffix);
            ShootOverlays(overlays);
            overlays.Save("every-overlays" + suffix);
        }
        EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
        Stop();
    }
}

} // namespace

TEST_F(EveryScreenLook, DISABLED_EveryScreenDialogAndOverlayLooksFinishedAtEveryScreenShape) {
    DeviceLocale phone("en_GB.UTF-8");
    ShootEverything("", "en", SheetTest::SHAPES, true);
}

// German has the longest words of the ten languages, Japanese no spaces to break at and glyphs of its own.
TEST_F(EveryScreenLook, DISABLED_EveryScreenDialogAndOverlayLooksFinishedInGermanAndJapanese) {
    for (const auto& [locale, language] : {std::pair{"de_DE.UTF-8", "de"}, std::pair{"ja_JP.UTF-8", "ja"}}) {
        DeviceLocale phone(locale);
        ShootEverything(std::string("-") + language, language, SheetTest::SHAPES, true);
    }
}

// The other languages at the common shape: the first lawn's sequence and every screen off the home menu.
TEST_F(EveryScreenLook, DISABLED_TheSequenceAndTheScreensLookFinishedInEveryOtherLanguage) {
    const Engine::Vec2i common[] = {SheetTest::SHAPES[1]};
    for (const auto& [locale, language] :
         {std::pair{"fr_FR.UTF-8", "fr"}, std::pair{"it_IT.UTF-8", "it"}, std::pair{"es_ES.UTF-8", "es"},
          std::pair{"pt_BR.UTF-8", "pt"}, std::pair{"ko_KR.UTF-8", "ko"}, std::pair{"zh_CN.UTF-8", "zh"},
          std::pair{"zh_TW.UTF-8", "zh-TW"}}) {
        DeviceLocale phone(locale);
        ShootEverything(std::string("-") + language, language, common, false);
    }
}
