/*
 * Turns rotations back into Euler angles and wraps angles in degrees into one turn.
 */
#include "engine/base/Math.h"

namespace Engine {

float WrapDegrees360(float degrees) {
    if (!std::isfinite(degrees)) return 0.f;
    float r = std::fmod(degrees, 360.f);
    if (r < 0.f) r += 360.f;
    // Adding 360 to a tiny negative such as -1e-8 rounds to exactly 360, which must become 0.
    if (r >= 360.f) r -= 360.f;
    return r;
}

Vec3 EulerFromQuat(Quat q) {
    // Rotation matrix of qy * qx * qz; m[col][row].
    Mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin gives NaN.
    sx = sx > 1.f ? 1.f : (sx < -1.f ? -1.f : sx);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {WrapDegrees360(x * RAD_TO_DEG), WrapDegrees360(y * RAD_TO_DEG), WrapDegrees360(z * RAD_TO_DEG)};
}

} // namespace Engine
