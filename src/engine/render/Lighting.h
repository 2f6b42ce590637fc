#pragma once
/// The one light of the world and how it falls: a warm key light from above and in front, a cool
/// fill from the sky on surfaces that face up, a warmer bounce on those that face down, shade low
/// on the sides of things, and a soft shadow under everything that casts one. Colours are display
/// colours (as picked); the shaders work in linear light.
///
/// Shadows fall on the lawn (the z = 0 plane) and fade out with height above it. They are drawn by
/// flattening every caster onto the lawn along the light into a small texture and blurring it, so
/// receiving one costs a shader a single texture read: a software rasteriser can afford that on
/// every blade of grass, where a shadow map with filtering cost a third of the frame.

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

struct Lighting {
    /// From the scene toward the key light. Up is -z; the camera sits toward -y.
    Vec3 keyDirection = glm::normalize(Vec3(-0.52f, -0.42f, -0.74f));
    Color keyColor{1.f, 0.91f, 0.76f};
    float keyIntensity = 0.95f;
    Color skyColor{0.6f, 0.74f, 0.98f};
    Color groundColor{0.6f, 0.55f, 0.38f};
    float fillIntensity = 0.72f;
    /// Light left on a vertical surface right at the ground, and the height at which the shade ends.
    float groundShade = 0.55f;
    float groundShadeHeight = 1.2f;
    /// How far light wraps past the terminator (0: hard Lambert). Soft, toy-like forms want some.
    float wrap = 0.4f;
    /// A broad highlight, as on painted wood or plastic.
    float sheen = 0.1f;

    /// How dark a full shadow is (0 turns shadows off), and how far its edge blurs, in world units.
    float shadowStrength = 0.7f;
    float shadowSoftness = 0.22f;
    /// Shadows fall on the lawn and on what is lower than this above it; higher up, things are lit.
    float shadowHeight = 0.9f;
    /// Shadows are drawn up to this far from the camera.
    float shadowDistance = 60.f;
};

} // namespace Engine
