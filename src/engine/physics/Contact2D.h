#pragma once
/// What a collider or body hears about one touching pair, once per physics step, delivered after the
/// step so that handlers may destroy anything. The receiver's side comes first; `other` may already be
/// dead in an exit (its collider was destroyed), and is never dead in an enter or a stay.

#include "engine/base/Math.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

struct Contact2D {
    Ref<Collider2D> collider; // the receiver's collider
    Ref<Collider2D> other;
    Ref<Rigidbody2D> body; // the receiver's body, if its collider has one
    Ref<Rigidbody2D> otherBody;
    /// Collisions only (zero for triggers): the first contact point in the world, the unit normal
    /// pointing from the other collider towards the receiver, and the normal impulse of that point in
    /// the step just taken.
    Vec2 point{0.f};
    Vec2 normal{0.f};
    float normalImpulse = 0.f;
};

enum class ContactPhase { Enter, Stay, Exit };

/// The six contact events that colliders and bodies own.
struct ContactEvents2D {
    using Signal = Event<const Contact2D&>;
    Signal collisionEnter, collisionStay, collisionExit;
    Signal triggerEnter, triggerStay, triggerExit;

    Signal& Get(ContactPhase phase, bool trigger) {
        switch (phase) {
        case ContactPhase::Enter:
            return trigger ? triggerEnter : collisionEnter;
        case ContactPhase::Stay:
            return trigger ? triggerStay : collisionStay;
        case ContactPhase::Exit:
            break;
        }
        return trigger ? triggerExit : collisionExit;
    }
};

} // namespace Engine
