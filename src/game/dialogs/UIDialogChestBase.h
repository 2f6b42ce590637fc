#pragma once
/// The layout shared by the chest dialog and its twin, the van's consumable dialog: a chest picture, a
/// body text, an unlock time, and three buttons (the main action, the secondary one that the back key
/// presses, and the watch-an-advert one). What each button says and whether it shows depends on why
/// the dialog opens: a chest won, one to start unlocking, one to hurry, one to open at once, or an item
/// to buy. While a chest is being hurried the price follows the time left, once a second, and the
/// dialog goes by itself when the chest is ready.

#include "engine/scene/Ref.h"
#include "framework/ui/UIDialogBase.h"
#include "game/economy/OfferDefines.h"

#include <cstdint>
#include <string>

namespace Engine {
class Object;
class ParticleSystem;
} // namespace Engine

namespace Tarn {
class UITimerText;
}

namespace Game {

class CatalogItemDefinition;
class OfferManager;
class UIChest;
class UIRichTextAnimation;

class UIDialogChestBase : public Tarn::UIDialogBase {
public:
    enum class Variations : int32_t {
        WON_CHEST = 0,
        START_UNLOCK = 1,
        PURCHASE_HURRY = 2,
        PURCHASE_OPEN = 3,
        STORE_PURCHASE = 4,
        WON_CHEST_START_UNLOCK = 5
    };

    static constexpr const char* TERM_OK = "Tarn/OK";
    static constexpr const char* TERM_YES = "Tarn/YES";
    static constexpr const char* TERM_FREE = "GAME/FREE";
    static constexpr const char* TERM_BACK = "GAME/BACK";
    static constexpr const char* TERM_START = "GAME/CHEST_START";
    static constexpr const char* TERM_CANCEL = "GAME/CHEST_CANCEL";
    static constexpr const char* TERM_HURRY = "GAME/CHEST_HURRY";
    static constexpr const char* TERM_OTHER = "GAME/CHEST_OTHER";
    static constexpr const char* TERM_START_UNLOCKING = "GAME/CHEST_START_UNLOCKING";
    static constexpr const char* TERM_UNLOCK_LATER = "GAME/CHEST_UNLOCK_LATER";
    static constexpr const char* STAT_CHESTS_OPEN = "chestsOpen";
    static constexpr const char* STAT_CHESTS_WON = "chestsWon";
    static constexpr float FANFARE_DELAY = 0.5f;

    /// The coin price of a bought item: a discount multiplies it and rounds up to a whole coin.
    static int StorePrice(const CatalogItemDefinition& item, OfferModifiers modifier);
    /// A price as the interface writes numbers: groups of three, no decimals.
    static std::string PriceText(int price);

    void ShowDialog() override;
    void HideDialog() override;
    void OnClosed() override;

    /// "bigReward" and "pop", confetti, and half a second later the fanfare ("fanfare2" when big).
    void DoFanfare(bool big);

    Variations Variation() const { return m_variation; }
    /// The price on the main button (0 when it shows none).
    int Price() const { return m_price; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    /// Fills the buttons, the body and the unlock time for the item and the reason.
    void BuildContents(const CatalogItemDefinition& item, Variations variation, OfferModifiers modifier);
    /// The chest picture for the item, as each twin shows it.
    virtual void ApplyChestLook(const CatalogItemDefinition& item) = 0;

    Engine::Ref<Engine::Object> m_txtButton0;
    Engine::Ref<Engine::Object> m_txtButton1;
    Engine::Ref<Engine::Object> m_body;
    Engine::Ref<Tarn::UITimerText> m_unlockTime;
    /// What shows and hides with the unlock time (its backing); the timer's own object when absent.
    Engine::Ref<Engine::Object> m_unlockTimeGroup;
    Engine::Ref<UIChest> m_chest;
    Engine::Ref<UIRichTextAnimation> m_coinAnimation;
    Engine::Ref<Engine::ParticleSystem> m_confetti;
    Variations m_variation = Variations::WON_CHEST;
    int m_price = 0;

private:
    void OnSecond();
    void SetMainLabelTerm(const std::string& term);
    void SetMainLabelPrice(int price);
    void SetSecondLabelTerm(const std::string& term);
    static void SetActive(Tarn::UIButton* button, bool active);
    void ShowUnlockTime(bool show);
    void ShowWholeUnlockTime(const CatalogItemDefinition& item, OfferManager* offers);
    std::string SetUpButtons(const CatalogItemDefinition& item, Variations variation, OfferModifiers modifier,
                             OfferManager* offers);

    bool m_onSecondRegistered = false;
};

} // namespace Game
