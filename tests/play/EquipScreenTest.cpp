// The equip screen in the real game: pages of part sets with a button per skin set (dots for parts still to
// find, none for event parts), "new" badges until a part is equipped, equipping a part and one of its skins,
// tapping the part already worn, the rider swap order, and all of it kept when the game starts again.

#include "GamePlayFixture.h"

#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OwnedItem.h"
#include "game/screens/equip/UIEquip.h"
#include "game/screens/equip/UIEquipButton.h"
#include "game/screens/equip/UIEquipInfoBox.h"

#include <algorithm>
#include <vector>

namespace {

using Ack = Game::OwnedItem::AcknowledgeLevel;

class EquipScreen : public PlayTest::GamePlay {
protected:
    EquipScreen() : GamePlay("equip") {}

    Game::UIEquip& Equip() const { return *Game::UI::Get()->EquipPanel(); }
    Game::GameStateHome& Home() const { return *Game::Game::State()->GetCurrentState<Game::GameStateHome>(); }
    Game::InventoryLawnMower& Inventory() const { return *Game::Game::Inventory(); }
    bool Settled() const { return !Game::UI::Get()->IsTransitioning(); }

    void OpenEquip() {
        ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && Settled(); }));
        Home().HomeToEquip();
        ASSERT_TRUE(RunUntil([&] { return Equip().GetObject().IsActiveSelf() && Settled(); }));
    }
    static std::vector<Game::UIEquipButton*> Showing(const std::vector<Engine::Ref<Game::UIEquipButton>>& row) {
        std::vector<Game::UIEquipButton*> out;
        for (const auto& b : row)
            if (b && b->IsShowing()) out.push_back(b.Get());
        return out;
    }
    Game::UIEquipButton* ButtonFor(const std::vector<Engine::Ref<Game::UIEquipButton>>& row, const std::string& id) {
        for (Game::UIEquipButton* b : Showing(row))
            if (b->IsItem(id)) return b;
        return nullptr;
    }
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
    Frames(30);
    ButtonFor(Equip().SkinButtons(), "body.flameBlue")->OnTapButton();
    EXPECT_EQ(Equipped("body"), "body.flameBlue");
    EXPECT_TRUE(Equip().IsShowingInfo());

    // Riders swap in their own order, not their numbering.
    const int before = m_game->GetPlayerData().character;
    Equip().OnTapSwapCharacter();
    const int order[] = {0, 5, 2, 1, 4, 3};
    const int at = static_cast<int>(std::find(std::begin(order), std::end(order), before) - std::begin(order));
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
    int hats = 0;
    for (const auto* part : Inventory().SortedMowerParts())
        if (Game::InventoryLawnMower::GetSetId(*part) == "hat" &&
            !Game::InventoryLawnMower::IsEventDistribution(Game::InventoryLawnMower::GetDistribution(*part)))
            ++hats;
    EXPECT_EQ(static_cast<int>(Showing(Equip().ItemButtons()).size()), hats);

    Equip().OnTapNextSet(false); // wraps round from the first page to the last
    EXPECT_EQ(Equip().SelectedSetIndex(), static_cast<int>(Inventory().SetDefinitions().size()) - 1);
    Equip().OnTapSet(SetIndex("seat"));
    Frames(2);
    Game::UIEquipButton* plaid = ButtonFor(Equip().ItemButtons(), "seat.plaid");
    ASSERT_NE(plaid, nullptr);
    EXPECT_EQ(plaid->CurrentBadge(), Game::UIEquipButton::Badge::NEW);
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

} // namespace
