#pragma once
/// The photo booth for mower parts: a private grey mower copy wears one part at a time in its own colours,
/// framed by the part's view point; a hat is photographed on its own, the mower put away.

#include "game/screens/renders/ItemRenderCamBase.h"

namespace Game {

class Mower;

class ItemRenderCamMower : public ItemRenderCamBase {
public:
    static constexpr const char* GO_NAME = "MowerPartCam";
    static constexpr float OFFSET = 40.f;
    /// A hat is seen as a rider wears it toward the player: from in front (+x), a little to its right (-y), where
    /// the bands carry their bows and flowers, and from above.
    static constexpr Engine::Vec3 HAT_CAMERA_POSITION{3.2f, -1.6f, -2.5f};
    /// A hat's largest side, from this small to this large, is framed from this narrow to this wide.
    static constexpr float HAT_SIZE_MIN = 0.2f;
    static constexpr float HAT_SIZE_MAX = 1.2f;
    static constexpr float HAT_FOV_MIN = 6.f;
    static constexpr float HAT_FOV_MAX = 24.f;
    static constexpr float SWAY_DEGREES = 5.f;
    static constexpr float SWAY_PERIOD_DIVISOR = 4.f;

    static ItemRenderCamMower& Create(Engine::Scene& scene);
    std::string GetObjName() const override { return GO_NAME; }
    void Init(const std::string& mowerTemplate, int staticSize, int continuousSize);

    Mower* MowerCopy() const { return m_mower.Get(); }
    Engine::Object* Hat() const { return m_hat.Get(); }

protected:
    void SetUpRender(const CatalogItemDefinition& item) override;
    void UpdateContinuousRender() override;

private:
    void SetUpHat(const CatalogItemDefinition& item);

    Engine::Ref<Mower> m_mower;
    Engine::Ref<Engine::Object> m_hat;
    const CatalogItemDefinition* m_previousPart = nullptr;
};

} // namespace Game
