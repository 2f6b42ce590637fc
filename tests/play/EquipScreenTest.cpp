// The equip screen in the real game: pages of part sets with a button per skin set (dots for parts still to
// find, none for event parts), "new" badges until a part is equipped, equipping a part and one of its skins,
// tapping the part already worn, the rider swap order, and all of it kept when the game starts again.

#include "GamePlayFixture.h"

#include "engine/canvas/RectTransform.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OwnedItem.h"
#include "game/lawn/Rider.h"
#include "game/screens/UIHome.h"
#include "game/screens/equip/UIEquip.h"
#include "game/screens/equip/UIEquipButton.h"
#include "game/screens/equip/UIEquipInfoBox.h"
#include "game/screens/renders/ItemRenderCamCritter.h"
#include "game/world/critters/CritterBase.h"

#include <algorithm>
#include <vector>

namespace {

using Ack = Game::OwnedItem::AcknowledgeLevel;

// Drives the equip screen by calling its tap handlers directly and then ticking the game, so these
// tests cover what a tap does and not whether the pointer can reach the button. The helpers look
// buttons up afresh by item id, because turning a page or changing a skin can give a button
// another item.
class EquipScreen : public PlayTest::GamePlay {
protected:
    EquipScreen() : GamePlay("equip") {}

    Game::UIEquip& Equip() const { return *Game::UI::Get()->EquipPanel(); }
    // Usable just while the home state is current, since the result is dereferenced without a
    // check. The equip screen opens within that state, so the reference still works there, for
    // example for BackFromEquip.
    Game::GameStateHome& Home() const { return *Game::Game::State()->GetCurrentState<Game::GameStateHome>(); }
    Game::InventoryLawnMower& Inventory() const { return *Game::Game::Inventory(); }
    bool Settled() const { return !Game::UI::Get()->IsTransitioning(); }

    void OpenEquip() {
        // Home must be current and no screen may still be moving before HomeToEquip is called. The
        // second wait holds the test back until the equip panel is active and has come to rest.
        ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && Settled(); }));
        Home().HomeToEquip();
        ASSERT_TRUE(RunUntil([&] { return Equip().GetObject().IsActiveSelf() && Settled(); }));
    }
    // A row keeps button objects that the current page may not need, so empty references and
    // hidden buttons are left out. The order of the row is kept, and the skin checks rely on that
    // when they read the first and second entry.
    static std::vector<Game::UIEquipButton*> Showing(const std::vector<Engine::Ref<Game::UIEquipButton>>& row) {
        std::vector<Game::UIEquipButton*> out;
        for (const auto& b : row)
            if (b && b->IsShowing()) out.push_back(b.Get());
        return out;
    }
    // Null means that no visible button stands for this exact item now. A skin that is owned but
    // not worn gives null in the main row, because the main button represents the whole skin set
    // and carries the worn skin.
    Game::UIEquipButton* ButtonFor(const std::vector<Engine::Ref<Game::UIEquipButton>>& row, const std::string& id) {
        for (Game::UIEquipButton* b : Showing(row))
            if (b->IsItem(id)) return b;
        return nullptr;
    }
    // The position among the set definitions is also the page number that OnTapSet takes. An
    // unknown id gives -1.
    int SetIndex(const std::string& id) const {
        const auto& sets = Inventory().SetDefinitions();
        for (size_t i = 0; i < sets.size(); ++i)
            if (sets[i].m_id == id) return static_cast<int>(i);
        return -1;
    }
    std::string Equipped(const std::string& set) const {
        const Game::OwnedItem* owned = Inventory().GetEquippedItemInSet(set, "mowerPart");
        return owned ? owned->ItemId : std::string();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            m_app->Tick();
    }
};

TEST_F(EquipScreen, APartASkinAndARiderChosenHereAreKeptWhenTheGameStartsAgain) {
    PlayOneLawn();
    Inventory().AwardItem("body.flame", 1);
    Inventory().AwardItem("body.flameBlue", 1);
    OpenEquip();

    Equip().OnTapSet(SetIndex("body"));
    Frames(2);
    // One button per skin set of the body set: owned ones show their part, the rest are dots.
    Game::UIEquipButton* flame = ButtonFor(Equip().ItemButtons(), "body.flame");
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->CurrentBadge(), Game::UIEquipButton::Badge::NEW);
    EXPECT_EQ(ButtonFor(Equip().ItemButtons(), "body.flameBlue"), nullptr) << "a skin is not a main button";
    const auto main = Showing(Equip().ItemButtons());
    EXPECT_TRUE(std::any_of(main.begin(), main.end(), [](auto* b) { return b->IsDot(); }));
    EXPECT_TRUE(Showing(Equip().SkinButtons()).empty()) << "the classic body has no skins";

    // One tap does several things at once, and no frame runs before the checks: the part is
    // equipped, its button is selected, the info box turns to it and the skin row fills with the
    // two owned skins.
    flame->OnTapButton();
    EXPECT_EQ(Equipped("body"), "body.flame");
    EXPECT_TRUE(flame->IsSelected());
    ASSERT_NE(Equip().InfoBox()->TargetItem(), nullptr);
    EXPECT_EQ(Equip().InfoBox()->TargetItem()->ItemId, "body.flame");
    const auto skins = Showing(Equip().SkinButtons());
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_TRUE(skins[0]->IsItem("body.flame") && skins[0]->IsSelected());
    EXPECT_TRUE(skins[1]->IsItem("body.flameBlue") && !skins[1]->IsSelected());

    skins[1]->OnTapButton();
    EXPECT_EQ(Equipped("body"), "body.flameBlue");
    EXPECT_EQ(Inventory().GetOwnedItem("body.flame")->ackLevel, Ack::USED) << "same skin set: simply used";
    EXPECT_TRUE(ButtonFor(Equip().ItemButtons(), "body.flameBlue")) << "the main button shows the skin worn";

    // The part already worn only brings up its information.
    Equip().OnTapCloseInfo();
    // Gives the info box time to go away. Otherwise the check that a tap on the worn part brings
    // it up could pass on the box left from the earlier tap.
    Frames(30);
    ButtonFor(Equip().SkinButtons(), "body.flameBlue")->OnTapButton();
    EXPECT_EQ(Equipped("body"), "body.flameBlue");
    EXPECT_TRUE(Equip().IsShowingInfo());

    // Riders swap in their own order, not their numbering.
    const int before = m_game->GetPlayerData().character;
    Equip().OnTapSwapCharacter();
    const int order[] = {0, 5, 2, 1, 4, 3};
    const int at = static_cast<int>(std::find(std::begin(order), std::end(order), before) - std::begin(order));
    // The next place in the list, wrapping at the end. A player with rider 2 is at position 2 and
    // gets order[3], rider 1; one with rider 3 is at position 5, and (5 + 1) % 6 leads back to
    // rider 0.
    const int rider = order[(at + 1) % 6];
    EXPECT_EQ(m_game->GetPlayerData().character, rider);

    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    Equip().OnTapDone();
    ASSERT_TRUE(RunUntil([&] { return !Equip().GetObject().IsActiveSelf() && IdleAtHome() && Settled(); }));
    EXPECT_EQ(Home().SubState(), "home");
    StopGame();

    StartGame();
    ASSERT_TRUE(RunUntil([&] { return StateId() == "home"; }));
    EXPECT_EQ(Equipped("body"), "body.flameBlue");
    EXPECT_EQ(m_game->GetPlayerData().character, rider);
    // Fetched again because the restart built a new game. The part's model may be attached some
    // frames after home is reached, hence the wait for a child before its name is read.
    Game::Mower* mower = m_game->GetMower();
    ASSERT_TRUE(RunUntil([&] { return mower->GetAttachment(Game::Mower::MowerPartId::body)->ChildCount() > 0; }));
    EXPECT_EQ(mower->GetAttachment(Game::Mower::MowerPartId::body)->Child(0).Name(), "body.flameBlue");
}

TEST_F(EquipScreen, EventPartsShowNoDotAndAPartStaysNewUntilItIsWorn) {
    PlayOneLawn();
    Inventory().AwardItem("seat.plaid", 1);
    OpenEquip();
    Equip().OnTapSet(SetIndex("hat"));
    Frames(2);
    // Summer hats are never found by chance, so the hat page gives them no dot at all.
    for (Game::UIEquipButton* b : Showing(Equip().ItemButtons()))
        EXPECT_FALSE(b->IsItem("hat.sunhat") || b->IsItem("hat.beach") || b->IsItem("hat.lemon"));
    // Nor do reward and secret hats that are not owned yet (the critter pages' prizes among them).
    int hats = 0;
    using Distribution = Game::InventoryLawnMower::ItemDistribution;
    for (const auto* part : Inventory().SortedMowerParts()) {
        const Distribution d = Game::InventoryLawnMower::GetDistribution(*part);
        // Event hats stay hidden in any case, reward and secret ones until they are owned. The
        // rest are counted one by one against the visible buttons, which works as long as no two
        // of these hats share a skin set.
        const bool hidden =
            Game::InventoryLawnMower::IsEventDistribution(d) ||
            ((d == Distribution::REWARD || d == Distribution::SECRET) && !Inventory().IsUnlocked(part->ItemId));
        if (Game::InventoryLawnMower::GetSetId(*part) == "hat" && !hidden) ++hats;
    }
    EXPECT_EQ(static_cast<int>(Showing(Equip().ItemButtons()).size()), hats);

    // The bare head is a hat of its own: wearing it takes the cap off.
    Inventory().AwardItem("hat.cap", 1);
    // Leaving the hat page and coming back makes it show the cap, which was awarded while the page
    // was already open.
    Equip().OnTapSet(SetIndex("body"));
    Equip().OnTapSet(SetIndex("hat"));
    Frames(2);
    // The hat's model hangs under this point on the rider. The cap adds one child and "hat.none"
    // adds none, although it counts as the equipped item.
    Engine::Object* head = m_game->GetMower()->GetRider()->GetHatAttachPoint();
    ButtonFor(Equip().ItemButtons(), "hat.cap")->OnTapButton();
    EXPECT_EQ(head->ChildCount(), 1u);
    ButtonFor(Equip().ItemButtons(), "hat.none")->OnTapButton();
    EXPECT_EQ(head->ChildCount(), 0u);
    EXPECT_EQ(Equipped("hat"), "hat.none");

    Equip().OnTapNextSet(false); // wraps round from the first page to the last
    EXPECT_EQ(Equip().SelectedSetIndex(), static_cast<int>(Inventory().SetDefinitions().size()) - 1);
    Equip().OnTapSet(SetIndex("seat"));
    Frames(2);
    Game::UIEquipButton* plaid = ButtonFor(Equip().ItemButtons(), "seat.plaid");
    ASSERT_NE(plaid, nullptr);
    EXPECT_EQ(plaid->CurrentBadge(), Game::UIEquipButton::Badge::NEW);
    // Turning away from the page and back is what marks the part as seen. The button is then
    // looked up again, since the page was filled anew in between.
    Equip().OnTapSet(SetIndex("body"));
    Equip().OnTapSet(SetIndex("seat"));
    Frames(2);
    plaid = ButtonFor(Equip().ItemButtons(), "seat.plaid");
    ASSERT_NE(plaid, nullptr);
    EXPECT_EQ(plaid->CurrentBadge(), Game::UIEquipButton::Badge::NEW) << "seen is still new";
    plaid->OnTapButton();
    Equip().OnTapSet(SetIndex("body"));
    Equip().OnTapSet(SetIndex("seat"));
    Frames(2);
    EXPECT_EQ(ButtonFor(Equip().ItemButtons(), "seat.plaid")->CurrentBadge(), Game::UIEquipButton::Badge::NONE);
}

TEST_F(EquipScreen, APartBoughtOrWonOpensOnItsPageAndIsWornHalfASecondLater) {
    PlayOneLawn();
    Inventory().AwardItem("wheels.chunky", 1);
    Inventory().AwardItem("seat.plaid", 1);
    const auto* wheels = Inventory().GetCatalogItemById("wheels.chunky");
    // Asked for before the screen is open, so the request has to be remembered until the panel
    // shows. The weaker SHOW_SET request for the seat comes second to prove that the later call
    // does not win.
    Equip().SetHighlightedItem(wheels, Game::UIEquip::HighlightItemOptions::SELECT);
    // Merely showing another unseen part's set never overrides a selection.
    Equip().SetHighlightedItem(Inventory().GetCatalogItemById("seat.plaid"),
                               Game::UIEquip::HighlightItemOptions::SHOW_SET);
    EXPECT_EQ(Equip().HighlightItem(), wheels);

    ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && Settled(); }));
    Home().HomeToEquip();
    ASSERT_TRUE(RunUntil([&] { return Equip().GetObject().IsActiveSelf(); }));
    EXPECT_EQ(Equip().SelectedSetIndex(), SetIndex("wheels"));
    EXPECT_EQ(Equipped("wheels"), "wheels.classic");
    EXPECT_EQ(Equip().HighlightItem(), nullptr) << "forgotten once shown";
    // Half a second is about 30 frames at 60 a second. After 20 the classic wheels must still be
    // on, and after 40 the new ones, so the check brackets the delay without depending on the
    // exact frame.
    Frames(20);
    EXPECT_EQ(Equipped("wheels"), "wheels.classic");
    Frames(20);
    EXPECT_EQ(Equipped("wheels"), "wheels.chunky");
    EXPECT_TRUE(ButtonFor(Equip().ItemButtons(), "wheels.chunky")->IsSelected());
}

// The critter booth of the collection pages, in the game's own scene: the critter is posed for the camera on
// the picture-only layer, away from the play area, and sways while it is filmed.
TEST_F(EquipScreen, ACritterIsPosedForItsPictureAndSwaysWhileFilmed) {
    PlayOneLawn();
    const Game::CatalogItemDefinition* butterfly = nullptr;
    for (const auto* item : Inventory().GetCatalogItemsByClass("critter"))
        if (!butterfly && item->ItemId.find("butterfly") != std::string::npos) butterfly = item;
    ASSERT_NE(butterfly, nullptr);
    auto& booth = Game::ItemRenderCamCritter::Create(m_app->GetScene());
    booth.ItemRenderCamBase::Init(128, 256, 20.f); // as the collection pages set it up
    ASSERT_TRUE(booth.StartContinuousRender(butterfly));
    Game::CritterBase* critter = booth.RenderCritter();
    ASSERT_NE(critter, nullptr);
    EXPECT_EQ(critter->GetObject().Layer(), 17);
    EXPECT_FLOAT_EQ(booth.GetObject().Position().z, 20.f);
    EXPECT_TRUE(booth.Cam()->IsEnabled());
    std::vector<float> angles;
    // Samples the tilt once per frame. Any difference between the smallest and the largest angle
    // proves movement, whatever the size or speed of the sway.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        angles.push_back(critter->GetObject().LocalEuler().z);
    }
    EXPECT_NE(*std::min_element(angles.begin(), angles.end()), *std::max_element(angles.begin(), angles.end()));
    // This reference does not keep the critter alive and turns false once it is gone, so it can
    // show that releasing the booth also removed the critter. The plain pointer above must not be
    // used after that.
    Engine::Ref<Game::CritterBase> posed = *critter;
    booth.Release();
    Frames(1);
    EXPECT_FALSE(posed) << "the booth takes its critter with it";
}

} // namespace

TEST_F(EquipScreen, TheHomesEquipButtonHopsWhileAWonPartIsUnseen) {
    PlayOneLawn();
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && Settled(); }));
    Engine::Object* icon = Game::UI::Get()->Home()->GetObject().FindPath("Lower/Equip/Icon");
    ASSERT_NE(icon, nullptr);
    Engine::RectTransform& trans = *Engine::RectTransform::Of(*icon);
    // The resting height, read while nothing is new, so that later heights can be measured as a
    // rise above it.
    const float base = trans.AnchoredPosition().y;
    // Returns the greatest rise above the resting height over the given ticks, starting with the
    // present position. At 60 frames a second 150 ticks are 2.5 seconds, long enough here to catch
    // a hop; under 0.5 counts as still and over 8 as a hop.
    auto highest = [&](int frames) {
        float top = trans.AnchoredPosition().y;
        for (int i = 0; i < frames; ++i) {
            m_app->Tick();
            top = std::max(top, trans.AnchoredPosition().y);
        }
        return top - base;
    };
    ASSERT_FALSE(Inventory().HasUnAckedParts());
    EXPECT_LT(highest(150), 0.5f) << "nothing new: the button stays still";

    Inventory().AwardItem("body.flame", 1);
    EXPECT_GT(highest(150), 8.f) << "a part nobody has looked at yet";

    OpenEquip();
    // Opening the screen is not relied on to show the right page. The body set is chosen
    // explicitly, because looking at the part's own page is what ends its unseen state.
    Equip().OnTapSet(SetIndex("body"));
    Frames(2);
    Home().BackFromEquip();
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && Settled(); }));
    ASSERT_FALSE(Inventory().HasUnAckedParts()) << "the equip screen showed the part";
    highest(60); // a hop already under way lands
    EXPECT_LT(highest(150), 0.5f);
}
