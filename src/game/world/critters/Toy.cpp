/*
 * Makes a ball toy react to the mower with a hop, a shot at a goal or a home run. OnCreate routes
 * collisions with the player to OnMowerContact and triggers to OnTrigger; OnStart collects the
 * goals and stores the rotator's resting position, to which later tweens return. The object itself
 * travels across the lawn, while the rotator carries height, with negative z upwards, and spin.
 * Scripted flights switch collider and body off through SetBodyActive so that physics does not
 * pull against the tween. For a baseball, m_hit, m_idle and m_timer carry the state from DoHomeRun
 * through OnUpdate.
 */
#include "game/world/critters/Toy.h"

#include "framework/toolkit/ExtensionsFloat.h"
#include "framework/toolkit/ExtensionsInt.h"
#include "game/flow/Layers.h"
#include "game/lawn/Level.h"
#include "game/world/critters/CritterHost.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Links.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"

#include <cmath>

namespace Game {

using Tarn::ExtensionsFloat;

namespace {
constexpr float BOUNCE_VOLUME = 0.5f;
constexpr float GRIDIRON_HOP_LOW = -4.f;
constexpr float GRIDIRON_HOP_HIGH = -7.f;
constexpr float BALL_HOP_LOW = -1.5f;
constexpr float BALL_HOP_HIGH = -3.f;
constexpr float IMPULSE_FOR_HIGHEST = 0.2f;
constexpr float HOP_UP_SECONDS = 0.5f;
constexpr float HOP_DOWN_SECONDS = 1.f;
// The moment of the first landing: 0.5 s up, then about 0.36 s down to the first touch of the
// usual OutBounce curve. Changing the hop times means changing this as well.
constexpr float DRAG_BACK_DELAY = 0.87f;
constexpr float DRAG_AFTER = 2.f;
constexpr float NUDGE_TIMES[] = {0.87f, 1.23f, 1.42f};
constexpr float HOME_RUN_DISTANCE = 20.f;
constexpr float HOME_RUN_SECONDS = 3.f;
constexpr float HOME_RUN_HEIGHT = -12.f;
constexpr float HOME_RUN_SPIN = 2000.f;
constexpr int LOST_MIN_SECONDS = 10;
constexpr int LOST_MAX_SECONDS = 30;
constexpr float RETURN_DROP_Z = -10.f;
constexpr float RETURN_SECONDS = 1.f;
constexpr float WALL_RETURN_SECONDS = 4.f;
constexpr float WALL_RESUME = 0.5f;
constexpr float BASKET_MIN = 1.f;
constexpr float BASKET_MAX = 5.f;
constexpr float BASKET_ANGLE = 90.f;
constexpr float VOLLEY_MIN = 1.5f;
constexpr float VOLLEY_MAX = 5.7f;
constexpr float VOLLEY_MIN_ANGLE = 45.f;
constexpr float VOLLEY_X_REACH = 3.4f;
constexpr float SHOT_SECONDS = 1.f;
constexpr float SHOT_OVERSHOOT = 2.f;
constexpr float MISS_SPREAD = 0.3f;
constexpr float GOAL_SLOWDOWN = 0.4f;
constexpr float GOAL_PAUSE = 0.4f;
constexpr float MISS_BOUNCE_SECONDS = 0.65f;
constexpr float MISS_LIFT_SECONDS = 0.25f;
constexpr float MISS_LIFT = 2.f;
constexpr float HIGH_IN_THE_AIR = -2.f;
constexpr float LAYER_RESET_SECONDS = 0.2f;

// Zero counts as positive, so two values compared by sign never fall into a third case.
float Sign0(float v) {
    return v >= 0.f ? 1.f : -1.f;
}
float AngleOf(Engine::Vec2 v) {
    return std::atan2(v.y, v.x) * Engine::RAD_TO_DEG;
}
// Brings a into the range from lo up to lo + span: Wrap(270, -180, 360) gives -90. The correction
// is needed because fmod keeps the sign of its first argument.
float Wrap(float a, float lo, float span) {
    a = std::fmod(a - lo, span);
    if (a < 0.f) a += span;
    return a + lo;
}
} // namespace

void Toy::Fields(Engine::FieldVisitor& v) {
    v.Field("m_type", m_type);
    Engine::LinkRef(v, "m_rotator", m_rotator);
    Engine::LinkRefs(v, "m_objects", m_objects);
    Engine::LinkRef(v, "m_collider", m_collider);
}

void Toy::OnCreate() {
    Engine::Collider2D* collider = m_collider.Get();
    if (!collider) collider = GetObject().GetComponent<Engine::Collider2D>();
    // Without a collider nothing is subscribed at all, so such a toy answers neither contacts nor
    // triggers.
    if (!collider) return;
    m_collider = *collider;
    collider->CollisionEntered().Subscribe(*this, [this](const Engine::Contact2D& c) {
        const Engine::Collider2D* other = c.other.Get();
        if (other && other->GetObject().CompareTag(PLAYER_TAG)) OnMowerContact(c);
    });
    for (Engine::Collider2D* c : GetObject().GetComponentsInChildren<Engine::Collider2D>(true))
        c->TriggerEntered().Subscribe(*this, [this](const Engine::Contact2D& contact) { OnTrigger(contact); });
}

void Toy::OnStart() {
    m_goals.clear();
    if (m_type == ToyType::BASKETBALL || m_type == ToyType::VOLLEYBALL) {
        const CritterHost* host = CritterHost::Get();
        if (const Level* level = host ? host->CurrentLevel() : nullptr) {
            std::vector<Engine::Object*> stack{&level->GetObject()};
            while (!stack.empty()) {
                Engine::Object* o = stack.back();
                stack.pop_back();
                if (o->Name() == GOAL_NAME) m_goals.emplace_back(*o);
                // Children are pushed in reverse so that goals are collected in hierarchy order.
                // The goal searches return the first one that fits, so this order decides between
                // two valid goals.
                for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it)
                    stack.push_back(*it);
            }
        }
    }
    if (auto* body = GetObject().GetComponent<Engine::Rigidbody2D>()) m_rigidbody = *body;
    m_hit = m_idle = false;
    if (Engine::Object* rotator = m_rotator.Get()) m_rotatorZPosLocal = rotator->LocalPosition();
}

// Falls back to the toy's own position, which makes each distance or direction to the centre zero;
// callers must cope with a zero vector.
Engine::Vec2 Toy::LevelCentre() const {
    const CritterHost* host = CritterHost::Get();
    const Level* level = host ? host->CurrentLevel() : nullptr;
    return level ? level->GetLevelCenter() : Pos2();
}

void Toy::SetBodyActive(bool active) {
    if (Engine::Collider2D* c = m_collider.Get()) c->SetEnabled(active);
    if (Engine::Rigidbody2D* b = m_rigidbody.Get()) b->SetSimulated(active);
}

void Toy::Celebrate() {
    if (CritterHost* host = CritterHost::Get()) {
        const Engine::Object* rotator = m_rotator.Get();
        host->SpawnParticle(CELEBRATION, rotator ? rotator->Position() : GetObject().Position(), CELEBRATION_SCALE);
    }
}

// A struck baseball goes through two stages here: it flies until it is far enough from the centre,
// then waits hidden until the timer runs out and one draw decides whether it returns. Both stages
// return early, so the rolling below is for toys not in that state.
void Toy::OnUpdate() {
    Engine::Object& self = GetObject();
    Engine::Object* rotator = m_rotator.Get();
    Engine::Rigidbody2D* body = m_rigidbody.Get();
    if (m_type == ToyType::BASEBALL && m_hit) {
        if (!m_idle) {
            if (glm::length(Pos2() - LevelCentre()) > LOST_DISTANCE) {
                Tweens().Cancel(self);
                if (rotator) Tweens().Cancel(*rotator);
                if (body) body->SetVelocity(Engine::Vec2(0.f));
                for (auto& o : m_objects)
                    if (Engine::Object* obj = o.Get()) obj->SetActive(false);
                // The wait starts only once the ball is out of reach, not at the hit. It lasts
                // from 10 s to about 30 s.
                m_timer = static_cast<float>(Engine::SharedRandom().Range(LOST_MIN_SECONDS, LOST_MAX_SECONDS));
                m_idle = true;
            }
            return;
        }
        if (m_timer < 0.f) {
            if (Engine::SharedRandom().Value() < RETURN_CHANCE) {
                for (auto& o : m_objects)
                    if (Engine::Object* obj = o.Get()) obj->SetActive(true);
                if (rotator) {
                    Engine::Vec3 p = rotator->LocalPosition();
                    p.z = RETURN_DROP_Z;
                    rotator->SetLocalPosition(p);
                    Tweens()
                        .MoveLocalAxis(*rotator, 2, m_rotatorZPosLocal.z, RETURN_SECONDS)
                        .Ease(Engine::Ease::OutBounce);
                }
                if (body) body->AddForce(LevelCentre() - Pos2());
                // The collider comes back only when the one-second drop is over, so the mower
                // cannot strike the ball while it is still falling.
                Tweens().DelayedCall(*this, RETURN_SECONDS, [this] {
                    if (Engine::Collider2D* c = m_collider.Get()) c->SetEnabled(true);
                });
                if (body) body->SetSimulated(true);
                m_idle = false;
            }
            // A failed draw leaves the baseball lost for good.
            m_hit = false;
        }
        m_timer -= GetScene().Time().DeltaTime();
        return;
    }
    if (!body || !rotator) return;
    const Engine::Vec2 v = body->Velocity();
    const float speed = glm::length(v);
    // A ball at rest must stop here, since normalising a zero axis would give invalid numbers and
    // spoil the rotation for good.
    if (speed <= 0.f) return;
    // The axis lies in the lawn at right angles to the motion: a velocity of (1, 0) gives (0, -1,
    // 0). Multiplying the turn from the left applies it in the parent's frame, so the roll follows
    // the motion however the ball is already turned.
    const Engine::Vec3 axis = glm::normalize(Engine::Vec3(v.y, -v.x, 0.f));
    const Engine::Quat turn = glm::angleAxis(-ROLL_DEGREES * speed * Engine::DEG_TO_RAD, axis);
    rotator->SetLocalRotation(turn * rotator->LocalRotation());
}

Engine::Object* Toy::GetValidBasketballGoal(Engine::Vec2 mower) const {
    const Engine::Vec2 ball = Pos2();
    for (const auto& ref : m_goals) {
        Engine::Object* goal = ref.Get();
        if (!goal) continue;
        const Engine::Vec2 g(goal->Position());
        const float d = glm::length(g - ball);
        if (d < BASKET_MIN || d > BASKET_MAX) continue;
        // The parent's side decides from where a goal can be scored: with a local y of zero or
        // more the ball must not be above the goal, with a negative one it must be above. A goal
        // without a parent counts as zero.
        const float parentY = goal->Parent() ? goal->Parent()->LocalPosition().y : 0.f;
        if (Sign0(parentY) != Sign0(g.y - ball.y)) continue;
        // Compares the bearing of the goal with the direction of the push. With the mower at (-1,
        // 0), the ball at (0, 0) and the goal at (2, 2), the bearings are 45 and 0, so the
        // difference of 45 passes the limit of 90.
        const float diff = Wrap(AngleOf(g - ball) - AngleOf(ball - mower), -180.f, 360.f);
        if (std::fabs(diff) <= BASKET_ANGLE) return goal;
    }
    return nullptr;
}

Engine::Object* Toy::GetValidVolleyballGoal(Engine::Vec2 mower) const {
    const Engine::Vec2 ball = Pos2();
    for (const auto& ref : m_goals) {
        Engine::Object* goal = ref.Get();
        if (!goal) continue;
        const Engine::Vec2 g(goal->Position());
        const float dy = std::fabs(g.y - ball.y);
        if (dy < VOLLEY_MIN || dy > VOLLEY_MAX) continue;
        // The mower must be pushing the ball towards the goal's side in y, not away from it.
        if (Sign0(ball.y - mower.y) != Sign0(g.y - ball.y)) continue;
        // Folding by 180 degrees leaves just the steepness of the push, whichever way it points:
        // 135 becomes -45 and passes, while 170 becomes -10 and fails.
        const float a = Wrap(AngleOf(ball - mower), -90.f, 180.f);
        if (std::fabs(a) >= VOLLEY_MIN_ANGLE) return goal;
    }
    return nullptr;
}

void Toy::OnMowerContact(const Engine::Contact2D& contact) {
    const CritterHost* host = CritterHost::Get();
    const Engine::Collider2D* other = contact.other.Get();
    const Engine::Vec2 mower = other ? Engine::Vec2(other->GetObject().Position())
                                     : (host && host->HasMower() ? Engine::Vec2(host->MowerPosition()) : Pos2());
    const bool hard = contact.normalImpulse > MIN_IMPULSE;
    switch (m_type) {
    case ToyType::BASEBALL:
        DoHomeRun(mower);
        // Skips WallCheck, which would send the ball back towards the centre and switch its body
        // on again in the middle of the home run.
        return;
    case ToyType::BASKETBALL:
        // Ends a running move, such as the slow return from a wall, before the new hit takes
        // effect. A soft contact does this too, but starts no trick.
        Tweens().Cancel(GetObject());
        if (hard) {
            if (Engine::Object* goal = GetValidBasketballGoal(mower))
                StartRoutine(SequenceBasketballShot(goal->Position()));
            else
                DoBounce(contact.normalImpulse);
        }
        break;
    case ToyType::VOLLEYBALL:
        Tweens().Cancel(GetObject());
        if (hard) {
            if (Engine::Object* goal = GetValidVolleyballGoal(mower))
                StartRoutine(SequenceVolleyballGoal(goal->Position(), mower));
            else
                DoBounce(contact.normalImpulse);
        }
        break;
    case ToyType::BALL:
    case ToyType::GRIDIRON:
        Tweens().Cancel(GetObject());
        if (hard) DoBounce(contact.normalImpulse);
        break;
    }
    WallCheck();
}

void Toy::WallCheck() {
    Engine::Collider2D* collider = m_collider.Get();
    if (!collider || !collider->IsTouchingLayers(Layers::GetMask({Layers::LayerIds::Wall, Layers::LayerIds::Blocker})))
        return;
    // Switched off so the ball can slide clear of the wall it touches. It is switched on after 0.5
    // s of the 4 s move, when the usual OutExpo curve has covered more than half the way.
    SetBodyActive(false);
    // Aims halfway to the centre: from (8, 0) with the centre at (0, 0) the target is (4, 0) and
    // the velocity (-1, 0).
    const Engine::Vec2 target = (Pos2() + LevelCentre()) * 0.5f;
    Engine::Vec2 dir = target - Pos2();
    if (glm::dot(dir, dir) > 0.f) dir = glm::normalize(dir);
    if (Engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetVelocity(dir);
    Engine::Object& self = GetObject();
    Tweens().Move(self, Engine::Vec3(target, self.Position().z), WALL_RETURN_SECONDS).Ease(Engine::Ease::OutExpo);
    Tweens().DelayedCall(*this, WALL_RESUME, [this] { SetBodyActive(true); });
}

void Toy::DoBounce(float impulse) {
    if (CritterHost* host = CritterHost::Get()) host->PlaySound("ballHitAndLand", BOUNCE_VOLUME);
    Engine::Object* rotator = m_rotator.Get();
    if (rotator) Tweens().Cancel(*rotator);
    Engine::Rigidbody2D* body = m_rigidbody.Get();
    // No drag while the ball is in the air; the delayed call at the end brings it back at the
    // first landing.
    if (body) body->SetLinearDrag(0.f);
    float hop;
    if (m_type == ToyType::GRIDIRON) {
        for (float t : NUDGE_TIMES)
            Tweens().DelayedCall(*this, t, [this] {
                Engine::Rigidbody2D* b = m_rigidbody.Get();
                if (!b) return;
                const Engine::Vec2 v = b->Velocity();
                const float speed = glm::length(v);
                // Turns the ball at random but keeps its speed, like an uneven bounce. A ball at
                // rest stays at rest, since the new direction is multiplied by a speed of zero.
                Engine::Vec2 turned =
                    v + Engine::Vec2(Engine::SharedRandom().Range(-1.f, 1.f), Engine::SharedRandom().Range(-1.f, 1.f));
                if (glm::dot(turned, turned) > 0.f) b->SetVelocity(glm::normalize(turned) * speed);
            });
        // An impulse of 0 gives a height of -4 and one of 0.2 gives -7, the more negative being
        // the higher.
        hop = ExtensionsFloat::Map(impulse, 0.f, IMPULSE_FOR_HIGHEST, GRIDIRON_HOP_LOW, GRIDIRON_HOP_HIGH);
    } else {
        hop = ExtensionsFloat::Map(impulse, 0.f, IMPULSE_FOR_HIGHEST, BALL_HOP_LOW, BALL_HOP_HIGH);
    }
    if (rotator) {
        const float rest = m_rotatorZPosLocal.z;
        Tweens().MoveLocalAxis(*rotator, 2, hop, HOP_UP_SECONDS).Ease(Engine::Ease::OutSine).OnComplete([this, rest] {
            if (Engine::Object* r = m_rotator.Get())
                Tweens().MoveLocalAxis(*r, 2, rest, HOP_DOWN_SECONDS).Ease(Engine::Ease::OutBounce);
        });
    }
    Tweens().DelayedCall(*this, DRAG_BACK_DELAY, [this] {
        if (Engine::Rigidbody2D* b = m_rigidbody.Get()) b->SetLinearDrag(DRAG_AFTER);
    });
}

void Toy::DoHomeRun(Engine::Vec2 mower) {
    if (CritterHost* host = CritterHost::Get()) host->PlaySound("homeRun", 1.f);
    // Not switched on again in this method: OnUpdate does that if the baseball comes back. Setting
    // m_hit below is what hands the flight over to it.
    SetBodyActive(false);
    Engine::Object& self = GetObject();
    Engine::Vec2 dir = Pos2() - mower;
    if (glm::dot(dir, dir) > 0.f) dir = glm::normalize(dir);
    const Engine::Vec2 to = Pos2() + dir * HOME_RUN_DISTANCE;
    Tweens().Move(self, Engine::Vec3(to, self.Position().z), HOME_RUN_SECONDS).Ease(Engine::Ease::OutQuad);
    if (Engine::Object* rotator = m_rotator.Get()) {
        Tweens().MoveLocalAxis(*rotator, 2, HOME_RUN_HEIGHT, HOME_RUN_SECONDS).Ease(Engine::Ease::OutCubic);
        Tweens().RotateLocalEuler(*rotator, Engine::Vec3(HOME_RUN_SPIN), HOME_RUN_SECONDS);
    }
    Celebrate();
    m_hit = true;
}

// The goal is taken by value because the routine outlives the call that starts it, and a reference
// could dangle after the first wait.
Engine::Routine Toy::SequenceBasketballShot(Engine::Vec3 goal) {
    SetBodyActive(false);
    // Drawn before the flight, since the result sets the target: a miss aims at a random point 0.3
    // from the goal's centre.
    const bool scored = Tarn::ExtensionsInt::PercentChance(50);
    Engine::Vec3 target = goal;
    if (!scored) {
        const float a = Engine::SharedRandom().Range(0.f, 2.f * Engine::PI);
        target += Engine::Vec3(std::cos(a), std::sin(a), 0.f) * MISS_SPREAD;
    }
    // The object stays in the plane of the lawn; the height of the goal is left to the rotator,
    // whose world z is moved instead.
    target.z = 0.f;
    Engine::Object& self = GetObject();
    Tweens().Move(self, target, SHOT_SECONDS);
    if (Engine::Object* rotator = m_rotator.Get())
        Tweens().MoveAxis(*rotator, 2, goal.z, SHOT_SECONDS).Ease(Engine::Ease::OutBack).Overshoot(SHOT_OVERSHOOT);
    CritterHost* host = CritterHost::Get();
    if (host) host->PlaySound("ballHit", BOUNCE_VOLUME);
    co_await Engine::WaitSeconds(SHOT_SECONDS);
    if (host) host->PlaySound("ballHit", BOUNCE_VOLUME);
    Engine::Rigidbody2D* body = m_rigidbody.Get();
    if (scored) {
        if (Engine::Object* rotator = m_rotator.Get())
            Tweens()
                .MoveLocal(*rotator, m_rotatorZPosLocal, SHOT_SECONDS)
                .Ease(Engine::Ease::OutBounce)
                .Overshoot(SHOT_OVERSHOOT);
        if (body) body->SetVelocity(body->Velocity() * GOAL_SLOWDOWN);
        Celebrate();
        if (host) host->PlaySound("goal", 1.f);
        co_await Engine::WaitSeconds(GOAL_PAUSE);
    } else {
        // Points from the goal's centre to where the ball struck, so a miss bounces off on the
        // side it came down on, 2 to 4 units away.
        Engine::Vec2 d = Pos2() - Engine::Vec2(goal);
        if (glm::dot(d, d) > 0.f) d = glm::normalize(d);
        const float r = Engine::SharedRandom().Range(2.f, 4.f);
        Tweens().Move(self, self.Position() + Engine::Vec3(d * r, 0.f), MISS_BOUNCE_SECONDS);
        if (Engine::Object* rotator = m_rotator.Get())
            Tweens()
                .MoveLocalAxis(*rotator, 2, rotator->LocalPosition().z - MISS_LIFT, MISS_LIFT_SECONDS)
                .Ease(Engine::Ease::OutCubic);
        if (body) body->SetVelocity(d * r * 2.f);
        co_await Engine::WaitSeconds(MISS_LIFT_SECONDS);
        if (Engine::Object* rotator = m_rotator.Get())
            Tweens()
                .MoveLocal(*rotator, m_rotatorZPosLocal, SHOT_SECONDS)
                .Ease(Engine::Ease::OutBounce)
                .Overshoot(SHOT_OVERSHOOT);
        // With the 0.25 s lift this makes 0.65 s, the length of the sideways bounce, so the body
        // wakes just as that move ends. The ball has also about reached the lawn, in time for the
        // landing sound.
        co_await Engine::WaitSeconds(GOAL_PAUSE);
        if (body) body->SetVelocity(body->Velocity() * 0.5f);
    }
    if (host) host->PlaySound("ballLand", BOUNCE_VOLUME);
    // Both outcomes must reach this line; a path that left the routine earlier would leave the
    // ball without collisions.
    SetBodyActive(true);
}

Engine::Routine Toy::SequenceVolleyballGoal(Engine::Vec3 goal, Engine::Vec2 mower) {
    SetBodyActive(false);
    CritterHost* host = CritterHost::Get();
    if (host) host->PlaySound("ballHit", BOUNCE_VOLUME);
    Engine::Vec2 d = Pos2() - mower;
    if (glm::dot(d, d) > 0.f) d = glm::normalize(d);
    // The flight is twice the ball's distance from the goal in y, so a straight push lands as far
    // beyond as it began before: from y 0 past a goal at y 3 to y 6. At the shallowest accepted
    // push, 45 degrees, the ball still gains about 1.41 times that distance and clears the goal.
    const float h = std::fabs(Pos2().y - goal.y);
    Engine::Object& self = GetObject();
    Engine::Vec3 to = self.Position() + Engine::Vec3(d * 2.f * h, 0.f);
    // Keeps the landing point within 3.4 of the goal's x, however slanted the push was.
    to.x = std::clamp(to.x, goal.x - VOLLEY_X_REACH, goal.x + VOLLEY_X_REACH);
    Tweens().Move(self, to, 2.f * SHOT_SECONDS);
    if (Engine::Object* rotator = m_rotator.Get())
        Tweens().MoveAxis(*rotator, 2, goal.z, SHOT_SECONDS).Ease(Engine::Ease::OutCubic);
    // The rise takes the first half of the two-second flight and the fall the second, so the waits
    // must add up to the length of the move.
    co_await Engine::WaitSeconds(SHOT_SECONDS);
    if (Engine::Object* rotator = m_rotator.Get())
        Tweens().MoveLocal(*rotator, m_rotatorZPosLocal, SHOT_SECONDS).Ease(Engine::Ease::InCubic);
    co_await Engine::WaitSeconds(SHOT_SECONDS);
    Celebrate();
    if (host) {
        host->PlaySound("goal", 1.f);
        host->PlaySound("ballLand", BOUNCE_VOLUME);
    }
    SetBodyActive(true);
}

void Toy::OnTrigger(const Engine::Contact2D& contact) {
    const Engine::Collider2D* other = contact.other.Get();
    if (!other || !other->GetObject().CompareTag(TOY_TAG)) return;
    if (m_type == ToyType::BALL) {
        Celebrate();
        if (CritterHost* host = CritterHost::Get()) host->PlaySound("goal", 1.f);
    } else if (m_type == ToyType::GRIDIRON) {
        const Engine::Object* rotator = m_rotator.Get();
        // Only a ball high enough scores: a world z of -3 counts, -2 does not.
        if (!rotator || rotator->Position().z >= HIGH_IN_THE_AIR) return;
        Celebrate();
        if (CritterHost* host = CritterHost::Get()) host->PlaySound("goal", 1.f);
        SetLayerToDefault();
    }
}

void Toy::SetLayerToDefault() {
    GetObject().SetLayer(Layers::ToInt(Layers::LayerIds::Default));
    // Sets the Toy layer outright instead of restoring the earlier one, so a toy on another layer
    // would end up on Toy.
    Tweens().DelayedCall(*this, LAYER_RESET_SECONDS,
                         [this] { GetObject().SetLayer(Layers::ToInt(Layers::LayerIds::Toy)); });
}

void Toy::OnDestroy() {
    Tweens().Cancel(GetObject());
    // The rotator is a tween target of its own, so cancelling the object's tweens does not cover
    // it.
    if (Engine::Object* rotator = m_rotator.Get()) Tweens().Cancel(*rotator);
}

} // namespace Game
