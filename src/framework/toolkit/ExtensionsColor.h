#pragma once
/// Operations on colours (float channels, and 8-bit channels).

#include "engine/base/Color.h"
#include "engine/canvas/Graphic.h"

#include <string_view>

namespace Tarn {

class ExtensionsColor {
public:
    /// The weights of red, green and blue in GetGlowColor.
    static constexpr Engine::Color HCYWeights{0.299f, 0.587f, 0.114f, 0.f};

    static Engine::Color SetAlpha(Engine::Color col, float a) { return col.WithAlpha(a); }
    static Engine::Color32 SetAlpha(Engine::Color32 col, uint8_t a) { return {col.r, col.g, col.b, a}; }
    /// Sets the alpha of a UI graphic's colour, keeping its red, green and blue.
    static void SetAlpha(Engine::Graphic& graphic, float a) { graphic.SetAlpha(a); }
    static void Set(Engine::Color& col, float r, float g, float b) { col = {r, g, b, col.a}; }
    static void Set(Engine::Color& col, float r, float g, float b, float a) { col = {r, g, b, a}; }
    static void Set(Engine::Color32& col, uint8_t r, uint8_t g, uint8_t b) { col = {r, g, b, col.a}; }
    static void Set(Engine::Color32& col, uint8_t r, uint8_t g, uint8_t b, uint8_t a) { col = {r, g, b, a}; }
    static Engine::Color LerpTo(Engine::Color col, Engine::Color target, float amount) {
        return Engine::LerpColor(col, target, amount < 0.f ? 0.f : (amount > 1.f ? 1.f : amount));
    }
    static Engine::Color GetHighlight(Engine::Color c) {
        return {3.f * c.r + 0.5f, 3.f * c.g + 0.5f, 3.f * c.b + 0.5f, 3.f * c.a + 1.f};
    }
    /// The colour's hue, at a saturation that makes bright hues vivid and dark ones pale.
    static Engine::Color GetGlowColor(Engine::Color color);
    /// "#RRGGBB", "RRGGBBAA", "0xRRGGBB" ...; throws std::invalid_argument for anything else.
    static Engine::Color HexToColor(std::string_view hex);
    /// Every channel, alpha included, divided by r + g + b.
    static Engine::Color Normalised(Engine::Color c) {
        float sum = c.r + c.g + c.b;
        return {c.r / sum, c.g / sum, c.b / sum, c.a / sum};
    }
};

} // namespace Tarn
