#include "engine/particles/ParticleTextures.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace Engine {

namespace {

// Every shape is drawn on -1..1 in both directions; edges fade over this much of that range,
// about two pixels, so they stay soft when a particle is drawn large.
constexpr float EDGE = 4.f / ParticleTextures::SIZE;

float Smooth(float edge0, float edge1, float x) {
    float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.f - 2.f * t);
}

/// Inside (1) to outside (0) of a shape whose signed distance is d (negative inside).
float Fill(float d) {
    return 1.f - Smooth(-EDGE, EDGE, d);
}

float SoftDot(float x, float y) {
    float r2 = x * x + y * y;
    float a = std::max(0.f, 1.f - r2);
    return a * a;
}

float Disc(float x, float y) {
    return Fill(std::sqrt(x * x + y * y) - 0.9f);
}

float Ring(float x, float y) {
    float r = std::sqrt(x * x + y * y);
    return Fill(std::abs(r - 0.78f) - 0.1f);
}

float Spark(float x, float y) {
    // An astroid (the square-root "circle") is a four-pointed star; a faint glow rounds its heart.
    float s = std::sqrt(std::abs(x)) + std::sqrt(std::abs(y));
    float star = 1.f - Smooth(0.72f, 1.f, s);
    float glow = 0.45f * std::exp(-(x * x + y * y) * 7.f);
    return std::min(1.f, star + glow);
}

float Blade(float x, float y) {
    // A lens pointed at both ends, a little off-centre so it reads as a cut leaf, not a seed.
    float halfWidth = 0.34f * (1.f - y * y) * (1.f - 0.25f * y);
    return Fill(std::abs(x) - halfWidth) * Fill(std::abs(y) - 0.95f);
}

float Confetti(float x, float y) {
    constexpr float HALF_W = 0.9f, HALF_H = 0.55f, CORNER = 0.16f;
    float qx = std::abs(x) - (HALF_W - CORNER), qy = std::abs(y) - (HALF_H - CORNER);
    float outside = std::sqrt(std::max(qx, 0.f) * std::max(qx, 0.f) + std::max(qy, 0.f) * std::max(qy, 0.f));
    return Fill(outside + std::min(std::max(qx, qy), 0.f) - CORNER);
}

struct BuiltIn {
    std::string_view name;
    float (*alpha)(float, float);
};

constexpr BuiltIn BUILT_INS[] = {
    {"softDot", SoftDot}, {"disc", Disc}, {"ring", Ring}, {"spark", Spark}, {"blade", Blade}, {"confetti", Confetti},
};

std::shared_ptr<Texture> Draw(float (*alpha)(float, float)) {
    constexpr int N = ParticleTextures::SIZE;
    auto texture = std::make_shared<Texture>(N, N);
    std::span<uint8_t> pixels = texture->EditPixels();
    for (int j = 0; j < N; ++j)
        for (int i = 0; i < N; ++i) {
            float x = (i + 0.5f) / N * 2.f - 1.f, y = (j + 0.5f) / N * 2.f - 1.f;
            uint8_t* p = &pixels[static_cast<size_t>((j * N + i) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(Clamp01(alpha(x, y)) * 255.f));
        }
    texture->SetFilter(TextureFilter::Bilinear);
    return texture;
}

std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
    return cache;
}

} // namespace

bool ParticleTextures::IsBuiltIn(std::string_view name) {
    return std::any_of(std::begin(BUILT_INS), std::end(BUILT_INS), [&](const BuiltIn& b) { return b.name == name; });
}

bool ParticleTextures::Exists(std::string_view name) {
    return IsBuiltIn(name) || (IsSafeResourcePath(name) && Resources::Shared().Exists(name, ".png"));
}

std::shared_ptr<Texture> ParticleTextures::Find(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<Texture> texture;
    for (const BuiltIn& b : BUILT_INS)
        if (b.name == name) texture = Draw(b.alpha);
    if (!texture && IsSafeResourcePath(name))
        if (auto file = Resources::Shared().Find(name, ".png")) texture = Texture::FromFile(file->string());
    if (!texture) {
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(std::string(name)).second) Log::Errorf("No particle texture '{}'", name);
        return nullptr;
    }
    cache.emplace(std::string(name), texture);
    return texture;
}

} // namespace Engine
