// Every hat of the catalogue on every rider, measured in the rider's own space: it rests on the head (neither
// floating above it nor sunk into it), leaves both eyes free, covers the crown wherever it hides the hair and keeps
// the hair it leaves showing below its top, and stays within a sane reach of the head.

#include "MowerFixture.h"
#include "engine/render/Mesh.h"
#include "framework/TempStore.h"
#include "framework/core/GameSave.h"
#include "game/economy/InventoryLawnMower.h"

#include <optional>

namespace MowerTest {
namespace {

using Character = Game::Rider::RiderCharacter;

// How far down over the crown a hat must reach, and how far above it it must still show.
constexpr float MIN_GRIP = 0.04f;
constexpr float MIN_SHOWING = 0.02f;
// A brim wider than this from the middle of the head, or a top taller than this above it, would crowd the screen.
constexpr float MAX_REACH = 0.45f;
constexpr float MAX_HEIGHT = 0.42f;
// Sight lines from each eye, from just behind its front (the pupil): straight ahead and a little to either side.
constexpr float PUPIL_DEPTH = 0.02f;
constexpr float SIGHT_LENGTH = 1.f;
constexpr float SIGHT_SPREAD = 0.25f;

struct Triangle {
    Vec3 a, b, c;
};

/// Every triangle drawn under an object, in the space of `frame`.
std::vector<Triangle> TrianglesUnder(Object& root, const Object& frame) {
    const Mat4 toFrame = glm::inverse(frame.LocalToWorld());
    std::vector<Triangle> out;
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!r->SharedMesh()) continue;
        const Mat4 m = toFrame * r->GetObject().LocalToWorld();
        const auto& p = r->SharedMesh()->Positions();
        const auto& idx = r->SharedMesh()->Indices();
        auto at = [&](uint32_t i) { return Vec3(m * glm::vec4(p[i], 1.f)); };
        for (size_t i = 0; i + 2 < idx.size(); i += 3)
            out.push_back({at(idx[i]), at(idx[i + 1]), at(idx[i + 2])});
    }
    return out;
}

struct Box {
    Vec3 min{1e9f}, max{-1e9f};
    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return 0.5f * (min + max); }
};

Box BoundsOf(const std::vector<Triangle>& tris) {
    Box b;
    for (const Triangle& t : tris)
        for (const Vec3& v : {t.a, t.b, t.c}) {
            b.min = glm::min(b.min, v);
            b.max = glm::max(b.max, v);
        }
    return b;
}

bool Hits(const std::vector<Triangle>& tris, Vec3 from, Vec3 dir, float length) {
    for (const Triangle& t : tris) {
        const Vec3 e1 = t.b - t.a, e2 = t.c - t.a, p = glm::cross(dir, e2);
        const float det = glm::dot(e1, p);
        if (std::abs(det) < 1e-9f) continue;
        const Vec3 s = from - t.a;
        const float u = glm::dot(s, p) / det;
        if (u < 0.f || u > 1.f) continue;
        const Vec3 q = glm::cross(s, e1);
        const float v = glm::dot(dir, q) / det;
        if (v < 0.f || u + v > 1.f) continue;
        const float d = glm::dot(e2, q) / det;
        if (d > 0.f && d < length) return true;
    }
    return false;
}

class HatFitTest : public MowerFixture {
protected:
    /// The hat templates of the catalogue (every hat but "no hat").
    std::vector<std::string> CatalogueHats() {
        Game::InventoryLawnMower inventory;
        std::string error;
        EXPECT_TRUE(Resources::Shared().LoadRecord("inventory", inventory, &error)) << error;
        TempStore store;
        Tarn::GameSave save;
        save.Bind(&store.Store());
        inventory.Init(&save);
        std::vector<std::string> out;
        for (const auto* item : inventory.SortedMowerParts())
            if (!item->path.empty() &&
                Game::InventoryLawnMower::GetSetId(*item) == Game::InventoryLawnMower::SET_ID_HAT)
                out.push_back(item->path);
        return out;
    }

    /// What is wrong with the hat the rider wears, or nothing. Heights are measured up, which in the world's
    /// axes is -z; the rider faces +x.
    std::optional<std::string> Misfit(Game::Rider& rider) {
        Object& space = rider.GetObject();
        Object* face = rider.ActiveFace()->m_parent.Get();
        Object* hatPoint = rider.GetHatAttachPoint();
        if (!face || !hatPoint || hatPoint->ChildCount() == 0) return "no hat on the head";
        const std::vector<Triangle> hat = TrianglesUnder(*hatPoint, space);
        const Box head = BoundsOf(TrianglesUnder(*face->FindChild("head"), space));
        const Box hatBox = BoundsOf(hat);
        if (hat.empty() || head.Empty()) return "nothing drawn";
        const float headTop = -head.min.z, hatLow = -hatBox.max.z, hatTop = -hatBox.min.z;
        const Vec3 middle = head.Center();
        float reach = 0.f;
        for (const Triangle& t : hat)
            for (const Vec3& v : {t.a, t.b, t.c})
                reach = std::max(reach, glm::length(Vec2(v.x - middle.x, v.y - middle.y)));
        if (hatLow > headTop - MIN_GRIP) return "floats above the head";
        // A hat that hides the hair stands in for it, so it must cover the crown and show above it; one that
        // leaves the hair showing (a ring of flowers) must stand out around the head instead.
        Object* hair = face->FindChild("hairmain");
        if (hair && !hair->IsActiveSelf()) {
            if (!Hits(hat, middle, {0.f, 0.f, -1.f}, SIGHT_LENGTH)) return "hides the hair but leaves the crown bare";
            if (hatTop < headTop + MIN_SHOWING) return "sinks into the head";
            // Hair the hat leaves showing (a bun, a ponytail, curls at the back) must not poke out over its top.
            for (Object* part : face->Children())
                if (part->IsActiveSelf() && part->Name().starts_with("hair")) {
                    const Box h = BoundsOf(TrianglesUnder(*part, space));
                    if (!h.Empty() && -h.min.z > hatTop) return part->Name() + " pokes out over the top";
                }
        } else if (reach < 0.5f * (head.max.y - head.min.y) + MIN_SHOWING) {
            return "sinks into the head";
        }
        if (hatTop - headTop > MAX_HEIGHT) return "towers over the head";
        if (reach > MAX_REACH) return "reaches too far out";
        for (const char* eyeName : {"eye_l", "eye_r"}) {
            const Box eye = BoundsOf(TrianglesUnder(*face->FindChild(eyeName), space));
            const Vec3 front{eye.max.x - PUPIL_DEPTH, eye.Center().y, eye.Center().z};
            for (float side : {-SIGHT_SPREAD, 0.f, SIGHT_SPREAD})
                if (Hits(hat, front, glm::normalize(Vec3(1.f, side, 0.f)), SIGHT_LENGTH))
                    return std::string("covers ") + eyeName;
        }
        return std::nullopt;
    }
};

TEST_F(HatFitTest, EveryHatFitsEveryRider) {
    const std::vector<std::string> hats = CatalogueHats();
    ASSERT_GE(hats.size(), 26u);
    Mower& m = MakeMower();
    for (int c = 0; c < static_cast<int>(Character::TOTAL); ++c) {
        m.SetRider(c);
        Game::Rider* rider = m.GetRider();
        ASSERT_NE(rider, nullptr);
        for (const std::string& hat : hats) {
            rider->AttachHat(hat, false);
            std::optional<std::string> problem = Misfit(*rider);
            EXPECT_FALSE(problem) << hat << " on " << Game::Rider::CharacterName(static_cast<Character>(c)) << ": "
                                  << problem.value_or("");
        }
    }
}

TEST_F(HatFitTest, AHatOutOfPlaceIsCaught) {
    struct Case {
        Vec3 shift; // in the hat point's space, where +z is down
        const char* problem;
    };
    Mower& m = MakeMower(static_cast<int>(Character::MAYA));
    Game::Rider& rider = *m.GetRider();
    for (Case c : {Case{{0.f, 0.f, -0.3f}, "floats above the head"}, Case{{0.08f, 0.f, 0.03f}, "covers eye_l"},
                   Case{{0.f, 0.f, 0.2f}, "sinks into the head"}}) {
        rider.AttachHat("Hat/Cap/hat.cap", false);
        rider.GetHatAttachPoint()->Child(0).SetLocalPosition(c.shift);
        EXPECT_EQ(Misfit(rider).value_or("fits"), c.problem) << c.problem;
    }
    // A hat that hides the hair must cover the crown: the flower crown, which leaves it showing, may be a ring.
    rider.AttachHat("Hat/Captangerine/hat.capTangerine", false);
    EXPECT_EQ(Misfit(rider).value_or("fits"), "fits");
    rider.ActiveFace()->SetActiveParts(Game::Rider::Face::Head);
    EXPECT_EQ(Misfit(rider).value_or("fits"), "hides the hair but leaves the crown bare");
}

} // namespace
} // namespace MowerTest
