/*
 * Mirrors scene objects into a Box2D world and brings the simulated poses and contacts back.
 * Syncing runs bodies first, then colliders, which need a body to attach to, then masses, which
 * are scaled from the finished fixtures; both steps and queries start with it. During a step the
 * contact callbacks only keep the map of touching pairs current. Once the poses are written back,
 * that map is turned into a list of events and the handlers run last, when no loop over bodies or
 * pairs is active. Components are registered by raw pointer and must be removed before they die.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Object.h"
#include "engine/time/FrameTime.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace Engine {

namespace {

// More grip than Box2D's 0.2, so pushed props slow against walls instead of skating along them.
constexpr float DEFAULT_FRICTION = 0.4f;
constexpr float DEFAULT_DENSITY = 1.f;
// A collider whose place in its body moved less than this keeps its fixtures; it is well above the
// rounding of world coordinates in the hundreds.
constexpr float RELATIVE_EPSILON = 5e-4f;
// Box2D welds polygon corners closer than half its linear slop and rejects pieces without area.
constexpr float WELD_DISTANCE = 0.5f * b2_linearSlop;
constexpr float MIN_PIECE_AREA = 1e-6f;
// A pose change below this is no move: resting bodies leave their transforms untouched.
constexpr float POSE_EPSILON = 1e-7f;

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

/// The corners Box2D will keep, or nothing when it would reject the piece.
bool PrepareConvex(const std::vector<Vec2>& piece, b2Vec2 (&out)[b2_maxPolygonVertices], int& count) {
    count = 0;
    // A corner too close to one already kept is skipped: (0,0), (1,0), (1,0), (0,1) leaves three
    // corners. Those beyond b2_maxPolygonVertices are left out, so `out` cannot overflow.
    for (Vec2 p : piece) {
        bool unique = true;
        for (int i = 0; i < count && unique; ++i)
            unique = b2DistanceSquared(out[i], ToB2(p)) >= WELD_DISTANCE * WELD_DISTANCE;
        if (unique && count < b2_maxPolygonVertices) out[count++] = ToB2(p);
    }
    if (count < 3) return false;
    // Shoelace formula: (0,0), (1,0), (0,1) sums to 1, an area of 0.5. The sum is negative for
    // clockwise corners, which mirroring can produce, hence the absolute value.
    float twiceArea = 0.f;
    for (int i = 0; i < count; ++i)
        twiceArea += b2Cross(out[i], out[(i + 1) % count]);
    return std::abs(twiceArea) * 0.5f > MIN_PIECE_AREA;
}

bool PoseChanged(const Pose2D& a, const Pose2D& b) {
    return std::abs(a.position.x - b.position.x) > POSE_EPSILON ||
           std::abs(a.position.y - b.position.y) > POSE_EPSILON || std::abs(a.angle - b.angle) > POSE_EPSILON;
}

} // namespace

// Box2D keeps raw pointers to this object as its listener and filter, so it must stay at one
// address while the world lives.
struct PhysicsWorld2D::Impl final : b2ContactListener, b2ContactFilter {
    using PairKey = std::pair<uint64_t, uint64_t>;

    /// Two colliders touching through one or more fixture contacts (one per convex piece pair).
    struct Pair {
        Ref<Collider2D> low, high; // by serial
        // Refreshed while the pair touches and then left alone, so an exit still names the bodies
        // of the last touch.
        Ref<Rigidbody2D> lowBody, highBody;
        // Owned by Box2D, which calls EndContact for a touching contact before freeing it, also
        // when a fixture is destroyed; that call removes the pointer here in time.
        std::vector<b2Contact*> contacts; // touching, in the order they began
        bool trigger = false;
        bool wasTouching = false; // at the last delivery
        /// The largest normal impulse the solver reported at a first point during this step.
        float stepImpulse = 0.f;
    };

    // A copy of everything a handler is told, because handlers may destroy the colliders and
    // contacts it came from.
    struct PendingEvent {
        ContactPhase phase;
        bool trigger;
        Ref<Collider2D> low, high;
        Ref<Rigidbody2D> lowBody, highBody;
        Vec2 point{0.f};
        Vec2 normalLowToHigh{0.f};
        float impulse = 0.f;
    };

    explicit Impl(PhysicsWorld2D& o) : owner(o), world(b2Vec2(0.f, 0.f)) {
        world.SetContactListener(this);
        world.SetContactFilter(this);
        // Stays and triggers are reported every step, so nothing may fall asleep.
        world.SetAllowSleeping(false);
    }

    // ---- Box2D callbacks: bookkeeping only, never game code ----

    void BeginContact(b2Contact* contact) override {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        // Box2D may name either fixture A. Sorting gives one key per pair: serials 7 and 3 become
        // {3, 7} both ways.
        if (a->m_serial > b->m_serial) std::swap(a, b);
        // Finds the entry or makes one. A pair that ended and began again since the last delivery,
        // as after a fixture rebuild, keeps its `wasTouching` and is reported as a stay, not as an
        // exit and an enter.
        Pair& pair = pairs[{a->m_serial, b->m_serial}];
        pair.low = a;
        pair.high = b;
        pair.lowBody = a->m_attached;
        pair.highBody = b->m_attached;
        pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        pair.contacts.push_back(contact);
    }

    void EndContact(b2Contact* contact) override {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        // Runs outside a step too, whenever fixtures with touching contacts are destroyed. The
        // emptied pair stays in the map, because CollectEvents may still owe it an exit.
        auto it = pairs.find(Key(*a, *b));
        if (it != pairs.end()) std::erase(it->second.contacts, contact);
    }

    // A touch first found by the continuous pass is solved there, but its impulse is never written to the
    // manifold, which still reads 0 when the step ends: the impulse is taken from the solver's report instead.
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        if (impulse->count == 0) return;
        auto it = pairs.find(Key(*ColliderOf(contact->GetFixtureA()), *ColliderOf(contact->GetFixtureB())));
        // Several reports can come for a pair in one step, from its convex pieces or the
        // continuous pass; the largest wins, so 2 then 5 gives 5.
        if (it != pairs.end()) it->second.stepImpulse = std::max(it->second.stepImpulse, impulse->normalImpulses[0]);
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return owner.LayersCollide(ColliderOf(a)->m_layer, ColliderOf(b)->m_layer);
    }

    static PairKey Key(const Collider2D& a, const Collider2D& b) {
        return a.m_serial < b.m_serial ? PairKey{a.m_serial, b.m_serial} : PairKey{b.m_serial, a.m_serial};
    }

    // ---- bodies ----

    void CreateBody(Rigidbody2D& rb) {
        Pose2D pose = Pose2D::Of(rb.GetObject());
        b2BodyDef def;
        def.type = rb.m_type == BodyType2D::Static      ? b2_staticBody
                   : rb.m_type == BodyType2D::Kinematic ? b2_kinematicBody
                                                        : b2_dynamicBody;
        def.position = ToB2(pose.position);
        def.angle = pose.angle * DEG_TO_RAD;
        def.linearVelocity = ToB2(rb.m_velocity);
        def.angularVelocity = rb.m_angularVelocity * DEG_TO_RAD;
        def.linearDamping = rb.m_linearDrag;
        def.angularDamping = rb.m_angularDrag;
        def.fixedRotation = rb.m_freezeRotation;
        def.enabled = rb.m_simulated;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
        rb.m_body = world.CreateBody(&def);
        rb.m_previousPose = rb.m_currentPose = pose;
        rb.m_syncedVersion = rb.GetObject().TransformVersion();
        rb.m_massDirty = true;
        // FindBody passes over a body without its Box2D body, so colliders that searched earlier
        // must search again.
        attachmentsDirty = true;
    }

    void SyncBody(Rigidbody2D& rb) {
        if (!rb.m_body) {
            CreateBody(rb);
            return;
        }
        uint32_t version = rb.GetObject().TransformVersion();
        if (version == rb.m_syncedVersion) return;
        // Someone else moved the object: the body jumps there, and drawing does not blend across it.
        Pose2D pose = Pose2D::Of(rb.GetObject());
        rb.m_body->SetTransform(ToB2(pose.position), pose.angle * DEG_TO_RAD);
        rb.m_previousPose = rb.m_currentPose = pose;
        rb.m_syncedVersion = version;
    }

    /// Box2D derives mass from the fixtures' areas; the body's mass is authored, so scale to it.
    static void ApplyMass(Rigidbody2D& rb) {
        rb.m_massDirty = false;
        if (rb.m_body->GetType() != b2_dynamicBody) return;
        // Starts again from the fixtures, so that `data` holds their own mass and inertia rather
        // than values set by an earlier call.
        rb.m_body->ResetMassData();
        b2MassData data;
        rb.m_body->GetMassData(&data);
        float derived = rb.m_body->GetFixtureList() ? data.mass : 0.f;
        // Inertia grows with mass for a fixed shape: fixtures of derived mass 2 on a body of mass
        // 6 triple it. Without fixtures there is no shape to take it from, so it is 0.
        data.I = derived > 0.f ? data.I * (rb.m_mass / derived) : 0.f;
        data.mass = rb.m_mass;
        rb.m_body->SetMassData(&data);
    }

    void WriteBack(Rigidbody2D& rb) {
        if (!rb.m_body || rb.m_type == BodyType2D::Static || !rb.m_simulated) return;
        Pose2D now{FromB2(rb.m_body->GetPosition()), rb.m_body->GetAngle() * RAD_TO_DEG};
        rb.m_previousPose = rb.m_currentPose;
        if (PoseChanged(now, rb.m_currentPose)) {
            Object& o = rb.GetObject();
            Vec3 position = o.Position();
            o.SetPosition({now.position, position.z});
            // Turn about the world z axis only, so a tilted object keeps its tilt.
            float turn = now.angle - Pose2D::Of(o).angle;
            if (std::abs(turn) > POSE_EPSILON)
                o.SetRotation(glm::angleAxis(turn * DEG_TO_RAD, Vec3(0.f, 0.f, 1.f)) * o.Rotation());
        }
        rb.m_currentPose = now;
        // Marks the write above as already seen. Otherwise the next SyncBody would take it for an
        // outside move and reset the previous pose, which drawing blends from.
        rb.m_syncedVersion = rb.GetObject().TransformVersion();
    }

    // ---- colliders ----

    Rigidbody2D* FindBody(const Collider2D& c) const {
        // Starts at the collider's own object and climbs, so the nearest registered body wins. One
        // that has no Box2D body yet is passed over.
        for (const Object* o = &c.GetObject(); o; o = o->Parent()) {
            Rigidbody2D* rb = o->GetComponent<Rigidbody2D>();
            if (rb && rb->m_world == &owner && rb->m_body) return rb;
        }
        return nullptr;
    }

    void DestroyFixtures(Collider2D& c) {
        // Box2D may call EndContact from here, which reads the collider's serial, so the collider
        // must still be alive.
        for (b2Fixture* f : c.m_fixtures)
            f->GetBody()->DestroyFixture(f);
        c.m_fixtures.clear();
        if (c.m_attached) c.m_attached->m_massDirty = true;
    }

    void DestroyOwnBody(Collider2D& c) {
        if (!c.m_ownBody) return;
        // DestroyBody would free the fixtures as well and leave `m_fixtures` pointing at them.
        DestroyFixtures(c);
        world.DestroyBody(c.m_ownBody);
        c.m_ownBody = nullptr;
    }

    void Rebuild(Collider2D& c, b2Body& host, const Affine2D& relative) {
        DestroyFixtures(c);
        c.m_builtRelative = relative;
        // Cleared before anything is built: a shape that yields no fixture is not tried again on
        // every sync.
        c.m_needsRebuild = false;
        // `relative` carries scale and mirroring, which Box2D bodies cannot, so they are baked
        // into the shape.
        Shape2D shape = c.LocalShape().Transformed(relative);
        b2FixtureDef def;
        def.density = DEFAULT_DENSITY;
        def.friction = DEFAULT_FRICTION;
        def.isSensor = c.m_isTrigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        if (shape.isCircle) {
            if (shape.radius <= 0.f) return;
            b2CircleShape circle;
            circle.m_p = ToB2(shape.center);
            circle.m_radius = shape.radius;
            def.shape = &circle;
            c.m_fixtures.push_back(host.CreateFixture(&def));
        } else {
            for (const auto& piece : shape.pieces) {
                b2Vec2 corners[b2_maxPolygonVertices];
                int count = 0;
                if (!PrepareConvex(piece, corners, count)) continue; // too small for Box2D to hold
                b2PolygonShape polygon;
                polygon.Set(corners, count);
                def.shape = &polygon;
                c.m_fixtures.push_back(host.CreateFixture(&def));
            }
        }
        if (c.m_attached) c.m_attached->m_massDirty = true;
    }

    void SyncCollider(Collider2D& c, bool attachmentsChanged) {
        Object& o = c.GetObject();
        uint32_t version = o.TransformVersion();
        bool moved = version != c.m_syncedVersion;
        if (attachmentsChanged || moved || c.m_needsRebuild) {
            Rigidbody2D* body = FindBody(c);
            if (body != c.m_attached || (!body && !c.m_ownBody)) {
                // Must come before `m_attached` changes: it marks the mass of the body being left
                // as dirty.
                DestroyFixtures(c);
                if (body) DestroyOwnBody(c);
                c.m_attached = body;
                c.m_needsRebuild = true;
            }
        }
        if (o.Layer() != c.m_layer) {
            // Refilter has Box2D ask ShouldCollide again for existing contacts; that reads
            // `m_layer`, so the new layer is stored first.
            c.m_layer = o.Layer();
            for (b2Fixture* f : c.m_fixtures)
                f->Refilter();
        }
        b2Body* host = c.m_attached ? c.m_attached->m_body : c.m_ownBody;
        if (!host) {
            Pose2D pose = Pose2D::Of(o);
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(pose.position);
            def.angle = pose.angle * DEG_TO_RAD;
            c.m_ownBody = host = world.CreateBody(&def);
            c.m_needsRebuild = true;
        } else if (!c.m_attached && moved) {
            // The static body follows the object, so a plain move leaves `relative` as it was and
            // keeps the fixtures.
            Pose2D pose = Pose2D::Of(o);
            host->SetTransform(ToB2(pose.position), pose.angle * DEG_TO_RAD);
        }
        if (moved || c.m_needsRebuild) {
            Affine2D frame = Affine2D::FromPose(FromB2(host->GetPosition()), host->GetAngle());
            // Where the object sits in its host: a host at (10, 5), unrotated, and an object at
            // (12, 5) give an offset of (2, 0). A child carried along by its body keeps that
            // offset and so its fixtures and contacts.
            Affine2D relative = frame.Inverse() * Affine2D::FromMatrix(o.LocalToWorld());
            if (c.m_needsRebuild || !relative.NearlyEquals(c.m_builtRelative, RELATIVE_EPSILON))
                Rebuild(c, *host, relative);
        }
        c.m_syncedVersion = version;
    }

    // ---- contacts ----

    void CollectEvents() {
        events.clear();
        for (auto it = pairs.begin(); it != pairs.end();) {
            Pair& p = it->second;
            bool touching = !p.contacts.empty();
            if (!touching && !p.wasTouching) {
                it = pairs.erase(it);
                continue;
            }
            PendingEvent& e = events.emplace_back();
            // Touching now but not at the last delivery is an enter, at both a stay, only at the
            // last an exit; neither was dropped above.
            e.phase = !touching ? ContactPhase::Exit : p.wasTouching ? ContactPhase::Stay : ContactPhase::Enter;
            e.trigger = p.trigger;
            if (touching) {
                // A collider may have changed bodies since the pair began.
                if (Collider2D* low = p.low.Get()) p.lowBody = low->m_attached;
                if (Collider2D* high = p.high.Get()) p.highBody = high->m_attached;
                if (!p.trigger) ReadFirstPoint(p, e);
            }
            p.stepImpulse = 0.f;
            e.low = p.low;
            e.high = p.high;
            e.lowBody = p.lowBody;
            e.highBody = p.highBody;
            p.wasTouching = touching;
            // An exited pair leaves the map, so its next touch is an enter again.
            it = touching ? std::next(it) : pairs.erase(it);
        }
    }

    static void ReadFirstPoint(const Pair& p, PendingEvent& e) {
        b2Contact* contact = p.contacts.front();
        const b2Manifold* manifold = contact->GetManifold();
        if (manifold->pointCount == 0) return;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        e.point = FromB2(wm.points[0]);
        e.impulse = std::max(manifold->points[0].normalImpulse, p.stepImpulse);
        // Box2D's normal points from its fixture A to B.
        Vec2 normal = FromB2(wm.normal);
        // If fixture B is the low collider's, the normal runs high to low and is flipped.
        e.normalLowToHigh = ColliderOf(contact->GetFixtureA()) == p.low.Get() ? normal : -normal;
    }

    static void DeliverSide(const PendingEvent& e, const Ref<Collider2D>& self, const Ref<Collider2D>& other,
                            const Ref<Rigidbody2D>& selfBody, const Ref<Rigidbody2D>& otherBody, Vec2 normal) {
        Collider2D* me = self.Get();
        // A dead receiver hears nothing. A dead other side cancels an enter or a stay but not an
        // exit.
        if (!me || (e.phase != ContactPhase::Exit && !other)) return;
        Contact2D contact{self, other, selfBody, otherBody, e.point, normal, e.impulse};
        me->m_events.Get(e.phase, e.trigger).Invoke(contact);
        // The collider's handlers may have destroyed the other side, so this is checked again
        // before the body hears. `me` may be gone too and is not used from here on.
        if (e.phase != ContactPhase::Exit && !other) return;
        if (Rigidbody2D* body = selfBody.Get()) body->m_events.Get(e.phase, e.trigger).Invoke(contact);
    }

    void DeliverEvents() {
        // Handlers may enable colliders, so the list is moved out before anyone runs.
        std::vector<PendingEvent> delivering = std::move(events);
        events.clear();
        for (const PendingEvent& e : delivering) {
            // The receiver's normal points towards it, so the low side gets the low-to-high normal
            // reversed: (1, 0) becomes (-1, 0).
            DeliverSide(e, e.low, e.high, e.lowBody, e.highBody, -e.normalLowToHigh);
            DeliverSide(e, e.high, e.low, e.highBody, e.lowBody, e.normalLowToHigh);
        }
        if (events.empty()) events = std::move(delivering); // keep the capacity
    }

    PhysicsWorld2D& owner;
    b2World world;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::map<PairKey, Pair> pairs;
    std::vector<PendingEvent> events;
    // Scratch lists of Query, kept for their capacity. As they are shared, the test given to Query
    // must not start another query.
    std::vector<Collider2D*> found;
    std::vector<b2Fixture*> candidates;
    uint64_t nextSerial = 1;
    bool attachmentsDirty = true;
};

PhysicsWorld2D::PhysicsWorld2D() : m_impl(std::make_unique<Impl>(*this)) {
    m_collisionMasks.fill(ALL_LAYERS);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Anything still registered forgets its Box2D objects, which go with the world.
    for (Rigidbody2D* rb : m_impl->bodies) {
        rb->m_world = nullptr;
        rb->m_body = nullptr;
    }
    for (Collider2D* c : m_impl->colliders) {
        c->m_world = nullptr;
        c->m_attached = nullptr;
        c->m_ownBody = nullptr;
        c->m_fixtures.clear();
    }
    m_impl->world.SetContactListener(nullptr);
}

// ---- collision matrix ----

void PhysicsWorld2D::SetLayersCollide(int a, int b, bool collide) {
    if (LayerMask(a) == 0 || LayerMask(b) == 0) return;
    // Both rows change, so the matrix stays symmetric and LayersCollide need read only one:
    // switching 2 and 5 off clears bit 5 in row 2 and bit 2 in row 5.
    auto set = [collide](uint32_t& mask, int layer) {
        mask = collide ? mask | LayerMask(layer) : mask & ~LayerMask(layer);
    };
    set(m_collisionMasks[static_cast<size_t>(a)], b);
    set(m_collisionMasks[static_cast<size_t>(b)], a);
    for (Collider2D* c : m_impl->colliders)
        for (b2Fixture* f : c->m_fixtures)
            f->Refilter();
}

bool PhysicsWorld2D::LayersCollide(int a, int b) const {
    // A layer outside the matrix has no row: it collides with everything.
    if (LayerMask(a) == 0 || LayerMask(b) == 0) return true;
    return (m_collisionMasks[static_cast<size_t>(a)] & LayerMask(b)) != 0;
}

uint32_t PhysicsWorld2D::CollisionMask(int layer) const {
    return LayerMask(layer) ? m_collisionMasks[static_cast<size_t>(layer)] : ALL_LAYERS;
}

// ---- registration ----

void PhysicsWorld2D::AddBody(Rigidbody2D& body) {
    body.m_world = this;
    m_impl->bodies.push_back(&body);
    m_impl->attachmentsDirty = true;
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& body) {
    Impl& w = *m_impl;
    for (Collider2D* c : w.colliders) {
        if (c->m_attached != &body) continue;
        w.DestroyFixtures(*c);
        c->m_attached = nullptr;
        c->m_needsRebuild = true;
    }
    if (body.m_body) {
        // Kept in the component while the Box2D body still exists, so that a body added again
        // starts from these velocities in CreateBody.
        body.m_velocity = body.Velocity();
        body.m_angularVelocity = body.AngularVelocity();
        w.world.DestroyBody(body.m_body);
        body.m_body = nullptr;
    }
    body.m_world = nullptr;
    std::erase(w.bodies, &body);
    w.attachmentsDirty = true;
}

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
    collider.m_world = this;
    // A collider keeps its first serial when it is removed and added again, so its place in the
    // order of events and results does not change.
    if (collider.m_serial == 0) collider.m_serial = m_impl->nextSerial++;
    collider.m_needsRebuild = true;
    collider.m_syncedVersion = 0;
    collider.m_layer = collider.GetObject().Layer();
    m_impl->colliders.push_back(&collider);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider) {
    Impl& w = *m_impl;
    // Fixtures go while `m_attached` is still set, so the body's mass is recomputed. Touching
    // pairs stay in the map without contacts, and those already reported become exits in the next
    // step.
    w.DestroyFixtures(collider);
    w.DestroyOwnBody(collider);
    collider.m_attached = nullptr;
    collider.m_world = nullptr;
    std::erase(w.colliders, &collider);
}

// ---- stepping ----

void PhysicsWorld2D::SyncTransforms() {
    Impl& w = *m_impl;
    for (Rigidbody2D* rb : w.bodies)
        w.SyncBody(*rb);
    // Read after the bodies are synced, because CreateBody sets the flag, and cleared in the same
    // move.
    bool attachmentsChanged = std::exchange(w.attachmentsDirty, false);
    for (Collider2D* c : w.colliders)
        w.SyncCollider(*c, attachmentsChanged);
    for (Rigidbody2D* rb : w.bodies)
        if (rb->m_massDirty) Impl::ApplyMass(*rb);
}

void PhysicsWorld2D::FixedStep(float dt) {
    if (dt <= 0.f) return;
    Impl& w = *m_impl;
    SyncTransforms();

    for (Rigidbody2D* rb : w.bodies) {
        // SyncTransforms has given each body its `m_body`. A force lasts one step, and is dropped
        // when the body is not simulated.
        if (rb->m_force != Vec2(0.f)) {
            if (rb->m_simulated) rb->m_body->ApplyForceToCenter(ToB2(rb->m_force), true);
            rb->m_force = Vec2(0.f);
        }
        if (!rb->m_hasMoveTarget) continue;
        if (rb->m_type == BodyType2D::Static || !rb->m_simulated) {
            // Nothing simulates it: the move is a placement.
            Object& o = rb->GetObject();
            o.SetPosition({rb->m_moveTarget, o.Position().z});
            rb->m_hasMoveTarget = false;
            w.SyncBody(*rb);
            continue;
        }
        // One step at the velocity that reaches the target, so contacts can still stop it.
        Vec2 reach = (rb->m_moveTarget - Vec2(FromB2(rb->m_body->GetPosition()))) / dt;
        // With dt 0.02, a target 0.1 away needs a velocity of 5.
        rb->m_body->SetLinearVelocity(ToB2(reach));
    }

    w.world.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);

    for (Rigidbody2D* rb : w.bodies) {
        // The flag outlived the step to mark bodies whose velocity was borrowed for the move; they
        // get `m_velocity` back.
        if (rb->m_hasMoveTarget) {
            rb->m_hasMoveTarget = false;
            rb->m_body->SetLinearVelocity(ToB2(rb->m_velocity));
        }
        w.WriteBack(*rb);
    }
    w.CollectEvents();
    w.DeliverEvents();
}

float PhysicsWorld2D::StepFraction(const FrameTime& time) {
    float step = time.FixedDeltaTime();
    if (step <= 0.f) return 1.f;
    // With time 1.03, last step 1.02 and step 0.02 the result is 0.5.
    return std::clamp(static_cast<float>((time.Time() - time.FixedTime()) / step), 0.f, 1.f);
}

// ---- queries ----

namespace {
struct FixtureCollector final : b2QueryCallback {
    std::vector<b2Fixture*>* out;
    bool ReportFixture(b2Fixture* fixture) override {
        out->push_back(fixture);
        return true;
    }
};
} // namespace

template <class Test>
size_t PhysicsWorld2D::Query(Vec2 lower, Vec2 upper, uint32_t layerMask, std::span<Collider2D*> results, Test&& test) {
    SyncTransforms();
    Impl& w = *m_impl;
    w.candidates.clear();
    w.found.clear();
    FixtureCollector collector;
    collector.out = &w.candidates;
    b2AABB box;
    box.lowerBound = ToB2(lower);
    box.upperBound = ToB2(upper);
    w.world.QueryAABB(&collector, box);
    for (b2Fixture* f : w.candidates) {
        Collider2D* c = ColliderOf(f);
        if (!InMask(c->m_layer, layerMask)) continue;
        // A collider of several pieces is listed once. Only passed ones are in `found`, so a piece
        // that misses leaves the others their chance.
        if (std::find(w.found.begin(), w.found.end(), c) != w.found.end()) continue;
        if (test(*f)) w.found.push_back(c);
    }
    // Box2D reports in tree order, so sorting comes before cutting: a short span gets the
    // colliders with the lowest serials.
    std::sort(w.found.begin(), w.found.end(), [](Collider2D* a, Collider2D* b) { return a->m_serial < b->m_serial; });
    size_t n = std::min(results.size(), w.found.size());
    std::copy_n(w.found.begin(), n, results.begin());
    return n;
}

size_t PhysicsWorld2D::OverlapPoint(Vec2 point, uint32_t layerMask, std::span<Collider2D*> results) {
    return Query(point, point, layerMask, results, [point](b2Fixture& f) { return f.TestPoint(ToB2(point)); });
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
    Collider2D* first = nullptr;
    return OverlapPoint(point, layerMask, std::span<Collider2D*>(&first, 1)) ? first : nullptr;
}

size_t PhysicsWorld2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask, std::span<Collider2D*> results) {
    radius = std::abs(radius);
    auto test = [center, radius](b2Fixture& f) {
        const b2Transform& xf = f.GetBody()->GetTransform();
        if (f.GetType() == b2Shape::e_circle) {
            const auto& circle = static_cast<const b2CircleShape&>(*f.GetShape());
            float reach = radius + circle.m_radius;
            // Squares spare the root, and <= counts touching: radii 1 and 2 with centers 3 apart
            // give 9 <= 9.
            return b2DistanceSquared(b2Mul(xf, circle.m_p), ToB2(center)) <= reach * reach;
        }
        const auto& polygon = static_cast<const b2PolygonShape&>(*f.GetShape());
        Vec2 corners[b2_maxPolygonVertices];
        for (int i = 0; i < polygon.m_count; ++i)
            corners[i] = FromB2(polygon.m_vertices[i]);
        // The center moves into the body's space instead of every corner moving out; body
        // transforms do not scale, so the distance is the same.
        Vec2 local = FromB2(b2MulT(xf, ToB2(center)));
        return Shape2D::ConvexDistanceSqr(corners, static_cast<size_t>(polygon.m_count), local) <= radius * radius;
    };
    return Query(center - Vec2(radius), center + Vec2(radius), layerMask, results, test);
}

Collider2D* PhysicsWorld2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    Collider2D* first = nullptr;
    return OverlapCircle(center, radius, layerMask, std::span<Collider2D*>(&first, 1)) ? first : nullptr;
}

bool PhysicsWorld2D::AreTouching(const Collider2D& a, const Collider2D& b) const {
    // No sync here: the answer is that of the last step, less any contacts ended since by
    // destroyed fixtures.
    auto it = m_impl->pairs.find(Impl::Key(a, b));
    // An entry alone proves nothing, since an ended pair waits in the map for its exit.
    return it != m_impl->pairs.end() && !it->second.contacts.empty();
}

bool PhysicsWorld2D::IsTouchingLayers(const Collider2D* collider, const Rigidbody2D* body, uint32_t layerMask) const {
    auto mine = [collider, body](const Collider2D* c) {
        return c && (c == collider || (body && c->m_attached == body));
    };
    for (const auto& [key, p] : m_impl->pairs) {
        if (p.contacts.empty()) continue;
        const Collider2D* low = p.low.Get();
        const Collider2D* high = p.high.Get();
        if (mine(low) && high && InMask(high->m_layer, layerMask)) return true;
        if (mine(high) && low && InMask(low->m_layer, layerMask)) return true;
    }
    return false;
}

} // namespace Engine
