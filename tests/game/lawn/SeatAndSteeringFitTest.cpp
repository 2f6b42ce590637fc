// Every seat and steering of the catalogue fitted on the mower under both rider bodies: the rider sits on the
// seat (neither hovering over it nor sunk through it), and both hands reach the steering's grips.

#include "MowerFixture.h"
#include "engine/model/Model.h"
#include "engine/model/ModelLoader.h"

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace MowerTest {
namespace {

using Character = Game::Rider::RiderCharacter;

// The part templates the shipped catalogue names for one slot ("Seat", "Steering").
std::vector<std::string> CataloguePaths(const std::string& folder) {
    std::ifstream in(TestEnv::SourceDir() / "content/settings/inventory.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    std::vector<std::string> out;
    const std::regex path("\"path\": \"(" + folder + "/[^\"]+)\"");
    for (auto it = std::sregex_iterator(all.begin(), all.end(), path); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

// Heights are measured up from the mower's floor: the world's up is -z.
constexpr float UP = -1.f;
// Where the rider's weight rests: behind the knees, along the middle of the seat.
constexpr float HIPS_X[] = {-0.3f, -0.22f, -0.14f};
constexpr float HIPS_Y[] = {-0.08f, 0.f, 0.08f};
// Above this nothing counts as the seat's top under the rider (backs, armrests and lips stand higher).
constexpr float SEAT_SURFACE_MAX_HEIGHT = 0.75f;
// A cushion may give a little under the rider; a gap shows daylight.
constexpr float MAX_SINK = 0.045f, MAX_GAP = 0.01f;
constexpr float GRIP_REACH = 0.03f;

class SeatAndSteeringFitTest : public MowerFixture {
protected:
    // The model as it stands on the mower, in the mower's own space.
    Engine::MeshData MeshOnMower(const Object& holder, const std::string& modelPath) {
        Engine::MeshData mesh = m_models.Load(modelPath).Merged();
        for (Vec3& p : mesh.positions)
            p = m_mower->GetObject().InverseTransformPoint(holder.TransformPoint(p));
        return mesh;
    }
    // Where a plumb line through (x, y) meets the mesh: its highest surface below the cap, or its lowest one.
    static std::optional<float> HeightAt(const Engine::MeshData& mesh, float x, float y, bool highest, float cap) {
        std::optional<float> best;
        for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const Vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                       c = mesh.positions[mesh.indices[t + 2]];
            const float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
            if (std::fabs(d) < 1e-9f) continue;
            const float u = ((b.y - c.y) * (x - c.x) + (c.x - b.x) * (y - c.y)) / d;
            const float v = ((c.y - a.y) * (x - c.x) + (a.x - c.x) * (y - c.y)) / d;
            if (u < 0.f || v < 0.f || u + v > 1.f) continue;
            const float h = UP * (u * a.z + v * b.z + (1.f - u - v) * c.z);
            if (h > cap) continue;
            if (!best || (highest ? h > *best : h < *best)) best = h;
        }
        return best;
    }
    // Over the patch the rider's weight rests on: the seat's highest top, or the rider's lowest underside.
    static float AcrossHips(const Engine::MeshData& mesh, bool highest, float cap) {
        float result = highest ? -1e9f : 1e9f;
        for (float x : HIPS_X)
            for (float y : HIPS_Y)
                if (auto h = HeightAt(mesh, x, y, highest, cap))
                    result = highest ? std::max(result, *h) : std::min(result, *h);
        return result;
    }
    Object& Fitted(Mower::MowerPartId part) {
        Object* attach = m_mower->GetAttachment(part);
        EXPECT_NE(attach, nullptr);
        EXPECT_EQ(attach->ChildCount(), 1u);
        return attach->Child(0);
    }

    Engine::ModelLoader m_models = Engine::ModelLoader::FromFolder(TestEnv::SourceDir() / "content");
};

TEST_F(SeatAndSteeringFitTest, EveryRiderSitsOnEverySeat) {
    const std::vector<std::string> seats = CataloguePaths("Seat");
    ASSERT_GE(seats.size(), 8u);
    for (Character character : {Character::MARV, Character::MAISIE}) {
        Mower& m = MakeMower(static_cast<int>(character));
        Frames(1);
        Game::Rider* rider = m.GetRider();
        ASSERT_NE(rider, nullptr);
        const char* bodyName = character == Character::MARV ? "marv.body" : "maisie.body";
        Object* body = rider->GetObject().FindDescendant(bodyName);
        ASSERT_NE(body, nullptr);
        const auto* bodyModel = body->GetComponent<Game::MowerPartModel>();
        ASSERT_NE(bodyModel, nullptr);
        const float riderBottom = AcrossHips(MeshOnMower(*body, bodyModel->ModelPath()), false, 1e9f);
        ASSERT_LT(riderBottom, 1.f) << "the rider has no underside over the seat";
        for (const std::string& seat : seats) {
            SCOPED_TRACE(seat + " under " + bodyName);
            m.SetMowerPart(Mower::MowerPartId::seat, seat, false);
            Object& fitted = Fitted(Mower::MowerPartId::seat);
            const auto* model = fitted.GetComponent<Game::MowerPartModel>();
            ASSERT_NE(model, nullptr);
            const float seatTop = AcrossHips(MeshOnMower(fitted, model->ModelPath()), true, SEAT_SURFACE_MAX_HEIGHT);
            EXPECT_GE(seatTop, riderBottom - MAX_GAP) << "the rider hovers over the seat";
            EXPECT_LE(seatTop, riderBottom + MAX_SINK) << "the rider sinks into the seat";
        }
        m.GetObject().Destroy();
        Frames(1);
    }
}

TEST_F(SeatAndSteeringFitTest, BothHandsHoldEverySteering) {
    const std::vector<std::string> steerings = CataloguePaths("Steering");
    ASSERT_GE(steerings.size(), 8u);
    for (Character character : {Character::MARV, Character::MAISIE}) {
        Mower& m = MowingNorth();
        m.SetRider(static_cast<int>(character));
        Frames(2);
        Game::Rider* rider = m.GetRider();
        ASSERT_NE(rider, nullptr);
        for (const std::string& steering : steerings) {
            SCOPED_TRACE(steering + " held by " + Game::Rider::CharacterName(character));
            m.SetMowerPart(Mower::MowerPartId::steering, steering, false);
            Frames(3);
            for (int side = 0; side < 2; ++side) {
                Object* grip = m.GetSteeringOffset(side == 0 ? Mower::SteeringSide::LEFT : Mower::SteeringSide::RIGHT);
                ASSERT_NE(grip, nullptr) << "side " << side << " has no grip";
                EXPECT_LT(glm::distance(rider->HandPosition(side), grip->Position()), GRIP_REACH)
                    << "side " << side << " falls short of its grip";
            }
        }
        m.GetObject().Destroy();
        Frames(1);
    }
}

} // namespace
} // namespace MowerTest
