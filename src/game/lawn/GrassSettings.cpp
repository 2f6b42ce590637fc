/*
 * Loads the grass asset, resolves its names into materials and sprites, and then draws yard looks
 * from it. Load reads the fields first and calls Resolve after, and hands out the settings only if
 * both succeed. CreateGrassParams changes nothing in the settings: it runs one generator seeded by
 * the street through the sizes, noise, colours, sprites and wind, passing it to SetupGrassColor on
 * the way, and a second generator for the yard's noise offset.
 */
#include "game/lawn/GrassSettings.h"

#include "game/lawn/GrassAtlas.h"
#include "game/lawn/GrassShaders.h"
#include "game/lawn/LawnMath.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

// The hue band of lawns, as fractions of the colour wheel: from yellow-green to blue-green.
constexpr float HUE_YELLOW = 0.19f;
constexpr float HUE_GREEN = 0.29f;
constexpr float HUE_BLUE = 0.46f;
constexpr float FIRST_STREETS_HUE = 0.36f;
constexpr float FIRST_STREETS_HUE_SPREAD = 0.04f;
constexpr int FIRST_STREETS = 2;
constexpr float MIN_BRIGHTNESS = 0.8f;
constexpr float PERLIN_SCALE_FLOOR = 0.05f;
constexpr float PERLIN_OFFSET_RANGE = 100.f;

float Draw(Engine::Random& r, Engine::Vec2 range) {
    return r.Range(range.x, range.y);
}

// Distance from pure green, scaled separately on each side so that both ends of the band give 1:
// (0.29 - 0.19) / 0.1 and (0.46 - 0.29) / 0.17. Hues beyond the band give more than 1, so callers
// clamp it.
float GreenDistance(float h) {
    return h < HUE_GREEN ? (HUE_GREEN - h) / 0.1f : (h - HUE_GREEN) / 0.17f;
}

// An unknown shader or an input it does not declare gives null and fills in error, so a misspelt
// name in the asset stops the load instead of being ignored.
std::shared_ptr<Engine::Material> MakeMaterial(const GrassSettings::MaterialDesc& desc, std::string& error) {
    auto shader = GrassShaders::Find(desc.shader);
    if (!shader) {
        error = "unknown grass shader '" + desc.shader + "'";
        return nullptr;
    }
    auto material = Engine::Material::Make(shader);
    material->SetName(desc.shader);
    for (const auto& value : desc.values) {
        if (!shader->Declares(value.name)) {
            error = "shader '" + desc.shader + "' has no input '" + value.name + "'";
            return nullptr;
        }
        material->SetVector(value.name, value.value);
    }
    return material;
}

} // namespace

void GrassSettings::MaterialDesc::Fields(Engine::FieldVisitor& v) {
    v.Field("shader", shader);
    v.Field("values", values);
}

// The strings are the names used in the asset, some with the m_ prefix and some without; they need
// not follow a renamed member.
void GrassSettings::Fields(Engine::FieldVisitor& v) {
    v.Field("m_bladeWidthRange", m_bladeWidthRange);
    v.Field("m_bladeMinHeightRange", m_bladeMinHeightRange);
    v.Field("m_bladeMaxHeightRange", m_bladeMaxHeightRange);
    v.Field("m_perlinMedianRange", m_perlinMedianRange);
    v.Field("m_perlinClampRange", m_perlinClampRange);
    v.Field("m_perlinStrengthRange", m_perlinStrengthRange);
    v.Field("m_perlinScaleXRange", m_perlinScaleXRange);
    v.Field("m_perlinScaleYRange", m_perlinScaleYRange);
    v.Field("m_perlinNoiseStrengthRange", m_perlinNoiseStrengthRange);
    v.Field("m_noiseStrengthRange", m_noiseStrengthRange);
    v.Field("m_movementMagnitude", m_movementMagnitude);
    v.Field("m_movementSpeed", m_movementSpeed);
    v.Field("m_movementFrequency", m_movementFrequency);
    v.Field("m_windGust", m_windGust);
    v.Field("m_windConstant", m_windConstant);
    v.Field("grassMeshMaterial", m_grassMeshMaterial);
    v.Field("cutGrassMeshMaterial", m_cutGrassMeshMaterial);
    v.Field("grassShadowBlurCombined", m_grassShadowBlurCombined);
    v.Field("m_colorSettingsDefault", m_colorSettingsDefault);
    v.Field("m_clippingsAtlas", m_clippingsAtlas);
    v.Field("clippings", m_clippings);
    v.Field("m_grassSpriteSets", m_grassSpriteSets);
}

std::shared_ptr<GrassSettings> GrassSettings::Load(std::string_view path) {
    auto settings = std::make_shared<GrassSettings>();
    std::string error;
    if (!Engine::Resources::Shared().LoadRecord(path, *settings, &error) || !settings->Resolve(error)) {
        Engine::Log::Errorf("Grass settings '{}': {}", path, error);
        return nullptr;
    }
    return settings;
}

// Stops at the first fault and leaves its reason in error. Run it once per object, since the
// clippings sprites are appended without clearing. Success means that there is at least one sprite
// set and one clippings sprite, which the draws in CreateGrassParams rely on.
bool GrassSettings::Resolve(std::string& error) {
    if (!(m_uncutMaterial = MakeMaterial(m_grassMeshMaterial, error))) return false;
    if (!(m_cutMaterial = MakeMaterial(m_cutGrassMeshMaterial, error))) return false;
    if (!(m_blurMaterial = MakeMaterial(m_grassShadowBlurCombined, error))) return false;
    if (m_grassSpriteSets.empty()) {
        error = "no grass sprite sets";
        return false;
    }
    for (GrassSpriteSet& set : m_grassSpriteSets)
        if (!set.Init()) {
            error = "sprite set '" + set.Name() + "' is unusable";
            return false;
        }
    auto atlas = GrassAtlas::Load(m_clippingsAtlas);
    if (!atlas) {
        error = "no clippings atlas '" + m_clippingsAtlas + "'";
        return false;
    }
    for (const std::string& name : m_clippings) {
        auto sprite = atlas->Find(name);
        if (!sprite) {
            error = "no clippings sprite '" + name + "'";
            return false;
        }
        m_clippingSprites.push_back(std::move(sprite));
    }
    if (m_clippingSprites.empty()) {
        error = "no clippings sprites";
        return false;
    }
    return true;
}

int GrassSettings::ClippingsIndex(float heightFactor) const {
    const int n = static_cast<int>(m_clippingSprites.size());
    // The cast drops the fraction. With 4 sprites, a factor of 0.5 gives 1.5 and so index 1, and 1
    // gives 3.5 and so index 3. The clamp catches factors outside [0, 1]; with no sprites the
    // index is 0, which ClippingsSprite answers with null.
    int i = static_cast<int>(static_cast<float>(n) * heightFactor - 0.5f);
    return std::clamp(i, 0, std::max(n - 1, 0));
}

const Engine::Sprite* GrassSettings::ClippingsSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(m_clippingSprites.size())) return nullptr;
    return m_clippingSprites[static_cast<size_t>(index)].get();
}

const Engine::Sprite* GrassSettings::GetClippingsSprite(float heightFactor) const {
    return ClippingsSprite(ClippingsIndex(heightFactor));
}

// Adding, removing or moving a draw shifts the ones after it and so changes the look that existing
// seeds give. Put a new draw after the last use of r to leave the others as they are.
GrassParams GrassSettings::CreateGrassParams(int rootSeed, const GrassStreetInfo& street, int house) const {
    // Every draw comes from the street's stream in this order, so all yards of a street look alike.
    Engine::Random r(rootSeed);
    GrassParams p;
    const GrassColourSettings& colours = street.colours ? *street.colours : m_colorSettingsDefault;

    p.bladeHeightMin = Draw(r, m_bladeMinHeightRange);
    p.bladeHeightMax = Draw(r, m_bladeMaxHeightRange);
    const float tallness = MapClamped(p.bladeHeightMax, m_bladeMaxHeightRange.x, m_bladeMaxHeightRange.y, 0.f, 1.f);
    // Runs backwards through the width range, so the tallest grass gets the thinnest blades: for a
    // range of 1 to 2, tallness 0.25 gives 1.75 and tallness 1 gives 1.
    p.bladeWidth = m_bladeWidthRange.y + (m_bladeWidthRange.x - m_bladeWidthRange.y) * tallness;

    p.perlinClamp = Draw(r, m_perlinClampRange);
    p.perlinMedian = Draw(r, m_perlinMedianRange);
    p.perlinNoiseStrength = Draw(r, m_perlinNoiseStrengthRange);
    p.perlinScale.x = Draw(r, m_perlinScaleXRange);
    p.perlinScale.y = Draw(r, m_perlinScaleYRange);
    // Keeps the two scales from both being tiny: (0.03, 0.02) becomes (0.03, 0.05), while (0.2,
    // 0.02) stays as it is.
    if (p.perlinScale.x < PERLIN_SCALE_FLOOR) p.perlinScale.y = std::max(p.perlinScale.y, PERLIN_SCALE_FLOOR);

    p.perlinStrength = Draw(r, m_perlinStrengthRange);
    p.noiseStrength = Draw(r, m_noiseStrengthRange);
    p.noiseStyle = static_cast<PerlinNoiseStyle>(r.Range(0, static_cast<int>(PerlinNoiseStyle::TOTAL)));

    if (street.plainPattern) {
        // Without stripes the colour noise carries the lawn alone: calm it.
        p.perlinClamp += (m_perlinClampRange.x - p.perlinClamp) * 0.5f;
        // Each value moves halfway to its target, so a median of 0.7 becomes 0.6. Nothing is drawn
        // in this branch, so the later draws are the same with or without a pattern.
        p.noiseStrength += (0.5f - p.noiseStrength) * 0.5f;
        p.perlinMedian += (0.5f - p.perlinMedian) * 0.5f;
    }

    SetupGrassColor(MIN_BRIGHTNESS, 0.9f, 1.f, 0.5f, 0.8f, colours, street.playerStreet, p, r);

    // Counts on Range leaving out its integer upper bound, as an index equal to size() would lie
    // past the end. The pointer refers into this object's vector, so the settings must outlive the
    // params.
    p.sprites = &m_grassSpriteSets[static_cast<size_t>(r.Range(0, static_cast<int>(m_grassSpriteSets.size())))];

    p.movementMagnitude = Draw(r, m_movementMagnitude);
    // Taller grass sways more slowly: a drawn speed of 2 at height 4 gives 0.5. The floor prevents
    // division by zero.
    p.movementSpeed = Draw(r, m_movementSpeed) / std::max(p.bladeHeightMax, 0.01f);
    p.movementFrequency = Draw(r, m_movementFrequency);
    p.windGustPower = Draw(r, m_windGust);
    p.windConstant = Draw(r, m_windConstant);
    if (r.Value() >= 0.5f) p.windConstant = -p.windConstant;

    p.clippingsSprite = ClippingsIndex(tallness);

    // A generator of its own keeps the house out of the street's stream. The same seed, house and
    // street number give the same offset every time.
    Engine::Random perYard(rootSeed + house + street.streetNumber);
    p.perlinOffset.x = perYard.Range(-PERLIN_OFFSET_RANGE, PERLIN_OFFSET_RANGE);
    p.perlinOffset.y = perYard.Range(-PERLIN_OFFSET_RANGE, PERLIN_OFFSET_RANGE);
    return p;
}

// Takes six values from the stream whichever hue branch runs, so the player's street does not
// shift the caller's later draws.
void GrassSettings::SetupGrassColor(float minBrightness, float minSat, float maxSat, float minSatGreen,
                                    float maxSatGreen, const GrassColourSettings& colours, int playerStreet,
                                    GrassParams& params, Engine::Random& stream) const {
    const float v = stream.Value();
    float h;
    if (playerStreet < FIRST_STREETS) {
        // The sine is 0 at both ends of v and 1 in the middle, so the hue stays between 0.36 and
        // 0.40.
        h = FIRST_STREETS_HUE + FIRST_STREETS_HUE_SPREAD * Engine::Clamp01(std::sin(Engine::PI * v));
    } else {
        // Pulled toward the middle of the band, so extreme lawns are rare.
        const float u = 2.f * v - 1.f;
        // Squaring u while keeping its sign pulls values to the centre: v = 0.75 gives u = 0.5 and
        // t = 0.625.
        const float t = Engine::Clamp01((u * std::abs(u) + 1.f) / 2.f);
        const float low = HUE_YELLOW; // yellow hues are allowed on every street
        // The fractions map onto the band, so 0.5 gives 0.19 + 0.27 * 0.5 = 0.325; the clamp holds
        // fractions outside [0, 1] to its ends.
        const float lo = std::clamp(low + (HUE_BLUE - low) * colours.minHue, low, HUE_BLUE);
        const float hi = std::clamp(low + (HUE_BLUE - low) * colours.maxHue, low, HUE_BLUE);
        h = lo + t * (hi - lo);
    }
    // Yellow hues come out brighter than blue ones, and below, saturation is lowest at pure green
    // and rises towards both ends of the band.
    const float value = stream.Range(minBrightness, 1.f) * MapClamped(h, HUE_YELLOW, HUE_BLUE, 1.13f, 0.7f);
    const float sat =
        stream.Range(minSat, maxSat) * (minSatGreen + (maxSatGreen - minSatGreen) * Engine::Clamp01(GreenDistance(h)));
    params.color0 = Engine::Color::FromHSV(h, sat, value, 1.f);

    float h2 = h + stream.Range(0.05f, 0.2f);
    h2 -= std::floor(h2);
    const float f = stream.Range(0.8f, 1.f);
    // Caps the second colour's brightness at 0.45 below the first, and at no less than 0: a value
    // of 0.8 allows at most 0.35. This must use the final value of color0.
    const float value2 =
        std::clamp(f * MapClamped(h2, HUE_YELLOW, HUE_BLUE, 1.1f, 0.7f), 0.f, std::max(value - 0.45f, 0.f));
    const float sat2 = stream.Range(0.8f, 1.f) * (0.8f + 0.2f * Engine::Clamp01(GreenDistance(h2)));
    const Engine::Color second = Engine::Color::FromHSV(h2, sat2, value2, 1.f);
    params.color1 = (params.color0 + second) * 0.5f;
}

} // namespace Game
