// The van's counter from its real templates over a small economy: the wares' looks, the guided first
// visit that leaves only the first ware tappable, a tap that asks before it buys, a special offer that
// is a copy of its item, or nothing at all; and the keeper at the van's hatch.

#include "engine/animation/Animator.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/model/ModelView.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "framework/ui/LanguageLibrary.h"
#include "framework/ui/UIComponents.h"
#include "game/dialogs/DialogComponents.h"
#include "game/dialogs/UIDialogConsumable.h"
#include "game/lawn/Mower.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/ScreenEconomy.h"
#include "game/screens/renders/ItemRenderCamMower.h"
#include "game/ui/common/CommonUIComponents.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/van/ConsumablesVan.h"
#include "game/van/Npc.h"
#include "game/van/UIConsumablesButtonItem.h"
#include "game/van/UIConsumablesButtonItemSpecial.h"
#include "game/van/UIConsumablesVan.h"

#include "ScreensOverEconomy.h"

using namespace Game;

namespace {

// Runs the van's counter panel on the small economy and reads back which template parts are lit,
// which wares take a tap and which dialog comes up. The fixture adds the panel and calls Init
// once; a counter test then stocks it through SetUpConsumables or SetupSpecialOffer before it
// reads any offer. Showing, tapping and closing take effect over time, so the tests tick the app
// between an action and its check. The keeper's test leaves the panel alone and puts a van of its
// own in the scene.
struct VanCounter : EconomyTest::ScreensOverEconomy {
    VanCounter() {
        van = app.ui->AddPanel<UIConsumablesVan>("Ui/consumablesVan");
        van->Init();
    }
    // Gives null for an index past the stock, and the tests dereference the result unchecked, so
    // stock the counter first.
    UIConsumablesButtonItem* Ware(size_t i) {
        return i < van->Offers().size() ? van->Offers()[i]->GetComponent<UIConsumablesButtonItem>() : nullptr;
    }
    // Reads the object's own flag and not its parents', so the answer does not depend on the panel
    // being open. The path must exist in the template, since the result of FindPath is used
    // unchecked.
    static bool Shown(UIConsumablesButtonItem& ware, const char* path) {
        return ware.GetObject().FindPath(path)->IsActiveSelf();
    }
    // The order matters to the callers: index 0 is nosBundle, 1 is mowbotBundle and 2 is
    // critterlure, and the price checked in the tap test belongs to index 0.
    void OpenWithWares() {
        van->SetUpConsumables({&Item("nosBundle"), &Item("mowbotBundle"), &Item("critterlure")}, nullptr);
        van->ShowPanel(true);
        app.TickSeconds(0.5f);
    }

    UIConsumablesVan* van = nullptr;
};

} // namespace

TEST_F(VanCounter, EachWareWearsItsRarityAndTheLureSparkles) {
    // The bundles and the lure are crates: the chest widget is their picture. A ware without a chest look
    // falls back to its own sprite and the common backing.
    van->SetUpConsumables({&Item("nosBundle"), &Item("mowbotBundle"), &Item("critterlure"), &Item("nos")}, nullptr);
    van->ShowPanel(true);
    app.TickSeconds(0.5f);
    // Stops here on a wrong count, because the loop below dereferences Ware(i), which is null past
    // the end.
    ASSERT_EQ(van->Offers().size(), 4u);
    struct Case {
        const char* id;
        const char* backing;
        bool sparkles;
        const char* chestBase; // null: no chest look, the picture shows instead
    };
    // The rows keep the order in which the wares were set up, as the loop pairs row i with
    // Ware(i).
    const Case cases[] = {{"nosBundle", "Button/Common", false, "chests/nosBase"},
                          {"mowbotBundle", "Button/Rare", false, "chests/mowbotBase"},
                          {"critterlure", "Button/Epic", true, "chests/lureBase"},
                          {"nos", "Button/Common", false, nullptr}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].id);
        UIConsumablesButtonItem& ware = *Ware(i);
        EXPECT_EQ(ware.Item()->ItemId, cases[i].id);
        // Checks all three backings, so that a rare ware must show Button/Rare and also hide
        // Button/Common and Button/Epic.
        for (const char* backing : {"Button/Common", "Button/Rare", "Button/Epic"})
            EXPECT_EQ(Shown(ware, backing), std::string(backing) == cases[i].backing) << backing;
        EXPECT_EQ(Shown(ware, "Button/Sparkles"), cases[i].sparkles);
        const bool crate = cases[i].chestBase != nullptr;
        EXPECT_EQ(Shown(ware, "Button/Chest"), crate);
        EXPECT_EQ(Shown(ware, "Button/Picture"), !crate);
        if (crate)
            EXPECT_EQ(ware.GetObject().FindPath("Button/Chest/Base")->GetComponent<Engine::UIImage>()->SpriteName(),
                      cases[i].chestBase);
        else
            EXPECT_EQ(ware.GetObject().FindPath("Button/Picture")->GetComponent<Engine::UIImage>()->SpriteName(),
                      std::string("Van/") + cases[i].id);
    }
    // The lesson points at the button's object inside the first ware, not at the ware's own
    // object.
    EXPECT_EQ(van->GetTutorialItem(), &Ware(0)->Button()->GetObject());
}

TEST_F(VanCounter, TheGuidedVisitLeavesOnlyTheFirstWareAndATapAsksBeforeBuying) {
    OpenWithWares();
    // Switches off offers for the tutorial, not the tutorial itself: ware 0 keeps its touch while
    // 1 and 2 lose theirs, until EnableOffersTutorial gives it back.
    van->DisableOffersTutorial();
    EXPECT_TRUE(Ware(0)->IsTouchEnabled());
    EXPECT_FALSE(Ware(1)->IsTouchEnabled());
    EXPECT_FALSE(Ware(2)->IsTouchEnabled());
    // Calls the handler directly, past any hit test, so the ware itself has to refuse. The tap on
    // the first ware below goes through the app instead.
    Ware(1)->OnTapButton();
    app.TickSeconds(0.5f);
    EXPECT_EQ(app.Dialogs().CurrentDialog(), nullptr) << "a ware out of the lesson takes no tap";

    app.Tap(Ware(0)->Button());
    app.TickSeconds(0.5f);
    // The cast gives null when no dialog is open and also when another kind is, so the one
    // assertion covers both.
    auto* dialog = dynamic_cast<UIDialogConsumable*>(app.Dialogs().CurrentDialog());
    ASSERT_NE(dialog, nullptr) << "the first ware asks first";
    EXPECT_EQ(dialog->Price(), 150);
    // Besides refusing the purchase, this has to close the dialog, or the later check that a sold
    // ware opens none would find this one.
    app.PressBack();
    app.TickSeconds(0.5f);
    EXPECT_FALSE(Ware(0)->IsClaimed()) << "saying no buys nothing";

    van->EnableOffersTutorial();
    EXPECT_TRUE(Ware(2)->IsTouchEnabled());
    Ware(0)->SetClaimed(true, false);
    EXPECT_FALSE(Ware(0)->Button()->IsButtonEnabled());
    Ware(0)->OnTapButton();
    app.TickSeconds(0.5f);
    EXPECT_EQ(app.Dialogs().CurrentDialog(), nullptr) << "a sold ware is not offered again";

    van->HidePanel(true);
    van->ClearOffers();
    app.Tick();
    EXPECT_TRUE(van->Offers().empty());
    EXPECT_EQ(van->GetTutorialItem(), nullptr);
}

TEST_F(VanCounter, ASpecialOfferIsACopyOfItsItemAndNoOfferShowsNothing) {
    // The offer's id picks its type and with it the group that is lit: this one gives GEM_SPECIALS
    // and Button/Coins, the no-ads id gives NO_ADS_SPECIAL.
    van->SetupSpecialOffer({&Item("coins.largespecial")}, nullptr);
    ASSERT_EQ(van->Offers().size(), 1u);
    auto* special = van->Offers()[0]->GetComponent<UIConsumablesButtonItemSpecial>();
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->Type(), UIConsumablesButtonItemSpecial::ButtonType::GEM_SPECIALS);
    // Compares addresses, while the next check compares ids: a different object that carries the
    // same id.
    EXPECT_NE(special->Item(), &Item("coins.largespecial")) << "the van works on its own copy";
    EXPECT_EQ(special->Item()->ItemId, "coins.largespecial");
    EXPECT_TRUE(special->GetObject().FindPath("Button/Coins")->IsActiveSelf());
    EXPECT_FALSE(special->GetObject().FindPath("Button/NoAds")->IsActiveSelf());
    EXPECT_EQ(UIConsumablesButtonItemSpecial::RegularId("coins.largespecial"), "coins.large");

    // Setting up again replaces the earlier offer, so the count stays 1 and not 2, and the button
    // has to be fetched anew.
    van->SetupSpecialOffer({&Item("com.oriel.mowing.noadsspecial")}, nullptr);
    ASSERT_EQ(van->Offers().size(), 1u);
    special = van->Offers()[0]->GetComponent<UIConsumablesButtonItemSpecial>();
    EXPECT_EQ(special->Type(), UIConsumablesButtonItemSpecial::ButtonType::NO_ADS_SPECIAL);
    special->SetClaimed(true, false);
    EXPECT_FALSE(special->GetObject().FindPath("Button/NoAds")->IsActiveSelf()) << "a claimed offer hides its group";

    van->SetupSpecialOffer({}, nullptr);
    EXPECT_TRUE(van->Offers().empty());
    EXPECT_TRUE(log.Has("SetupSpecialOffer: No offers added!"));
}

TEST_F(VanCounter, AnEventPartShowsOnceItIsPhotographedAndItsCameraGoesWithThePanel) {
    van->SetupSpecialOffer({&Item("hat.sun")}, nullptr);
    ASSERT_EQ(van->Offers().size(), 1u);
    auto* special = van->Offers()[0]->GetComponent<UIConsumablesButtonItemSpecial>();
    ASSERT_NE(special, nullptr);
    EXPECT_FALSE(special->GetObject().IsActiveSelf()) << "nothing to show before the picture";
    special->OnTapButton();
    EXPECT_EQ(app.Dialogs().CurrentDialog(), nullptr) << "an offer not set up yet answers no tap";
    ItemRenderCamMower* camera = van->PartRenderCam();
    ASSERT_NE(camera, nullptr) << "the part is queued on the van's own camera";
    // Set before the panel is shown and ticked, so that the queued part's id is looked up in this
    // test's economy.
    camera->SetCatalogue([this](const std::string& id) { return &Item(id); });
    van->ShowPanel(true);
    // Waits at most ten ticks and stops as soon as the offer turns active; the assertion after it
    // tells a picture that came from a loop that ran out.
    for (int i = 0; i < 10 && !special->GetObject().IsActiveSelf(); ++i)
        app.Tick();
    ASSERT_TRUE(special->GetObject().IsActiveSelf()) << "the picture came and the offer with it";
    EXPECT_EQ(special->Type(), UIConsumablesButtonItemSpecial::ButtonType::MOWER_PART);
    EXPECT_EQ(special->Item()->ItemId, "hat.sun");
    EXPECT_TRUE(special->GetObject().FindPath("Button/Part")->IsActiveSelf());

    // The Ref turns false once the camera is gone, whereas the plain pointer would be left
    // dangling after the panel closes.
    Engine::Ref<ItemRenderCamMower> kept(*camera);
    van->HidePanel(true);
    app.TickSeconds(0.5f);
    EXPECT_FALSE(kept) << "the camera is let go with the panel";
    EXPECT_EQ(van->PartRenderCam(), nullptr);
}

TEST_F(VanCounter, TheKeeperBlinksBrieflyAndWavesBackIntoHerIdle) {
    // Both types must be in the registry before the template is instantiated, as the keeper's
    // Animator is read below.
    Engine::ComponentRegistry::Shared().Add<Engine::ModelView>("ModelView");
    Engine::ComponentRegistry::Shared().Add<Engine::Animator>("Animator");
    Engine::Object* parked = Engine::Templates::Shared().Instantiate(app.runtime.GetScene(), ConsumablesVan::RESOURCE);
    ASSERT_NE(parked, nullptr);
    // This local hides the fixture's van: here it is the vehicle in the scene, not the counter
    // panel.
    auto* van = parked->GetComponent<ConsumablesVan>();
    ASSERT_NE(van, nullptr);
    Npc* keeper = van->Keeper();
    ASSERT_NE(keeper, nullptr);
    app.Tick();
    auto* anim = keeper->GetObject().GetComponent<Engine::Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->CurrentState(), Npc::IDLE);
    Engine::Object& lids = *keeper->GetObject().FindChild("Eyelids");

    // Four ticks must fall short of the tenth of a second and eight must pass it, so these counts
    // suit a tick between 12.5 and 25 milliseconds.
    keeper->Blink(true);
    EXPECT_TRUE(lids.IsActiveSelf());
    app.Tick(4);
    EXPECT_TRUE(keeper->EyesShut()) << "a blink lasts a tenth of a second";
    app.Tick(4);
    EXPECT_FALSE(lids.IsActiveSelf());

    van->OnPlayerArrive();
    EXPECT_EQ(anim->CurrentState(), Npc::WELCOME);
    // Has to outlast the whole wave, since the return to idle is only checked after it.
    app.TickSeconds(2.5f);
    EXPECT_EQ(anim->CurrentState(), Npc::IDLE) << "after the wave she sways again";
    parked->Destroy();
}
