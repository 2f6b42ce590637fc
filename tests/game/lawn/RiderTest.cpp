// The rider: each character's body, face and colours, the hat deciding the hair, hands on the wheel, and looking
// only at targets that are still there.

#include "MowerFixture.h"

namespace MowerTest {
namespace {

using Character = Game::Rider::RiderCharacter;

class RiderTest : public MowerFixture {};

TEST_F(RiderTest, EachCharacterGetsItsBodyFaceAndColours) {
    Mower& m = MakeMower();
    struct Case {
        Character character;
        const char* body;
        const char* hidden;
    };
    for (Case c : {Case{Character::MARV, "marv.body", "maisie.body"}, Case{Character::MAYA, "maisie.body", "marv.body"},
                   Case{Character::MANNY, "marv.body", "maisie.body"}}) {
        m.SetRider(static_cast<int>(c.character));
        Game::Rider* rider = m.GetRider();
        ASSERT_NE(rider, nullptr);
        Object& o = rider->GetObject();
        EXPECT_TRUE(o.FindDescendant(c.body)->IsActiveSelf());
        EXPECT_FALSE(o.FindDescendant(c.hidden)->IsActiveSelf());
        Object* face = rider->ActiveFace()->m_parent.Get();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->Name(), Game::Rider::CharacterName(c.character));
        EXPECT_TRUE(face->IsActiveSelf());
        int activeFaces = 0;
        for (const char* n : {"marv", "maisie", "mike", "maya", "manny", "maria"})
            activeFaces += o.FindDescendant(n)->IsActiveSelf();
        EXPECT_EQ(activeFaces, 1);
        // The hat keeps its own colours.
        for (auto* model : o.GetComponentsInChildren<Game::MowerPartModel>(true))
            if (model->ModelPath().rfind("Rider/", 0) == 0) {
                EXPECT_EQ(model->PalettePath(), Game::Rider::MaterialPath(c.character)) << model->ModelPath();
            }
    }
}

TEST_F(RiderTest, TheCapHidesTheQuiffButNotTheBeard) {
    Mower& m = MakeMower(static_cast<int>(Character::MARV));
    Object* face = m.GetRider()->ActiveFace()->m_parent.Get();
    EXPECT_FALSE(face->FindChild("hairtop")->IsActiveSelf());
    EXPECT_FALSE(face->FindChild("hairmain")->IsActiveSelf());
    EXPECT_TRUE(face->FindChild("beard")->IsActiveSelf());
    EXPECT_TRUE(face->FindChild("head")->IsActiveSelf());
    // Without a hat component everything a bare head shows stays: the default parts.
    m.GetRider()->ActiveFace()->SetActiveParts(Game::Rider::Face::All);
    EXPECT_TRUE(face->FindChild("hairmain")->IsActiveSelf());
    EXPECT_FALSE(face->FindChild("hairsides")->IsActiveSelf());
}

TEST_F(RiderTest, HandsHoldTheWheel) {
    Mower& m = MowingNorth();
    Frames(3);
    Game::Rider* rider = m.GetRider();
    for (int side = 0; side < 2; ++side) {
        Vec3 grip = m.GetSteeringOffset(side == 0 ? Mower::SteeringSide::LEFT : Mower::SteeringSide::RIGHT)->Position();
        EXPECT_LT(glm::distance(rider->HandTarget(side), grip), 1e-4f);
        EXPECT_LT(glm::distance(rider->HandPosition(side), grip), 0.03f) << "side " << side;
    }
    // A new steering wheel: the hands let go and take hold of the new one.
    m.SetMowerPart(Mower::MowerPartId::steering, "Steering/Classic/steering.classic", false);
    Frames(1);
    Vec3 grip = m.GetSteeringOffset(Mower::SteeringSide::LEFT)->Position();
    EXPECT_LT(glm::distance(rider->HandPosition(0), grip), 0.03f);
}

TEST_F(RiderTest, LooksOnlyAtTargetsThatAreStillThere) {
    Mower& m = MowingNorth();
    Game::Rider* rider = m.GetRider();
    Object& critter = m_scene.CreateObject("critter");
    critter.SetPosition({1.5f, 3.f, -0.2f});
    rider->SetLookAtTarget(&critter, true);
    Frames(10);
    EXPECT_EQ(rider->LookTarget(), &critter);
    EXPECT_LT(rider->HeadTurn().x, -5.f) << "the head turns toward the critter on the right";

    // Cleared away: it counts as nothing, so an unforced look is taken at once.
    critter.SetActive(false);
    EXPECT_EQ(rider->LookTarget(), nullptr);
    Object& other = m_scene.CreateObject("other");
    other.SetPosition({-1.f, 3.f, -0.2f});
    rider->SetLookAtTarget(&other, false);
    EXPECT_EQ(rider->LookTarget(), &other);
    other.Destroy();
    Frames(1);
    EXPECT_EQ(rider->LookTarget(), nullptr);
    // With nothing to look at the head comes back to the front (well before the next glance may be drawn).
    float before = std::fabs(rider->HeadTurn().x);
    Frames(10);
    EXPECT_LT(std::fabs(rider->HeadTurn().x), std::max(before - 20.f, 0.5f));
}

TEST_F(RiderTest, NoRiderIsNoTrouble) {
    Mower& m = MakeMower(-1);
    m.SetRider(static_cast<int>(Character::NONE));
    m.InitSession();
    m.StartMower();
    m.SetControlState(Mower::ControlStateType::PLAYER_CONTROL);
    m.PauseMowing(true);
    m.PauseMowing(false);
    m.SetLookAtTarget(&m.GetObject(), true);
    Frames(10);
    EXPECT_EQ(m.GetRider(), nullptr);
}

} // namespace
} // namespace MowerTest
