#pragma once
/// The big item card: a mower part or a chest in the middle of a dressed card, with its name, what it
/// does and its rarity, and buttons that depend on why it is shown: a coin offer from the shop (buy or
/// back), an item given (OK, maybe equip), a chest's new or duplicate prize, or a rank prize. A rare or
/// better item gets sparkles, shines and its label; everything but a purchase arrives with a fanfare.
/// Button 0 answers YES (buy or OK), 1 NO (back), 2 OTHER (equip).

#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "framework/ui/UIDialogBase.h"
#include "framework/ui/UIDialogSetupCustom.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferDefines.h"
#include "game/screens/ItemDressing.h"
#include "game/screens/renders/ItemRenderCamBase.h"

#include <vector>

namespace Engine {
class ParticleSystem;
class RawImage;
class RectTransform;
class UIImage;
class UIText;
} // namespace Engine

namespace Game {

class CatalogItemDefinition;
class ItemRenderCamBase;
class UIChest;
class UIRichTextAnimation;

class UIDialogItemOffer : public Tarn::UIDialogBase {
public:
    static constexpr const char* DIALOG_ID = "dialogItemOffer";
    static constexpr float SHORT_HEIGHT = 708.41f;
    static constexpr float FANFARE_DELAY = 0.5f;
    static constexpr int RENDER_SIZE = 256;
    static constexpr const char* RM_ERROR = "UiDialogItemOffer: Shouldnt be usign this for iap purchases.";
    static constexpr const char* UNSUPPORTED_ERROR = "UIDialogItemOffer: Unsupported item type";

    enum class Variations : int32_t {
        PURCHASE = 0,
        REWARD = 1,
        REWARD_NO_EQUIP = 2,
        CHEST_REWARD_NEW = 3,
        CHEST_REWARD_DUPLICATE = 4,
        PROGRESS = 5,
    };

    class Setup final : public Tarn::UIDialogSetupCustom<UIDialogItemOffer> {
    public:
        const CatalogItemDefinition* item = nullptr;
        OfferModifiers offerModifier = OfferModifiers::NONE;
        /// A booth lent by the caller (the shop's), or none: the card then makes its own.
        Engine::Ref<ItemRenderCamBase> partRenderer;
        Variations variation = Variations::PURCHASE;
        /// The dimmed backing behind the card.
        bool darkness = true;
    };

    /// Queues the card titled with the item's name. Without an item the answer is NO, at once.
    static void Show(const CatalogItemDefinition* item, OfferModifiers modifier, Variations variation,
                     ItemRenderCamBase* partRenderer, Tarn::UIDialogManager::ResultAction action, bool darkness = true);
    /// The look of a distribution, as every screen maps it.
    enum class Look { COMMON, RARE, EPIC, HALLOWEEN, WINTER, SPRING, SUMMER, AUTUMN };
    static Look LookOf(InventoryLawnMower::ItemDistribution distribution);
    /// Variations whose card is the short one.
    static bool IsShort(Variations variation);

    void SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) override;
    void OnClosed() override;

    /// What the card shows, for whoever checks it.
    const std::string& Button0Text() const;
    bool IsTall() const { return m_isTall; }
    Look CurrentLook() const { return m_look; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void SetUpItem(const Setup& setup);
    void SetUpBody(const CatalogItemDefinition& item);
    void SetUpDressing(const ItemDressing& dressing);
    void SetUpButtons(const Setup& setup);
    void SetUpPrizeButtons(const CatalogItemDefinition& item, Variations variation);
    void SetCoinsShown(bool shown);
    void SetFlourishColor(bool common, const std::string& shine, bool tall);
    void SetUpImage(const CatalogItemDefinition& item, ItemRenderCamBase* lent);
    const ItemDressing& DressingFor(Look look) const;
    void SetButtonText(const Engine::Ref<Engine::UIText>& text, const std::string& value);
    void SetButtonActive(int index, bool active);

    Engine::Ref<Engine::UIText> m_txtButton0;
    Engine::Ref<Engine::UIText> m_txtButton1;
    Engine::Ref<Engine::UIText> m_txtButton2;
    Engine::Ref<Engine::UIText> m_body;
    Engine::Ref<Engine::RawImage> m_image;
    Engine::Ref<Engine::UIImage> m_descBacking;
    Engine::Ref<Engine::UIImage> m_bigBacking;
    Engine::Ref<Engine::UIImage> m_itemBacking;
    Engine::Ref<Engine::UIImage> m_frame;
    Engine::Ref<Engine::RectTransform> m_backing;
    Engine::Ref<UIRichTextAnimation> m_coinAnimation;
    ItemDressing m_commonDressing;
    ItemDressing m_rareDressing;
    ItemDressing m_epicDressing;
    ItemDressing m_halloweenDressing;
    ItemDressing m_winterDressing;
    ItemDressing m_springDressing;
    ItemDressing m_summerDressing;
    ItemDressing m_autumnDressing;
    Engine::Ref<Engine::Object> m_sparkles;
    Engine::Ref<Engine::Object> m_sparklesShort;
    std::vector<Engine::Ref<Engine::UIImage>> m_shines;
    std::vector<Engine::Ref<Engine::Object>> m_rarityTexts;
    Engine::Ref<Engine::ParticleSystem> m_confetti;
    Engine::Ref<Engine::UIText> m_titleOutline;
    /// The chest on the card: chests are drawn by their own widget.
    Engine::Ref<UIChest> m_chest;
    Engine::Ref<Engine::Object> m_dim;

    Engine::Ref<ItemRenderCamBase> m_partRenderer;
    bool m_selfContainedPartRenderer = false;
    bool m_isTall = true;
    Look m_look = Look::COMMON;
};

} // namespace Game
