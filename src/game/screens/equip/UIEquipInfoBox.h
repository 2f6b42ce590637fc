#pragma once
/// The card above the equip buttons that names the chosen part and says a word about it, dressed in the
/// look of its rarity or event, with a label saying which.

#include "engine/scene/Ref.h"
#include "game/screens/equip/UIEquipLooks.h"
#include "game/ui/common/UIPanel.h"

#include <array>
#include <vector>

namespace Engine {
class RawImage;
class UIImage;
class UIText;
} // namespace Engine

namespace Game {

class UIEquipInfoBox : public UIPanel {
public:
    void SetItem(const CatalogItemDefinition& item);
    void SetInfo();
    const CatalogItemDefinition* TargetItem() const { return m_targetItem; }
    const InfoBoxDefinition& InfoBoxHalloween() const { return m_looks[static_cast<int>(EquipLook::HALLOWEEN)]; }
    const InfoBoxDefinition& InfoBoxWinter() const { return m_looks[static_cast<int>(EquipLook::WINTER)]; }
    /// The label shown for the current item, or null for a common one.
    Engine::Object* ShownLabel() const;

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::UIText> m_infoBoxTitle;
    Engine::Ref<Engine::UIText> m_infoBoxTitleOutline;
    Engine::Ref<Engine::UIText> m_infoBoxInfo;
    Engine::Ref<Engine::UIImage> m_backing;
    Engine::Ref<Engine::UIImage> m_descBacking;
    Engine::Ref<Engine::RawImage> m_shine;
    std::vector<Engine::Ref<Engine::UIImage>> m_flourishes;
    Engine::Ref<Engine::Object> m_particles;
    /// Indexed by look; the common look has no label.
    std::array<Engine::Ref<Engine::Object>, static_cast<size_t>(EquipLook::COUNT)> m_labels;
    std::array<InfoBoxDefinition, static_cast<size_t>(EquipLook::COUNT)> m_looks;
    const CatalogItemDefinition* m_targetItem = nullptr;
};

} // namespace Game
