/*
 * Turns a picture size into a scale factor by blending the width and height ratios as base-2
 * logarithms.
 */
#include "engine/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CanvasScaler::Fields(FieldVisitor& v) {
    v.Field("m_referenceResolution", m_referenceResolution);
    v.Field("m_match", m_match);
}

float CanvasScaler::ScaleFactor(Vec2 pixels) const {
    // A zero size would otherwise reach the division or the logarithm.
    if (pixels.x <= 0.f || pixels.y <= 0.f || m_referenceResolution.x <= 0.f || m_referenceResolution.y <= 0.f)
        return 1.f;
    float logWidth = std::log2(pixels.x / m_referenceResolution.x);
    float logHeight = std::log2(pixels.y / m_referenceResolution.y);
    // With reference 720 x 1280, pixels 1440 x 1280 and match 0.5, the logs 1 and 0 blend to 0.5,
    // giving about 1.41.
    return std::exp2(Lerp(logWidth, logHeight, std::clamp(m_match, 0.f, 1.f)));
}

} // namespace Engine
