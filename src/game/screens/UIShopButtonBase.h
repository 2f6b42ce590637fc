#pragma once
/// What every offer button of the shop and the van has in common: two faces, the offer itself (picture,
/// price, labels) and a sold-out face, exactly one of which shows; the pop with which a freshly rolled
/// offer appears; and the sold-out line that names the rarity a chest could no longer give.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/economy/InventoryLawnMower.h"

#include <string>

namespace Engine {
class UIText;
} // namespace Engine

namespace Game {

class CatalogItemDefinition;

class UIShopButtonBase : public Engine::Component {
public:
    static constexpr float APPEAR_FROM_SCALE = 0.5f;
    static constexpr float APPEAR_SECONDS = 0.75f;
    static constexpr const char* ALL_ITEMS_OWNED = "GAME/ALL_ITEMS_OWNED";

    /// The face that the button's state calls for pops in from half size.
    virtual void Appear();
    /// Both faces off, until the next Appear or SetAvailable.
    void SetInvisible();
    virtual void SetAvailable(bool available);
    bool IsAvailable() const { return m_isAvailable; }
    /// "Every <rarity> item owned" on the sold-out face; the word is empty for other distributions.
    void SetSoldOutText(InventoryLawnMower::ItemDistribution distribution);
    /// The rarity word of the sold-out line, localised.
    static std::string RarityWord(InventoryLawnMower::ItemDistribution distribution);

    /// The catalogue item the button offers now, or null.
    virtual const CatalogItemDefinition* GetItem() const = 0;
    bool CompareCatalogItem(const std::string& id) const;

    Engine::Object* ItemInfo() const { return m_itemInfo.Get(); }
    Engine::Object* SoldOut() const { return m_soldOut.Get(); }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void PopIn(Engine::Object& face) const;

    Engine::Ref<Engine::Object> m_itemInfo;
    Engine::Ref<Engine::Object> m_soldOut;
    Engine::Ref<Engine::UIText> m_soldOutText;
    bool m_isAvailable = true;
};

} // namespace Game
