// The mower's pet: equipped in the collection, it is made with the mower, follows it, comes back after the game
// is started again, and lives through lawn after lawn (the world moves under it, yards are built and despawned).
// One pet of each species class.

#include "GamePlayFixture.h"

#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OwnedItem.h"

#include <glm/geometric.hpp>

namespace {

constexpr int LAWNS = 5;
/// A following pet keeps within this of the mower (the followers' far distance, with room for a bird's flight).
constexpr float NEAR_MOWER = 9.f;

class PetPlay : public PlayTest::GamePlay, public ::testing::WithParamInterface<const char*> {
protected:
    PetPlay() : GamePlay(std::string("pet-") + GetParam()) {}

    Game::CritterBase* Pet() const { return m_game->GetMower()->GetCritterFollowing(); }
    float DistanceToMower() const {
        const Engine::Vec3 pet = Pet()->GetObject().Position();
        return glm::length(Engine::Vec2(pet) - m_game->GetMower()->Pos());
    }
};

} // namespace

// The pet is the player's first critter, so the relaunch's home points at the collection first: the guide's
// answer taps the one button it leaves in reach.
TEST_P(PetPlay, AnEquippedPetFollowsTheMowerThroughARestartAndLawnChanges) {
    const std::string id = GetParam();
    // Past the first game's guided yard, at home before a yard of the street.
    PlayOneLawn();
    EXPECT_EQ(Pet(), nullptr) << "no pet until one is equipped";
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    Game::OwnedItem* owned = inventory.AwardItem(id, 1);
    ASSERT_NE(owned, nullptr);
    owned->Acknowledge(Game::OwnedItem::AcknowledgeLevel::EQUIPPED);
    inventory.Save();
    m_game->GetMower()->SetActiveCritter(inventory.GetCatalogItemById(id));
    ASSERT_NE(Pet(), nullptr);
    m_game->SaveGame(true);
    StopGame();

    StartGame();
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && !Game::UI::Get()->IsTransitioning(); }))
        << "the relaunch never came to rest at home";
    ASSERT_NE(Pet(), nullptr) << "the pet comes back with the mower";
    EXPECT_EQ(Pet()->GetObject().Name(), id);
    EXPECT_EQ(Pet()->State(), Game::CritterBase::CritterState::ACTIVE);
    EXPECT_EQ(Pet()->Selector(), nullptr) << "a pet never gets a marker";
    Engine::Ref<Game::CritterBase> pet = *Pet();
    for (int lawn = 0; lawn < LAWNS; ++lawn) {
        SCOPED_TRACE(lawn);
        PlayOneLawn();
        ASSERT_TRUE(pet) << "the pet went with a yard";
        EXPECT_EQ(Pet(), pet.Get());
        EXPECT_LT(DistanceToMower(), NEAR_MOWER) << "the pet was left behind";
    }
    // Saved data from another device, where no critter is equipped, replaces the inventory: the pet goes.
    Game::OwnedItem* equipped = Game::Game::Inventory()->GetOwnedItem(id);
    ASSERT_NE(equipped, nullptr);
    equipped->ackLevel = Game::OwnedItem::AcknowledgeLevel::USED;
    m_game->GetMower()->InitEquippedItems();
    EXPECT_EQ(Pet(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return !pet; })) << "the old pet stayed in the yard";
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

// One critter of each species class: flutterer, crawler, hopper, bird, cat, dog, poultry, livestock, horse.
INSTANTIATE_TEST_SUITE_P(EachClass, PetPlay,
                         ::testing::Values("butterfly", "ladybird", "frog", "robin", "cat", "dog", "hen", "cow",
                                           "horse"));
