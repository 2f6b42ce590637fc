#pragma once
/// The equip screen: the player dresses the mower. Pages go through the mower-part sets; each page has
/// one main button per skin set (a live picture of the part shown), a row of skin buttons for the variants
/// of the chosen part, an information box about it, the rider's portrait that swaps to the next rider,
/// and a share button that sends a picture of the dressed mower. The live mower stands in the camera's
/// equip view meanwhile and spins under a finger. The home state does the equipping itself.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/screens/equip/UIEquipLooks.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class RectTransform;
class ScrollRect;
class UIImage;
class UIText;
} // namespace Engine

namespace Game {

class GameStateHome;
class ItemRenderCamMower;
class UIEquipButton;
class UIEquipInfoBox;
class UIEquipSetIcon;
class UIPanel;

class UIEquip : public Engine::Component {
public:
    enum class HighlightItemOptions { SHOW_SET = 0, SELECT = 1 };
    static constexpr int RENDER_RES_BUTTONS = 128;
    static constexpr float MOWER_DRAG_MULTIPLIER = 10.f;
    static constexpr float PANEL_SECONDS = 0.3f;
    static constexpr float START_ROTATION = -60.f;
    static constexpr float SELECT_DELAY = 0.5f;
    static constexpr float DRAG_SMOOTHING = 0.2f;
    static constexpr float SPIN_DAMPING = 0.95f;
    static constexpr float TARGET_FOLLOW = 0.1f;
    static constexpr float MAX_TURN_DEGREES_PER_SECOND = 360.f;
    static constexpr float SHARE_FLASH_SECONDS = 0.6f;
    static constexpr float EQUIP_RANDOM_DELAY_MIN = 0.1f;
    static constexpr float EQUIP_RANDOM_DELAY_MAX = 0.2f;
    static constexpr const char* OPEN_SOUND = "openEquip";
    static constexpr const char* SHARE_TERM = "GAME/SHARE_MOWER_MESSAGE";
    static constexpr const char* SHARE_TAG = " #Greenstripe";
    static constexpr const char* FIRST_ITEM_POINT = "firstItem";
    /// The order in which the portrait swaps riders.
    static constexpr int RIDER_ORDER[] = {0, 5, 2, 1, 4, 3};

    void Init();
    float ShowPanel(bool animate);
    float HidePanel(bool animate);
    void SetHighlightedItem(const CatalogItemDefinition* item, HighlightItemOptions option);

    // Controls
    void OnTapNextSet(bool right);
    void OnTapNextSetRight() { OnTapNextSet(true); }
    void OnTapNextSetLeft() { OnTapNextSet(false); }
    void OnTapSet(int setNumber);
    void OnInputDownSet(int setNumber);
    void OnInputUpSet(int setNumber);
    void OnTapDone();
    void OnTapCloseInfo();
    void OnTapShare();
    void OnTapSwapCharacter();
    void OnEquip(const std::string& itemId, UIEquipButton* button);
    /// The selected button's look and sound, its information and its skin row.
    void SetSelected(UIEquipButton& button);
    static void PlayEquipSound(const CatalogItemDefinition& item);

    const ButtonAssets& GetButtonAssets(const CatalogItemDefinition& item) const;
    ItemRenderCamMower* PartRenderCam() const;

    // Queries
    bool IsFinishedEquipping() const { return m_finishedEquipping; }
    UIEquipInfoBox* InfoBox() const;
    float CurrentMowerEquipRotation() const { return m_currentMowerEquipRotation; }
    bool IsTargettingRotation() const { return m_targettingRotation; }
    float Velocity() const { return m_velocity; }
    int SelectedSetIndex() const { return m_selectedSetIndex; }
    bool IsShowingInfo() const { return m_showingInfo; }
    const std::vector<Engine::Ref<UIEquipButton>>& ItemButtons() const { return m_itemButtons; }
    const std::vector<Engine::Ref<UIEquipButton>>& SkinButtons() const { return m_itemButtonsSkins; }
    const CatalogItemDefinition* HighlightItem() const { return m_highlightItem; }
    HighlightItemOptions HighlightOption() const { return m_highlightItemOptions; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    void SetUpOpenMowerPartSets();
    void SetUpItemsInSet(int setNumber, bool full);
    void SetUpSkinButtons(const std::vector<const CatalogItemDefinition*>& parts,
                          const CatalogItemDefinition* selected);
    void SetupSet(int setNumber);
    void CenterOnItem(const UIEquipButton& button);
    void ChangePage(int index);
    void OnDrag(Engine::Vec2 delta, Engine::Vec2 previousPosition);
    void UpdateMowerSpin();
    void UpdateRiderIcon();
    void ShowRiderName(bool show);
    void CleanUp();
    UIEquipButton* MainButton(size_t index);
    UIEquipButton* SkinButton(size_t index);
    GameStateHome* HomeState() const;

    Engine::Ref<UIPanel> m_selectionPanel;
    Engine::Ref<Engine::UIImage> m_portrait;
    std::vector<Engine::Ref<UIEquipSetIcon>> m_setIcons;
    Engine::Ref<UIEquipButton> m_buttonTemplate;
    Engine::Ref<Engine::Object> m_buttonContainer;
    Engine::Ref<UIEquipButton> m_buttonTemplateSkin;
    Engine::Ref<Engine::Object> m_buttonContainerSkins;
    Engine::Ref<Engine::ScrollRect> m_scroller;
    Engine::Ref<Engine::Object> m_scrollerRect;
    std::vector<Engine::Ref<UIEquipButton>> m_itemButtons;
    std::vector<Engine::Ref<UIEquipButton>> m_itemButtonsSkins;
    int m_selectedSetIndex = 0;
    bool m_finishedEquipping = false;
    bool m_showingInfo = false;
    Engine::Ref<UIEquipInfoBox> m_infoBox;
    std::vector<std::string> m_characterPortraits;
    Engine::Ref<Engine::UIText> m_characterName;
    Engine::Ref<Engine::UIText> m_characterDesc;
    std::array<ButtonAssets, static_cast<size_t>(EquipLook::COUNT)> m_buttonAssets;
    Engine::Ref<Engine::Object> m_dragInput;
    float m_velocity = 0.f;
    bool m_targettingRotation = true;
    float m_currentMowerEquipRotation = START_ROTATION;
    Engine::Ref<ItemRenderCamMower> m_partRenderCam;
    std::vector<const InventoryLawnMower::ItemSetDefinition*> m_openSets;
    const CatalogItemDefinition* m_highlightItem = nullptr;
    HighlightItemOptions m_highlightItemOptions = HighlightItemOptions::SELECT;
    Engine::Ref<UIEquipButton> m_buttonToEquip;
    Engine::Ref<UIEquipButton> m_centreOn;
    uint64_t m_dragSubscription = 0;
    bool m_dragSubscribed = false;
};

} // namespace Game
