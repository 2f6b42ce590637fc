#pragma once
/// The authored grass asset ("GrassSettings/Default/grassSettings"): ranges from which one yard's
/// look is drawn, the three grass materials, the blade sprite sets and the clippings sprites.
/// CreateGrassParams draws a street's look from its grass seed, so every yard of a street shares it;
/// only the noise offset changes per yard.

#include "game/lawn/GrassParams.h"
#include "game/lawn/GrassSpriteSet.h"

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/records/Record.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Material;
class Random;
struct Sprite;
} // namespace Engine

namespace Game {

class GrassAtlas;

/// Fractions of the allowed hue band (0 the yellowest, 1 the bluest green).
struct GrassColourSettings : Engine::Record {
    float minHue = 0.f;
    float maxHue = 1.f;
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("minHue", minHue);
        v.Field("maxHue", maxHue);
    }
};

/// What CreateGrassParams needs to know of the street and the player.
struct GrassStreetInfo {
    std::optional<GrassColourSettings> colours;
    /// The street has neither a pattern texture nor a pattern: the cut lawn is flatter.
    bool plainPattern = false;
    int streetNumber = 0;
    /// The player's current street: the first two stay in the friendliest greens.
    int playerStreet = 0;
};

class GrassSettings : public Engine::Record {
public:
    /// One authored material: a grass shader by name and values for its inputs.
    struct MaterialDesc : Engine::Record {
        struct Value : Engine::Record {
            std::string name;
            Engine::Vec4 value{0.f};
            void Fields(Engine::FieldVisitor& v) override {
                v.Field("name", name);
                v.Field("value", value);
            }
        };
        std::string shader;
        std::vector<Value> values;
        void Fields(Engine::FieldVisitor& v) override;
    };

    static constexpr const char* DEFAULT_PATH = "GrassSettings/Default/grassSettings";

    /// Reads and checks an asset; null (logged with the file and place) when it is faulty.
    static std::shared_ptr<GrassSettings> Load(std::string_view path = DEFAULT_PATH);

    GrassParams CreateGrassParams(int rootSeed, const GrassStreetInfo& street, int house) const;

    /// A clippings sprite for a height factor in [0, 1], short to tall.
    const Engine::Sprite* GetClippingsSprite(float heightFactor) const;
    int ClippingsIndex(float heightFactor) const;
    const Engine::Sprite* ClippingsSprite(int index) const;

    const std::shared_ptr<Engine::Material>& GrassMeshMaterial() const { return m_uncutMaterial; }
    const std::shared_ptr<Engine::Material>& CutGrassMeshMaterial() const { return m_cutMaterial; }
    const std::shared_ptr<Engine::Material>& GrassShadowBlurCombined() const { return m_blurMaterial; }
    const std::vector<GrassSpriteSet>& SpriteSets() const { return m_grassSpriteSets; }

    Engine::Vec2 BladeMinHeightRange() const { return m_bladeMinHeightRange; }
    Engine::Vec2 BladeMaxHeightRange() const { return m_bladeMaxHeightRange; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    bool Resolve(std::string& error);
    void SetupGrassColor(float minBrightness, float minSat, float maxSat, float minSatGreen, float maxSatGreen,
                         const GrassColourSettings& colours, int playerStreet, GrassParams& params,
                         Engine::Random& stream) const;

    Engine::Vec2 m_bladeWidthRange{1.f, 1.f};
    Engine::Vec2 m_bladeMinHeightRange{0.5f, 0.5f};
    Engine::Vec2 m_bladeMaxHeightRange{1.f, 1.f};
    Engine::Vec2 m_perlinMedianRange{0.5f, 0.5f};
    Engine::Vec2 m_perlinClampRange{0.5f, 0.5f};
    Engine::Vec2 m_perlinStrengthRange{0.5f, 0.5f};
    Engine::Vec2 m_perlinScaleXRange{0.1f, 0.1f};
    Engine::Vec2 m_perlinScaleYRange{0.1f, 0.1f};
    Engine::Vec2 m_perlinNoiseStrengthRange{0.2f, 0.2f};
    Engine::Vec2 m_noiseStrengthRange{0.f, 0.f};
    Engine::Vec2 m_movementMagnitude{0.f, 0.f};
    Engine::Vec2 m_movementSpeed{0.f, 0.f};
    Engine::Vec2 m_movementFrequency{0.f, 0.f};
    Engine::Vec2 m_windGust{0.f, 0.f};
    Engine::Vec2 m_windConstant{0.f, 0.f};
    MaterialDesc m_grassMeshMaterial;
    MaterialDesc m_cutGrassMeshMaterial;
    MaterialDesc m_grassShadowBlurCombined;
    GrassColourSettings m_colorSettingsDefault;
    std::string m_clippingsAtlas;
    std::vector<std::string> m_clippings;
    std::vector<GrassSpriteSet> m_grassSpriteSets;

    std::shared_ptr<Engine::Material> m_uncutMaterial;
    std::shared_ptr<Engine::Material> m_cutMaterial;
    std::shared_ptr<Engine::Material> m_blurMaterial;
    std::vector<std::shared_ptr<const Engine::Sprite>> m_clippingSprites;
};

} // namespace Game
