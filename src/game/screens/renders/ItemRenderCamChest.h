#pragma once
/// The photo booth for chests: the chest model sits on a turning stand against a deep blue backdrop.

#include "game/screens/renders/ItemRenderCamBase.h"

namespace Game {

class ChestStand;

class ItemRenderCamChest : public ItemRenderCamBase {
public:
    static constexpr const char* GO_NAME = "ChestCam";
    static constexpr const char* STAND_TEMPLATE = "Ui/chestStand";
    static constexpr float OFFSET = 50.f;
    static constexpr Engine::Color BACKGROUND{0.075f, 0.16f, 0.3f, 1.f};
    static constexpr float SWAY_DEGREES = 5.f;

    static ItemRenderCamChest& Create(Engine::Scene& scene);
    std::string GetObjName() const override { return GO_NAME; }
    void Init(int staticSize, int continuousSize);
    ChestStand* Stand() const { return m_stand.Get(); }

protected:
    void SetUpRender(const CatalogItemDefinition& item) override;
    void UpdateContinuousRender() override;

private:
    Engine::Ref<ChestStand> m_stand;
};

} // namespace Game
