// Parts: ids to folders, fitting each slot from its template, the wheels copied four times, a body's wheel
// offsets surviving the other parts, content errors, and the render-only mower.

#include "MowerFixture.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace MowerTest {
namespace {

class MowerPartsTest : public MowerFixture {
protected:
    void SetUp() override {
        MowerFixture::SetUp();
        // A body that sets its wheels wider and further back, in a content root of its own.
        m_root = std::filesystem::temp_directory_path() / ("mower-parts-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_root / "parts/Body/Wide");
        std::ofstream(m_root / "parts/Body/Wide/body.wide.json")
            << R"({"name": "body.wide", "components": [{"type": "MowerPartModel", "m_model": "Body/Classic/body.classic"},
                  {"type": "MowerPartBody", "m_frontWheelOffset": [0.1, 0, 0], "m_rearWheelOffset": [-0.2, 0, 0]}]})";
        Resources::Shared().AddContentDirectory(m_root);
    }
    void TearDown() override {
        MowerFixture::TearDown();
        std::filesystem::remove_all(m_root);
    }
    std::filesystem::path m_root;
};

TEST_F(MowerPartsTest, ItemIdsNameTheirFolders) {
    EXPECT_EQ(Mower::GetMowerPartDir("body.classic"), "Body/Classic");
    EXPECT_EQ(Mower::GetMowerPartDir("hat.topHat"), "Hat/Tophat");
    EXPECT_EQ(Mower::GetMowerPartPathRender(Mower::MowerPartId::body), "Body/Render/body.render");
    for (const char* bad : {"body", "body.classic.gold", ".classic", "body."})
        EXPECT_THROW(Mower::GetMowerPartDir(bad), std::invalid_argument) << bad;
}

TEST_F(MowerPartsTest, EverySlotIsFittedAndTheWheelsAreFourCopies) {
    Mower& m = MakeMower();
    for (auto part :
         {Mower::MowerPartId::body, Mower::MowerPartId::cutter, Mower::MowerPartId::seat, Mower::MowerPartId::steering})
        EXPECT_EQ(m.GetAttachment(part)->ChildCount(), 1u) << Mower::PartName(part);
    EXPECT_FLOAT_EQ(m.CutterSpeedMult(), 1.f);
    EXPECT_NE(m.GetSteeringOffset(Mower::SteeringSide::LEFT), nullptr);
    EXPECT_NE(m.GetSteeringOffset(Mower::SteeringSide::RIGHT), nullptr);
    // Two front copies in their steering holders, two at the rear; the second of each pair is turned round.
    Object* wheels = m.GetAttachment(Mower::MowerPartId::wheels);
    ASSERT_EQ(wheels->ChildCount(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        Object& holder = wheels->Child(i);
        ASSERT_EQ(holder.ChildCount(), 1u);
        EXPECT_NEAR(holder.Child(0).LocalEuler().z, i == 0 ? 0.f : 180.f, 0.01f);
        // The copy cancels its holder's side offset, so every wheel turns about a pivot at its own side.
        EXPECT_NEAR(holder.LocalPosition().y + holder.Child(0).LocalPosition().y, 0.f, 1e-5f);
    }
    // The hat sits on the rider's head, not on the mower.
    Game::Rider* rider = m.GetRider();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->GetHatAttachPoint()->ChildCount(), 1u);
    EXPECT_EQ(m.GetAttachment(Mower::MowerPartId::hat), nullptr);
}

TEST_F(MowerPartsTest, OnlyABodyMovesTheWheels) {
    Mower& m = MakeMower();
    Vec3 front = m.FrontWheelPosition(), rear = m.RearWheelPosition();
    m.SetMowerPart(Mower::MowerPartId::body, "Body/Wide/body.wide", false);
    EXPECT_NEAR(m.FrontWheelPosition().x, front.x + 0.1f, 1e-5f);
    EXPECT_NEAR(m.RearWheelPosition().x, rear.x - 0.2f, 1e-5f);
    // Fitting any other part keeps the body's wheels where the body put them.
    m.SetMowerPart(Mower::MowerPartId::seat, "Seat/Classic/seat.classic", true);
    m.SetMowerPart(Mower::MowerPartId::cutter, "Cutter/Classic/cutter.classic", true);
    m.SetMowerPart(Mower::MowerPartId::wheels, "", false);
    EXPECT_NEAR(m.FrontWheelPosition().x, front.x + 0.1f, 1e-5f);
    EXPECT_NEAR(m.RearWheelPosition().x, rear.x - 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(m.CutterSpeed(), Mower::CUTTER_EQUIP_SPIN) << "a cutter fitted with a flourish spins up fast";
    m.SetMowerPart(Mower::MowerPartId::body, "Body/Classic/body.classic", false);
    EXPECT_NEAR(m.FrontWheelPosition().x, front.x, 1e-5f);
    EXPECT_NEAR(m.RearWheelPosition().x, rear.x, 1e-5f);
}

TEST_F(MowerPartsTest, MissingPartsAreContentErrorsExceptHatsAndPictures) {
    Mower& m = MakeMower();
    EXPECT_THROW(m.SetMowerPart(Mower::MowerPartId::seat, "Seat/Nope/seat.nope", false), std::runtime_error);
    EXPECT_THROW(m.SetMowerPart(static_cast<Mower::MowerPartId>(6), "Seat/Classic/seat.classic", false),
                 std::invalid_argument);
    EXPECT_NO_THROW(m.SetMowerPart(Mower::MowerPartId::hat, "Hat/Nope/hat.nope", false));
    EXPECT_NO_THROW(m.SetMowerPart(Mower::MowerPartId::seat, "Seat/Nope/seat.render", false));
    // Without a rider a hat has nowhere to go; the next rider wears it.
    m.SetRider(static_cast<int>(Game::Rider::RiderCharacter::NONE));
    EXPECT_EQ(m.GetRider(), nullptr);
    EXPECT_NO_THROW(m.SetMowerPart(Mower::MowerPartId::hat, "Hat/Cap/hat.cap", true));
    m.SetRider(static_cast<int>(Game::Rider::RiderCharacter::MAYA));
    ASSERT_NE(m.GetRider(), nullptr);
    EXPECT_EQ(m.GetRider()->GetHatAttachPoint()->ChildCount(), 1u);
}

TEST_F(MowerPartsTest, ARenderOnlyMowerWearsTheGreyPartsAndNoHat) {
    Object* o = Templates::Shared().Instantiate(m_scene, "Mower/mower");
    Mower& m = *o->GetComponent<Mower>();
    m.InitForRender();
    EXPECT_EQ(m.GetSpecialMode(), Mower::SpecialMode::RENDER_ONLY);
    auto* model = m.GetAttachment(Mower::MowerPartId::body)->Child(0).GetComponent<Game::MowerPartModel>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->PalettePath(), "Render/grey");
    EXPECT_EQ(m.GetRider(), nullptr);
    EXPECT_EQ(m.GetAttachment(Mower::MowerPartId::cutter)->Child(0).Layer(), 17);
}

} // namespace
} // namespace MowerTest
