#pragma once
/// The van's one special offer: an event mower part for coins, a coin pack for real money at a better
/// price, or the no-ads pack at its van price. Each kind has its own authored group on the button; the
/// store's prices show the usual price beside the van's.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Object;
class RawImage;
class Texture;
class UIImage;
} // namespace Engine

namespace Game {

class CatalogItemDefinition;
class UIButtonMowing;
class UIConsumablesVan;

class UIConsumablesButtonItemSpecial : public Engine::Component {
public:
    enum class ButtonType : int32_t { GEM_SPECIALS = 0, MOWER_PART = 1, NO_ADS_SPECIAL = 2 };
    using TapCallback = std::function<void(UIConsumablesButtonItemSpecial&)>;
    static constexpr const char* NO_ADS_REGULAR = "com.oriel.mowing.noads";
    static constexpr const char* NO_ADS_SPECIAL = "com.oriel.mowing.noadsspecial";
    static constexpr const char* SPECIAL_MARK = "special";

    /// The item id without its van mark: the regular product of a special one.
    static std::string RegularId(const std::string& itemId);

    /// `partCamera` is the off-screen camera that renders a part (absent for the store kinds).
    void Init(const CatalogItemDefinition& item, UIConsumablesVan* parent, const std::string& picture,
              Engine::Object* partCamera, ButtonType type, TapCallback onTapped);
    /// The photographed part on a mower-part offer.
    void UpdateItemPic(std::shared_ptr<Engine::Texture> picture);
    void OnTapButton();
    void SetClaimed(bool claimed, bool animated);
    void DisableObjects();

    const CatalogItemDefinition* Item() const { return m_item; }
    ButtonType Type() const { return m_buttonType; }
    bool IsClaimed() const { return m_claimed; }
    UIButtonMowing* Button() const;

    void Fields(Engine::FieldVisitor& v) override;

private:
    static void SetText(Engine::Object* text, const std::string& value);

    const CatalogItemDefinition* m_item = nullptr;
    UIConsumablesVan* m_parent = nullptr;
    Engine::Ref<Engine::Object> m_parentCamRenderer;
    TapCallback m_onTapped;
    ButtonType m_buttonType = ButtonType::GEM_SPECIALS;
    bool m_claimed = false;

    Engine::Ref<UIButtonMowing> m_button;
    Engine::Ref<Engine::Object> m_mowerPartsBundle;
    Engine::Ref<Engine::Object> m_gemPacks;
    Engine::Ref<Engine::Object> m_noAdsBundle;
    Engine::Ref<Engine::Object> m_gemAmountMowerParts;
    Engine::Ref<Engine::Object> m_mowerItemName;
    Engine::Ref<Engine::RawImage> m_itemImage;
    Engine::Ref<Engine::Object> m_mowerItemDescription;
    Engine::Ref<Engine::Object> m_realMoneyAmountGemPack;
    Engine::Ref<Engine::Object> m_specialMoneyAmountGemPack;
    Engine::Ref<Engine::Object> m_gemPackItemName;
    Engine::Ref<Engine::Object> m_gemPackItemDescription;
    Engine::Ref<Engine::UIImage> m_gemPackItemImage;
    Engine::Ref<Engine::Object> m_realMoneyAmountNoAdsPack;
    Engine::Ref<Engine::Object> m_specialMoneyAmountNoAdsPack;
    Engine::Ref<Engine::Object> m_soldOut;
};

} // namespace Game
