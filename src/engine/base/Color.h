#pragma once
/// Colours: linear float RGBA (channels may exceed 1 for glow), 8-bit RGBA, and HSV.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

struct Color32;

struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    /// "#RGB", "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
    static std::optional<Color> FromHex(std::string_view hex);
    /// Hue in [0,1), saturation and value unclamped.
    static Color FromHSV(float h, float s, float v, float a = 1.f);
    void ToHSV(float& h, float& s, float& v) const;

    Color32 ToColor32() const;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator*(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
    friend constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
    friend constexpr Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

/// Unclamped interpolation.
constexpr Color LerpColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    friend constexpr bool operator==(Color32, Color32) = default;
};

namespace Colors {
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};
} // namespace Colors

} // namespace Engine
