#include "engine/base/Color.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
} // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.empty() || hex[0] != '#') return std::nullopt;
    hex.remove_prefix(1);
    int digits[8];
    for (size_t i = 0; i < hex.size() && i < 8; ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    auto pair = [&](int i) { return (digits[i] * 16 + digits[i + 1]) / 255.f; };
    switch (hex.size()) {
    case 3:
        return Color(digits[0] * 17 / 255.f, digits[1] * 17 / 255.f, digits[2] * 17 / 255.f);
    case 6:
        return Color(pair(0), pair(2), pair(4));
    case 8:
        return Color(pair(0), pair(2), pair(4), pair(6));
    default:
        return std::nullopt;
    }
}

Color Color::FromHSV(float h, float s, float v, float a) {
    h = h - std::floor(h);
    float c = v * s;
    float hp = h * 6.f;
    float x = c * (1.f - std::abs(std::fmod(hp, 2.f) - 1.f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp) % 6) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    float m = v - c;
    return {r + m, g + m, b + m, a};
}

void Color::ToHSV(float& h, float& s, float& v) const {
    float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    float d = mx - mn;
    v = mx;
    s = mx > 0.f ? d / mx : 0.f;
    if (d <= 0.f) {
        h = 0.f;
        return;
    }
    if (mx == r)
        h = std::fmod((g - b) / d, 6.f);
    else if (mx == g)
        h = (b - r) / d + 2.f;
    else
        h = (r - g) / d + 4.f;
    h /= 6.f;
    if (h < 0.f) h += 1.f;
}

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

} // namespace Engine
