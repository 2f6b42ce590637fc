#pragma once
/// The backdrop of a street's theme behind and around the yards: a row of repeating panels, drifting clouds,
/// a sun for the sunrise of a new day, the street-end items at each street's end, and small moving scenery.
/// It keeps itself around the camera by recycling its leftmost panel and any cloud that drifts too far, and
/// moves with the world between lawns. One cloud is tested a frame, so many clouds cost no more per frame.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Links.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class CrossPromoBillboard;
class StreetEndItem;
class WorldHost;
class WorldShiftingBgElement;

class Background : public Engine::Component {
public:
    static constexpr float CLOUD_MIN_Z = -18.f;
    static constexpr float CLOUD_MAX_Z = -8.f;
    static constexpr float CLOUD_MIN_Y = 100.5f;
    static constexpr float CLOUD_MAX_Y = 108.f;
    static constexpr float CLOUD_X_RANGE = 40.f;
    static constexpr Engine::Vec3 CLOUD_SCALE{0.9f, 0.6f, 1.f};
    /// Clouds closer in y than this are pushed apart to it.
    static constexpr float CLOUD_MIN_GAP_Y = 1.f;
    /// How fast clouds drift, per unit of height.
    static constexpr float CLOUD_DRIFT = 0.01f;
    static constexpr float SUN_START_Z = 2.f;
    static constexpr float SUN_RISEN_Z = -16.f;
    static constexpr float SUN_X = 15.f;
    static constexpr float SUNRISE_SECONDS = 2.f;
    static constexpr float SUNRISE_DELAY = 0.5f;
    static constexpr float SUNRISE_OVERSHOOT = 0.25f;
    static constexpr float SUNRISE_CLOUD_PART = 6.f;
    static constexpr float SUNRISE_CLOUD_SECONDS = 1.f;
    static constexpr float SUNRISE_CLOUD_PAUSE = 2.f;

    /// Places the clouds around the camera and starts following it.
    void Init(WorldHost& host);
    WorldHost* Host() const { return m_host; }
    /// The host of the backdrop an object belongs to, for the small behaviours placed on its objects.
    static WorldHost* HostOf(const Engine::Object& object);

    /// Recycles the leftmost panel when the camera has left it behind; also runs every frame.
    void CyclePanels();
    void OnYardComplete();
    /// Places the street-end items at the end of the street just finished, at world x.
    void OnStreetComplete(bool vanWillShow, float xPosCulDeSac);
    void WorldShift(Engine::Vec3 shift);
    void DoSunrise();
    void HideSun();
    void PositionCloud(int cloudNumber, bool randomXPos, float direction);

    CrossPromoBillboard* GetCrossPromoBillboard() const;
    bool ShowingCrossPromoBillboard() const;
    const std::vector<Engine::Ref<StreetEndItem>>& GetStreetEndItems() const { return m_streetEndItems; }
    const std::string& AmbientSound() const { return m_ambientSound; }
    const std::vector<Engine::Ref<Engine::Object>>& Panels() const { return m_panels; }
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Clouds() const { return m_clouds; }
    float CycleWidth() const { return m_cycleWidth; }
    bool UpdatesClouds() const { return m_updateClouds; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void UpdateClouds();
    float CameraX() const;

    std::vector<Engine::Ref<Engine::Object>> m_panels;
    Engine::Ref<Engine::Object> m_sun;
    float m_width = 0.f;
    float m_cycleWidth = 0.f;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_clouds;
    std::vector<Engine::Ref<WorldShiftingBgElement>> m_worldShiftingItems;
    Engine::Color m_horizonColor{1.f, 1.f, 1.f, 1.f};
    int m_cloudChecker = 0;
    int m_leftMostIndex = 0;
    bool m_updateClouds = true;
    std::string m_ambientSound;
    std::vector<Engine::Ref<StreetEndItem>> m_streetEndItems;
    float m_chanceToAppearStreetEndItems = 1.f;
    WorldHost* m_host = nullptr;
};

} // namespace Game
