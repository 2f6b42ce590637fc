// Any part fits any other: every body of the catalogue is fitted against every cutter, set of wheels, seat and
// steering, and the two rider bodies, and the fitted meshes are measured in the mower's own space (x ahead, y to
// the left, up from the lawn). A part fits when it stands on what carries it: wheels on the lawn, the body on its
// wheels, the cutter tucked under the body, the seat's foot and the steering column's foot on the body, the rider
// on the cushion and the hands on the grips.

#include "MowerFixture.h"

#include "engine/render/Mesh.h"
#include "framework/TempStore.h"
#include "framework/core/GameSave.h"
#include "game/economy/InventoryLawnMower.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace MowerTest {
namespace {

using Game::CatalogItemDefinition;
using Game::InventoryLawnMower;
using Part = Mower::MowerPartId;

/// How far a foot may stand off the surface that carries it, or sink into it, before it looks wrong at the
/// equip screen's size.
constexpr float GROUND_TOLERANCE = 0.02f;
constexpr float FOOT_GAP = 0.03f;
constexpr float SEAT_SINK = 0.1f;
constexpr float HAND_REACH = 0.03f;
/// Vertices this close to a part's lowest point make up its foot.
constexpr float FOOT_BAND = 0.015f;

struct Triangle {
    Vec3 a, b, c;
};

/// A fitted part's surface, in the mower's space with z up.
struct Surface {
    std::vector<Triangle> triangles;
    float minUp = std::numeric_limits<float>::max();
    float maxUp = std::numeric_limits<float>::lowest();
    Vec2 minXY{std::numeric_limits<float>::max()};
    Vec2 maxXY{std::numeric_limits<float>::lowest()};

    bool Empty() const { return triangles.empty(); }

    /// The lowest and highest points of the surface straight over or under (x, y), or nothing when it has none.
    std::optional<Vec2> HeightsAt(Vec2 p) const {
        std::optional<Vec2> out;
        for (const Triangle& t : triangles) {
            Vec2 a(t.a), b(t.b), c(t.c);
            float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
            if (std::abs(d) < 1e-9f) continue;
            float u = ((b.y - c.y) * (p.x - c.x) + (c.x - b.x) * (p.y - c.y)) / d;
            float v = ((c.y - a.y) * (p.x - c.x) + (a.x - c.x) * (p.y - c.y)) / d;
            float w = 1.f - u - v;
            if (u < -1e-5f || v < -1e-5f || w < -1e-5f) continue;
            float z = u * t.a.z + v * t.b.z + w * t.c.z;
            out = out ? Vec2(std::min(out->x, z), std::max(out->y, z)) : Vec2(z, z);
        }
        return out;
    }
};

class MowerFitTest : public MowerFixture {
protected:
    void SetUp() override {
        MowerFixture::SetUp();
        std::string error;
        ASSERT_TRUE(Resources::Shared().LoadRecord("inventory", m_inventory, &error)) << error;
        m_save.Bind(&m_store.Store());
        m_inventory.Init(&m_save);
    }

    /// Every distinct model path the catalogue holds for a slot.
    std::vector<std::string> Paths(const char* slot) const {
        std::vector<std::string> paths;
        for (const CatalogItemDefinition* item : m_inventory.SortedMowerParts()) {
            const auto* data = item->GetCustomData();
            if (data && data->m_partId == slot && !item->path.empty() &&
                std::find(paths.begin(), paths.end(), item->path) == paths.end())
                paths.push_back(item->path);
        }
        return paths;
    }

    Surface Measure(const Object& part) const {
        Surface s;
        Mat4 toMower = m_mower->GetObject().WorldToLocal();
        for (MeshRenderer* r : part.GetComponentsInChildren<MeshRenderer>()) {
            if (!r->SharedMesh()) continue;
            const Mesh& mesh = *r->SharedMesh();
            Mat4 m = toMower * r->GetObject().LocalToWorld();
            std::vector<Vec3> points;
            points.reserve(mesh.Positions().size());
            for (Vec3 p : mesh.Positions()) {
                Vec3 q = Vec3(m * Vec4(p, 1.f));
                points.emplace_back(q.x, q.y, -q.z);
                s.minUp = std::min(s.minUp, -q.z);
                s.maxUp = std::max(s.maxUp, -q.z);
                s.minXY = glm::min(s.minXY, Vec2(q));
                s.maxXY = glm::max(s.maxXY, Vec2(q));
            }
            const auto& index = mesh.Indices();
            for (size_t i = 0; i + 2 < index.size(); i += 3)
                s.triangles.push_back({points[index[i]], points[index[i + 1]], points[index[i + 2]]});
        }
        return s;
    }

    Surface Fitted(Part part) const { return Measure(m_mower->GetAttachment(part)->Child(0)); }

    /// The four wheel copies: the two front ones in their steering holders, then the two at the back.
    std::vector<Surface> Wheels() const {
        std::vector<Surface> out;
        for (Object* holder : m_mower->GetAttachment(Part::wheels)->Children())
            out.push_back(Measure(*holder));
        for (Object* copy : m_mower->GetObject().FindChild("attach_wheelsRear")->Children())
            out.push_back(Measure(*copy));
        return out;
    }

    /// The middle of a part's lowest points: where it stands.
    static Vec2 Foot(const Surface& s) {
        Vec2 sum(0.f);
        int n = 0;
        for (const Triangle& t : s.triangles)
            for (Vec3 p : {t.a, t.b, t.c})
                if (p.z < s.minUp + FOOT_BAND) {
                    sum += Vec2(p);
                    ++n;
                }
        return sum / static_cast<float>(std::max(n, 1));
    }

    /// A part standing on the body: the body's top under its foot reaches the foot and, when the part may not
    /// sink (a seat), stays below the foot's top.
    static void ExpectStandsOn(const Surface& body, const Surface& part, float sink, const std::string& what) {
        Vec2 foot = Foot(part);
        auto under = body.HeightsAt(foot);
        ASSERT_TRUE(under) << what << " stands over nothing at " << foot.x << ", " << foot.y;
        EXPECT_GE(under->y, part.minUp - FOOT_GAP) << what << " floats above the body";
        EXPECT_LE(under->y, part.minUp + sink) << what << " sinks into the body";
    }

    void Fit(Part part, const std::string& path) { m_mower->SetMowerPart(part, path, false); }

    InventoryLawnMower m_inventory;
    TempStore m_store;
    Tarn::GameSave m_save;
};

TEST_F(MowerFitTest, EveryBodyCarriesEveryOtherPart) {
    Mower& m = MakeMower();
    const std::vector<std::string> bodies = Paths("body"), cutters = Paths("cutter"), wheels = Paths("wheels"),
                                   seats = Paths("seat"), steerings = Paths("steering");
    ASSERT_GE(bodies.size(), 8u);
    ASSERT_GE(cutters.size(), 8u);
    ASSERT_GE(wheels.size(), 8u);
    for (const std::string& bodyPath : bodies) {
        Fit(Part::body, bodyPath);
        const Surface body = Fitted(Part::body);
        ASSERT_FALSE(body.Empty()) << bodyPath;

        for (const std::string& path : wheels) {
            Fit(Part::wheels, path);
            const std::string what = bodyPath + " on " + path;
            std::vector<Surface> four = Wheels();
            ASSERT_EQ(four.size(), 4u) << what;
            float top = 0.f;
            for (const Surface& w : four) {
                EXPECT_NEAR(w.minUp, 0.f, GROUND_TOLERANCE) << what << ": a wheel is off the lawn or sunk into it";
                top = std::max(top, w.maxUp);
            }
            // Left and right copies mirror each other about the middle.
            EXPECT_NEAR(four[0].minXY.y + four[1].maxXY.y, 0.f, 0.01f) << what;
            EXPECT_NEAR(four[2].minXY.y + four[3].maxXY.y, 0.f, 0.01f) << what;
            EXPECT_LT(body.minUp, top) << what << ": the body floats above its wheels";
        }
        Fit(Part::wheels, "");

        for (const std::string& path : cutters) {
            Fit(Part::cutter, path);
            const std::string what = bodyPath + " over " + path;
            const Surface cutter = Fitted(Part::cutter);
            EXPECT_GE(cutter.minUp, 0.f) << what << ": the cutter digs into the lawn";
            Vec2 middle = (cutter.minXY + cutter.maxXY) * 0.5f;
            auto over = body.HeightsAt(middle);
            ASSERT_TRUE(over) << what << ": nothing covers the cutter";
            EXPECT_LE(cutter.maxUp, over->x + GROUND_TOLERANCE) << what << ": the cutter pokes up through the body";
            EXPECT_GT(middle.x, m.RearWheelPosition().x) << what;
            EXPECT_LT(middle.x, m.FrontWheelPosition().x) << what;
        }
        Fit(Part::cutter, "");

        for (const std::string& path : seats) {
            Fit(Part::seat, path);
            ExpectStandsOn(body, Fitted(Part::seat), SEAT_SINK, bodyPath + " under " + path);
        }
        Fit(Part::seat, "");

        for (const std::string& path : steerings) {
            Fit(Part::steering, path);
            const std::string what = bodyPath + " under " + path;
            const Surface steering = Fitted(Part::steering);
            // A column may rise out of deep inside a bonnet; its grips must clear it.
            ExpectStandsOn(body, steering, std::numeric_limits<float>::max(), what);
            for (auto side : {Mower::SteeringSide::LEFT, Mower::SteeringSide::RIGHT}) {
                Object* grip = m.GetSteeringOffset(side);
                ASSERT_NE(grip, nullptr) << what;
                Vec3 g = m.GetObject().InverseTransformPoint(grip->Position());
                auto under = body.HeightsAt(Vec2(g));
                if (under) {
                    EXPECT_LT(under->y, -g.z) << what << ": a grip is inside the body";
                }
            }
        }
        Fit(Part::steering, "");
    }
}

TEST_F(MowerFitTest, EveryRiderSitsOnEverySeatAndHoldsEverySteering) {
    using Character = Game::Rider::RiderCharacter;
    const std::vector<std::string> seats = Paths("seat"), steerings = Paths("steering");
    Mower& m = MowingNorth();
    for (Character character : {Character::MARV, Character::MAYA}) {
        m.SetRider(static_cast<int>(character));
        Game::Rider* rider = m.GetRider();
        ASSERT_NE(rider, nullptr);
        const std::string who = Game::Rider::CharacterName(character);
        Vec3 attach = m.GetObject().InverseTransformPoint(m.GetRiderAttachBody()->Position());
        Vec2 hips(attach);
        auto riderBottom = Measure(rider->GetObject()).HeightsAt(hips);
        ASSERT_TRUE(riderBottom) << who;
        for (const std::string& path : seats) {
            Fit(Part::seat, path);
            auto cushion = Fitted(Part::seat).HeightsAt(hips);
            ASSERT_TRUE(cushion) << who << " sits beside " << path;
            EXPECT_NEAR(cushion->y, riderBottom->x, FOOT_GAP) << who << " on " << path;
        }
        for (const std::string& path : steerings) {
            Fit(Part::steering, path);
            Frames(2);
            for (int side = 0; side < 2; ++side) {
                Object* grip = m.GetSteeringOffset(side == 0 ? Mower::SteeringSide::LEFT : Mower::SteeringSide::RIGHT);
                ASSERT_NE(grip, nullptr) << path;
                EXPECT_LT(glm::distance(rider->HandPosition(side), grip->Position()), HAND_REACH)
                    << who << " cannot reach " << path << " on side " << side;
            }
        }
    }
}

} // namespace
} // namespace MowerTest
