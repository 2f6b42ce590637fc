#pragma once
/// One ware on the van's counter: its picture (or a chest), its name and its coin price on a backing
/// whose colour says how special it is. A tap asks the consumable dialog first and buys only on yes;
/// once bought the button shows as sold and takes no more taps.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/screens/ChestDefines.h"

#include <functional>

namespace Engine {
class Object;
class ParticleSystem;
class UIImage;
} // namespace Engine

namespace Game {

class CatalogItemDefinition;
class UIButtonMowing;
class UIChest;
class UIConsumablesVan;

class UIConsumablesButtonItem : public Engine::Component {
public:
    using TapCallback = std::function<void(UIConsumablesButtonItem&)>;
    static constexpr const char* ITEM_SPRITES = "Van/";
    static constexpr const char* TERM_SOLD_OUT = "GAME/VAN_SOLD_OUT";

    enum class Rarity { COMMON, RARE, EPIC };

    void Init(const CatalogItemDefinition& item, UIConsumablesVan* parent, const ChestDefines::ChestDefinition* chest,
              TapCallback onTapped);
    void OnTapButton();
    void SetClaimed(bool claimed, bool animated);
    void OverrideButtonRarity(Rarity rarity);
    void ActivateSparkles();
    void SetTouchEnabled(bool enabled);

    const CatalogItemDefinition* Item() const { return m_item; }
    bool IsTouchEnabled() const { return m_isTouchEnabled; }
    bool IsClaimed() const { return m_claimed; }
    UIButtonMowing* Button() const;

    void Fields(Engine::FieldVisitor& v) override;

private:
    const CatalogItemDefinition* m_item = nullptr;
    UIConsumablesVan* m_parent = nullptr;
    TapCallback m_onTapped;
    bool m_isTouchEnabled = true;
    bool m_claimed = false;

    Engine::Ref<UIButtonMowing> m_button;
    Engine::Ref<Engine::Object> m_coinAmount;
    Engine::Ref<Engine::Object> m_itemName;
    Engine::Ref<Engine::UIImage> m_itemImage;
    Engine::Ref<UIChest> m_chest;
    Engine::Ref<Engine::Object> m_particleEffect;
    Engine::Ref<Engine::Object> m_commonBacking;
    Engine::Ref<Engine::Object> m_rareBacking;
    Engine::Ref<Engine::Object> m_epicBacking;
    Engine::Ref<Engine::Object> m_soldOut;
};

} // namespace Game
