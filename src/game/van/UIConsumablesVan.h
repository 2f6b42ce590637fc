#pragma once
/// The van's counter: either a row of consumables (the speed boost, robot-mower charges and, when a
/// critter can be lured, the lure) or one special offer. Purchases go to the lawn change that brought
/// the van; a bought ware shows as sold and the coin counter counts down. During the van's guided first
/// visit only the first ware takes a tap.

#include "game/ui/common/UIPanel.h"

#include <string>
#include <vector>

namespace Engine {
class Object;
class UIText;
} // namespace Engine

namespace Game {

class CatalogItemDefinition;
class GameStateLawnChange;
class ItemRenderCamMower;
class UIConsumablesButtonItem;
class UIConsumablesButtonItemSpecial;

class UIConsumablesVan : public UIPanel {
public:
    static constexpr int RENDER_RES_BUTTONS = 256;
    static constexpr const char* OPEN_SOUND = "openShop";
    static constexpr const char* TITLE_CONSUMABLES = "GAME/VAN_TITLE_CONSUMABLES";
    static constexpr const char* TITLE_PARTS = "GAME/VAN_TITLE_PARTS";
    static constexpr const char* TITLE_PREMIUM = "GAME/VAN_TITLE_PREMIUM";
    static constexpr const char* ITEM_SPRITES = "Sprites/";
    static constexpr const char* NO_ADS_SPECIAL = "com.oriel.mowing.noadsspecial";

    /// The panel of the running interface, or null.
    static UIConsumablesVan* Get() { return s_current; }
    ~UIConsumablesVan() override;

    void Init() override;
    float ShowPanel(bool animate = true) override;
    float HidePanel(bool animate = true) override;
    void OnTapDone() { HidePanel(true); }

    void SetUpConsumables(const std::vector<const CatalogItemDefinition*>& items, GameStateLawnChange* state);
    void SetupSpecialOffer(std::vector<const CatalogItemDefinition*> items, GameStateLawnChange* state);
    void ClearOffers();
    /// The off-screen camera that photographs an offered part, made for the mower template.
    void SetupRenderCamera();
    ItemRenderCamMower* PartRenderCam() const;

    Engine::Object* GetTutorialItem() const { return m_tutorialItem.Get(); }
    void DisableOffersTutorial();
    void EnableOffersTutorial();

    const std::vector<Engine::Ref<Engine::Object>>& Offers() const { return m_offers; }
    /// The special offer kept by the panel: a copy of the first shuffled item (null without one).
    const CatalogItemDefinition* SpecialOffer() const { return m_specialOffer.get(); }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void OnConsumableTapped(UIConsumablesButtonItem& button);
    void OnSpecialTapped(UIConsumablesButtonItemSpecial& button);
    void SetTitle(const std::string& text);

    static inline UIConsumablesVan* s_current = nullptr;

    std::string m_buttonTemplate;
    std::string m_specialButtonTemplate;
    Engine::Ref<Engine::Object> m_consumableItemParent;
    Engine::Ref<Engine::Object> m_title;
    Engine::Ref<Engine::Object> m_subTitle;
    Engine::Ref<Engine::Object> m_tutorialItem;
    std::vector<Engine::Ref<Engine::Object>> m_offers;
    Engine::Ref<ItemRenderCamMower> m_partRenderCam;
    GameStateLawnChange* m_parentState = nullptr;
    std::shared_ptr<CatalogItemDefinition> m_specialOffer;
};

} // namespace Game
