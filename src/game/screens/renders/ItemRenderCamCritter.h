#pragma once
/// The photo booth for critters: the critter's own model, posed for the camera by the critter itself,
/// turning a little from side to side while filmed.

#include "game/screens/renders/ItemRenderCamBase.h"

namespace Game {

class CritterBase;

class ItemRenderCamCritter : public ItemRenderCamBase {
public:
    static constexpr const char* GO_NAME = "CritterCam";
    static constexpr float OFFSET = 30.f;

    static ItemRenderCamCritter& Create(Engine::Scene& scene);
    std::string GetObjName() const override { return GO_NAME; }
    /// The full set-up with its own offset and a clear backdrop; screens may call the base Init instead.
    void Init(const std::string& mowerTemplate, int staticSize, int continuousSize);
    CritterBase* RenderCritter() const { return m_renderCritter.Get(); }

protected:
    void SetUpRender(const CatalogItemDefinition& item) override;
    void UpdateContinuousRender() override;

private:
    Engine::Ref<CritterBase> m_renderCritter;
};

} // namespace Game
