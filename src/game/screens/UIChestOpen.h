#pragma once
/// The full-screen panel in front of which a chest is opened: a backing that dims the scene, a turning
/// sunburst behind the chest, and a spare chest for chests bought in the shop. The opening sequence
/// shows it without a grow (the chest itself carries the motion) and fades it away at the end.

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "game/screens/UIChest.h"
#include "game/ui/common/UIPanel.h"

#include <string>
#include <vector>

namespace Engine {
class UIImage;
} // namespace Engine

namespace Game {

class UIChestOpen : public UIPanel {
public:
    /// Degrees a second about each axis.
    static constexpr float ROT_SPEED_Z = 30.f;
    static constexpr float BACKING_ALPHA = 0.5f;
    static constexpr float BACKING_SECONDS = 0.3f;

    /// The panel of the running interface, or null.
    static UIChestOpen* Get() { return s_current; }
    ~UIChestOpen() override;

    void Init() override;
    float ShowPanel(bool animate = true) override;
    float HidePanel(bool animate = true) override;
    void ShowBacking(bool show);
    void ShowSunburst(bool show, float time, float height);
    void PrepStoreChest(const std::string& chestItemId);
    Engine::Routine SequenceStoreChestOpen();
    void HideStoreChest();

    Engine::Object* ChestPos() const { return m_chestPos.Get(); }
    UIChest* StoreChest() const { return m_storeChestOpen.Get(); }
    /// The turn of sunbeam `index` relative to the first: +1, then falling to 0.7 by the third, the odd ones reversed.
    static float SunbeamFactor(size_t index);

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    Engine::Ref<Engine::UIImage> m_backing;
    Engine::Ref<Engine::Object> m_chestPos;
    std::vector<Engine::Ref<Engine::UIImage>> m_sunbeams;
    Engine::Ref<UIChest> m_storeChestOpen;
    static inline UIChestOpen* s_current = nullptr;
};

} // namespace Game
