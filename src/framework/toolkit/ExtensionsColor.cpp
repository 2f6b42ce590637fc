/*
 * Derives a glow colour from a hue and parses hex colour strings.
 */
#include "framework/toolkit/ExtensionsColor.h"

#include <stdexcept>
#include <string>

namespace Tarn {

Engine::Color ExtensionsColor::GetGlowColor(Engine::Color color) {
    float h = 0, s = 0, v = 0;
    color.ToHSV(h, s, v);
    Engine::Color pure = Engine::Color::FromHSV(h, 1.f, 1.f);
    // The pure hue's weighted brightness becomes the saturation: yellow gives 0.886 and stays
    // vivid, blue gives 0.114 and turns nearly white.
    float w = pure.r * HCYWeights.r + pure.g * HCYWeights.g + pure.b * HCYWeights.b;
    return Engine::Color::FromHSV(h, w, 1.f, 1.f);
}

Engine::Color ExtensionsColor::HexToColor(std::string_view hex) {
    std::string digits(hex);
    for (size_t at; (at = digits.find("0x")) != std::string::npos;)
        digits.erase(at, 2);
    std::erase(digits, '#');
    if (digits.size() != 6 && digits.size() != 8) throw std::invalid_argument("not a hex colour: " + std::string(hex));
    auto pair = [&](size_t at) {
        size_t used = 0;
        int value = std::stoi(digits.substr(at, 2), &used, 16);
        // stoi stops quietly at a bad character, so "1G" would otherwise pass as 1.
        if (used != 2) throw std::invalid_argument("not a hex colour: " + digits);
        return static_cast<float>(value) / 255.f;
    };
    // "#FF8000" gives 1, 0.502, 0 and, lacking a fourth pair, alpha 1.
    return {pair(0), pair(2), pair(4), digits.size() == 8 ? pair(6) : 1.f};
}

} // namespace Tarn
