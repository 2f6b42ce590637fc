#pragma once
/// Vector, quaternion and matrix types for every layer. Axes: x right, y up, z away from the camera;
/// the lawn lies at z = 0 and what stands on it has negative z.

#include <cmath>
#include <cstdint>

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG_TO_RAD = PI / 180.f;
inline constexpr float RAD_TO_DEG = 180.f / PI;

/// A half-line in world space; `direction` is unit length.
struct Ray {
    Vec3 origin{0.f};
    Vec3 direction{0.f, 0.f, 1.f};
    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Two 2D points are the same place when they are closer than this, squared.
inline constexpr float VEC2_EQUAL_SQR = 1e-10f;
inline bool NearlyEqual(Vec2 a, Vec2 b) {
    Vec2 d = a - b;
    return d.x * d.x + d.y * d.y < VEC2_EQUAL_SQR;
}

inline float Clamp01(float v) {
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.f : Clamp01((v - a) / (b - a));
}

/// Rotation from Euler angles in degrees, applied z first, then x, then y.
inline Quat QuatFromEuler(Vec3 degrees) {
    Quat qx = glm::angleAxis(degrees.x * DEG_TO_RAD, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(degrees.y * DEG_TO_RAD, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(degrees.z * DEG_TO_RAD, Vec3(0, 0, 1));
    return qy * qx * qz;
}

/// The Euler angles (degrees, each in [0, 360)) that QuatFromEuler turns back into q.
Vec3 EulerFromQuat(Quat q);

/// Maps any angle in degrees into [0, 360).
float WrapDegrees360(float degrees);

} // namespace Engine
