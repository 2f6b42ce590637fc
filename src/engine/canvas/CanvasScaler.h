#pragma once
/// Sizes a screen canvas so that the interface is designed once, at a reference resolution, and fits every
/// screen: the canvas's units scale by a factor between what fits the width and what fits the height, chosen
/// by `match` (0 width, 1 height) and blended on a log scale. At the default (720 x 1280, match 1) the canvas
/// is always 1280 units tall and as wide as the screen's shape allows: 960 at 3:4, about 549 at 9:21.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class CanvasScaler : public Component {
public:
    static constexpr Vec2 DEFAULT_REFERENCE{720.f, 1280.f};

    Vec2 ReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { m_referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match) { m_match = match; }

    /// Pixels per canvas unit on a screen (or camera picture) of this size.
    float ScaleFactor(Vec2 pixels) const;

    void Fields(FieldVisitor& v) override;

private:
    Vec2 m_referenceResolution = DEFAULT_REFERENCE;
    float m_match = 1.f;
};

} // namespace Engine
