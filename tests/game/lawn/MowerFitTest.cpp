// Any part fits any other: every body of the catalogue is fitted against every cutter, set of wheels, seat and
// steering, and the two rider bodies, and the fitted meshes are measured in the mower's own space (x ahead, y to
// the left, up from the lawn). A part fits when it stands on what carries it: wheels on the lawn, the body on its
// wheels, the cutter tucked under the body, the seat's foot and the steering column's foot on the body, the boost's
// flames at the mouth of the body's pipe, the rider on the cushion and the hands on the grips.

#include "MowerFixture.h"

#include "engine/render/Mesh.h"
#include "framework/TempStore.h"
#include "framework/core/GameSave.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/lawn/NosFlames.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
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
/// The boost's flames start at most this far from the body, at the mouth of its pipe.
constexpr float BOOST_REACH = 0.08f;
/// Vertices this close to a part's lowest point make up its foot.
constexpr float FOOT_BAND = 0.015f;

using Problems = std::vector<std::string>;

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

    /// A part standing on the body: the body's top under its foot reaches the foot and stays below the foot's top
    /// by no more than the part may sink.
    static void StandsOn(const Surface& body, const Surface& part, float sink, const std::string& what, Problems& out) {
        Vec2 foot = Foot(part);
        auto under = body.HeightsAt(foot);
        if (!under) {
            out.push_back(what + " stands over nothing");
            return;
        }
        if (under->y < part.minUp - FOOT_GAP) out.push_back(what + " floats above the body");
        if (under->y > part.minUp + sink) out.push_back(what + " sinks into the body");
    }

    void Fit(Part part, const std::string& path) { m_mower->SetMowerPart(part, path, false); }

public:
    // What is wrong with the fitted part of each slot on this body; empty when it fits.
    Problems WheelProblems(const Surface& body) const {
        Problems out;
        std::vector<Surface> four = Wheels();
        if (four.size() != 4) return {"there are not four wheels"};
        float top = 0.f;
        for (const Surface& w : four) {
            if (std::abs(w.minUp) > GROUND_TOLERANCE) out.push_back("a wheel is off the lawn or sunk into it");
            top = std::max(top, w.maxUp);
        }
        // Left and right copies mirror each other about the middle.
        if (std::abs(four[0].minXY.y + four[1].maxXY.y) > 0.01f || std::abs(four[2].minXY.y + four[3].maxXY.y) > 0.01f)
            out.push_back("the wheels are not a mirrored pair");
        if (body.minUp >= top) out.push_back("the body floats above its wheels");
        return out;
    }

    Problems CutterProblems(const Surface& body) const {
        Problems out;
        const Surface cutter = Fitted(Part::cutter);
        if (cutter.minUp < 0.f) out.push_back("the cutter digs into the lawn");
        Vec2 middle = (cutter.minXY + cutter.maxXY) * 0.5f;
        if (auto over = body.HeightsAt(middle)) {
            if (cutter.maxUp > over->x + GROUND_TOLERANCE) out.push_back("the cutter pokes up through the body");
        } else {
            out.push_back("nothing covers the cutter");
        }
        if (middle.x <= m_mower->RearWheelPosition().x || middle.x >= m_mower->FrontWheelPosition().x)
            out.push_back("the cutter is outside the wheelbase");
        return out;
    }

    Problems SeatProblems(const Surface& body) const {
        Problems out;
        StandsOn(body, Fitted(Part::seat), SEAT_SINK, "the seat", out);
        return out;
    }

    Problems SteeringProblems(const Surface& body) const {
        Problems out;
        // A column may rise out of deep inside a bonnet; its grips must clear it.
        StandsOn(body, Fitted(Part::steering), std::numeric_limits<float>::max(), "the steering", out);
        for (auto side : {Mower::SteeringSide::LEFT, Mower::SteeringSide::RIGHT}) {
            Object* grip = m_mower->GetSteeringOffset(side);
            if (!grip) {
                out.push_back("the steering has no grip");
                continue;
            }
            Vec3 g = m_mower->GetObject().InverseTransformPoint(grip->Position());
            auto under = body.HeightsAt(Vec2(g));
            if (under && under->y >= -g.z) out.push_back("a grip is inside the body");
        }
        return out;
    }

    Problems BoostProblems(const Surface& body) const {
        m_mower->ActivateNos();
        Vec3 flames =
            m_mower->GetObject().InverseTransformPoint(m_mower->GetNosFlames()->NOSParticles()->GetObject().Position());
        flames.z = -flames.z;
        float nearest = std::numeric_limits<float>::max();
        for (const Triangle& t : body.triangles)
            for (Vec3 p : {t.a, t.b, t.c})
                nearest = std::min(nearest, glm::distance(p, flames));
        if (nearest > BOOST_REACH) return {"the boost's flames start in the air"};
        return {};
    }

protected:
    static std::string Join(const Problems& problems) {
        std::string out;
        for (const std::string& p : problems)
            out += (out.empty() ? "" : "; ") + p;
        return out;
    }

    InventoryLawnMower m_inventory;
    TempStore m_store;
    Tarn::GameSave m_save;
};

TEST_F(MowerFitTest, EveryBodyCarriesEveryOtherPart) {
    MakeMower();
    const std::vector<std::string> bodies = Paths("body"), cutters = Paths("cutter"), wheels = Paths("wheels"),
                                   seats = Paths("seat"), steerings = Paths("steering");
    ASSERT_GE(bodies.size(), 8u);
    ASSERT_GE(cutters.size(), 8u);
    ASSERT_GE(wheels.size(), 8u);
    struct Slot {
        Part part;
        const std::vector<std::string>& paths;
        Problems (MowerFitTest::*check)(const Surface&) const;
    };
    const Slot slots[] = {{Part::wheels, wheels, &MowerFitTest::WheelProblems},
                          {Part::cutter, cutters, &MowerFitTest::CutterProblems},
                          {Part::seat, seats, &MowerFitTest::SeatProblems},
                          {Part::steering, steerings, &MowerFitTest::SteeringProblems}};
    for (const std::string& bodyPath : bodies) {
        Fit(Part::body, bodyPath);
        const Surface body = Fitted(Part::body);
        ASSERT_FALSE(body.Empty()) << bodyPath;
        Problems boost = BoostProblems(body);
        EXPECT_TRUE(boost.empty()) << bodyPath << ": " << Join(boost);
        for (const Slot& slot : slots) {
            for (const std::string& path : slot.paths) {
                Fit(slot.part, path);
                Problems problems = (this->*slot.check)(body);
                EXPECT_TRUE(problems.empty()) << bodyPath << " with " << path << ": " << Join(problems);
            }
            Fit(slot.part, "");
        }
    }
}

TEST_F(MowerFitTest, APartThatDoesNotFitIsCaught) {
    // Shipped models moved out of place, each in a content root of this test's own.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("mower-fit-" + std::to_string(::getpid()));
    struct Case {
        Part part;
        const char* name;
        const char* model;
        const char* offset; // where the model sits in the part, in the world's axes (z down)
        const char* problem;
    };
    const Case cases[] = {
        {Part::body, "Body/Lifted/body.lifted", "Body/Classic/body.classic", "[0, 0, -0.3]",
         "the body floats above its wheels"},
        {Part::body, "Body/Ahead/body.ahead", "Body/Classic/body.classic", "[0.5, 0, 0]",
         "the boost's flames start in the air"},
        // A wheel template carries its model 0.22 down, so that the axle is at the part's origin.
        {Part::wheels, "Wheels/Sunk/wheels.sunk", "Wheels/Classic/wheels.classic", "[0, 0, 0.52]",
         "a wheel is off the lawn or sunk into it"},
        {Part::cutter, "Cutter/Raised/cutter.raised", "Cutter/Classic/cutter.classic", "[0, 0, -0.15]",
         "the cutter pokes up through the body"},
        {Part::cutter, "Cutter/Behind/cutter.behind", "Cutter/Classic/cutter.classic", "[-0.9, 0, 0]",
         "nothing covers the cutter"},
        {Part::seat, "Seat/Perched/seat.perched", "Seat/Classic/seat.classic", "[0, 0, -0.12]",
         "the seat floats above the body"},
        {Part::seat, "Seat/Sunk/seat.sunk", "Seat/Classic/seat.classic", "[0, 0, 0.2]", "the seat sinks into the body"},
        {Part::steering, "Steering/Low/steering.low", "Steering/Classic/steering.classic", "[0, 0, 0.25]",
         "a grip is inside the body"},
    };
    for (const Case& c : cases) {
        std::filesystem::path file = root / "parts" / (std::string(c.name) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "{\"name\": \"part\", \"children\": [{\"name\": \"model\", \"position\": " << c.offset
                            << ", \"components\": [{\"type\": \"MowerPartModel\", \"m_model\": \"" << c.model
                            << "\"}]}]}";
    }
    Resources::Shared().AddContentDirectory(root);
    MakeMower();
    for (const Case& c : cases) {
        Fit(c.part, c.name);
        const Surface body = Fitted(Part::body);
        Problems problems = c.part == Part::body || c.part == Part::wheels ? WheelProblems(body)
                            : c.part == Part::cutter                       ? CutterProblems(body)
                            : c.part == Part::seat                         ? SeatProblems(body)
                                                                           : SteeringProblems(body);
        if (c.part == Part::body) {
            Problems boost = BoostProblems(body);
            problems.insert(problems.end(), boost.begin(), boost.end());
        }
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.name << " gave: " << Join(problems);
        Fit(c.part, "");
    }
    std::filesystem::remove_all(root);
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
