#pragma once
/// Keyframe animation as authored data: a clip is a few tracks, each moving one property of one object
/// below the animator over time.
///
///     { "path": "Body/Head", "property": "rotation", "ease": "InOutSine",
///       "keys": [[0, 0, 0, 0], [0.4, 12, 0, 0], [0.8, 0, 0, 0]] }
///
/// A key is its time in seconds followed by the values: three for position, rotation (Euler degrees,
/// blended as numbers, so 0 to 720 turns twice) and scale (or one, for a uniform scale); three or four
/// for colour (the sprite's colour, or a mesh's "_Color"); one for "active" (above 0.5 is active) and for
/// "float" (the material property `name`). Between keys the value follows `ease`; with `step` it holds
/// each key's value until the next. Before the first key and after the last the end values hold.

#include "engine/base/Easing.h"
#include "engine/base/Math.h"
#include "engine/records/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class AnimatedProperty : uint8_t { Position, Rotation, Scale, Color, Active, Float };

struct AnimationTrack : Record {
    /// From the animator's object, as in links ("Body/Head"; "" is the object itself).
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    /// The material property of a float track.
    std::string name;
    Ease ease = Ease::Linear;
    bool step = false;
    std::vector<std::vector<float>> keys;

    /// Values a key may carry after its time: the longest form and the shortest.
    static int MaxWidth(AnimatedProperty property);
    static int MinWidth(AnimatedProperty property);

    /// The value at `time`, widened to four numbers (a uniform scale to three, a colour's alpha to 1).
    Vec4 Sample(float time) const;
    float LastKeyTime() const;
    /// Why the keys cannot be played (wrong widths, times out of order), or empty.
    std::string Check() const;

    void Fields(FieldVisitor& v) override;
};

struct AnimationClip : Record {
    std::string name;
    /// Seconds; 0 means the time of the last key.
    float length = 0.f;
    std::vector<AnimationTrack> tracks;

    float Length() const;
    void Fields(FieldVisitor& v) override;
};

} // namespace Engine
