#pragma once
/// Operations on boxes and rectangles, and on 4x4 matrices.

#include "engine/base/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/Rect.h"

namespace Tarn {

class ExtensionsBounds {
public:
    /// The smallest box holding both.
    static Engine::Bounds Include(Engine::Bounds me, const Engine::Bounds& other) {
        me.Encapsulate(other.min);
        me.Encapsulate(other.max);
        return me;
    }
    /// The shift that brings `me` back inside `other` where it sticks out on one side; zero inside.
    static Engine::Vec3 GetClampingVector(const Engine::Bounds& me, const Engine::Bounds& other) {
        Engine::Bounds both = Include(me, other);
        return -((both.min - other.min) + (both.max - other.max));
    }
    /// The shift that brings the point into `me`.
    static Engine::Vec3 GetClampingVector(const Engine::Bounds& me, Engine::Vec3 p) {
        return glm::clamp(p, me.min, me.max) - p;
    }
    static Engine::Rect Expand(const Engine::Rect& me, float expansion) { return Expand(me, {expansion, expansion}); }
    /// Grown on every side; a size that would turn negative collapses to 0 at the centre.
    static Engine::Rect Expand(const Engine::Rect& me, Engine::Vec2 expansion) {
        Engine::Rect r(me.x - expansion.x, me.y - expansion.y, me.width + 2.f * expansion.x,
                       me.height + 2.f * expansion.y);
        if (r.width < 0.f) r.x = me.x + me.width * 0.5f, r.width = 0.f;
        if (r.height < 0.f) r.y = me.y + me.height * 0.5f, r.height = 0.f;
        return r;
    }
    static Engine::Vec2 Constrain(const Engine::Rect& me, Engine::Vec2 target) {
        auto axis = [](float v, float lo, float hi) { return v > hi ? hi : (v < lo ? lo : v); };
        return {axis(target.x, me.x, me.x + me.width), axis(target.y, me.y, me.y + me.height)};
    }
};

class ExtensionsMatrix {
public:
    static Engine::Mat4 Lerp(const Engine::Mat4& from, const Engine::Mat4& to, float time) {
        float t = Engine::Clamp01(time);
        return from + (to - from) * t;
    }
};

} // namespace Tarn
