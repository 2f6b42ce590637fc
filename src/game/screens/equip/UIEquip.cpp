/*
 * Shows the mower parts a page at a time, one page for each item set, and equips what the player
 * taps. ShowPanel creates the render rig, collects the open sets and fills the page through
 * SetUpItemsInSet; HidePanel lets the closing animation play before CleanUp releases the rig. A
 * page has one main button for each skin set, and the skin row below offers the variants of the
 * equipped one. m_selectedSetIndex decides which page is filled, and page changes and equipping
 * both run through the same fill. Separately, OnUpdate turns the mower towards the page's angle
 * until a drag takes over.
 */
#include "game/screens/equip/UIEquip.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Image.h"
#include "engine/resources/Clone.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "features/rating/SocialSharingFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateHome.h"
#include "game/flow/InputControlLegacy.h"
#include "game/flow/OnboardingManager.h"
#include "game/lawn/Mower.h"
#include "game/screens/UI.h"
#include "game/screens/equip/UIEquipButton.h"
#include "game/screens/equip/UIEquipInfoBox.h"
#include "game/screens/equip/UIEquipSetIcon.h"
#include "game/screens/renders/ItemRenderCamMower.h"
#include "game/ui/common/UIPanel.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Game {

namespace {
// Paired by position with m_buttonAssets, which GetButtonAssets indexes by an item's look, so a
// new look needs its name at the matching place. The list must have at least as many names as that
// array has entries.
constexpr const char* ASSET_FIELDS[] = {"m_buttonAssetsCommon",    "m_buttonAssetsRare",   "m_buttonAssetsEpic",
                                        "m_buttonAssetsHalloween", "m_buttonAssetsWinter", "m_buttonAssetsSpring",
                                        "m_buttonAssetsSummer",    "m_buttonAssetsAutumn"};
constexpr int RIDER_COUNT = 6;

using Ack = OwnedItem::AcknowledgeLevel;

// From 10 to 350 the raw difference is 340, which becomes -20, so the mower turns back through
// zero instead of almost all the way round.
float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

/// The distinct skin sets of a set's parts, in catalogue order.
std::vector<std::string> SkinSetsOf(const InventoryLawnMower& inventory, const std::string& setId) {
    // Parts with skin sets a, b, a give a, b. The position in this result is also the index of the
    // main button, so the catalogue order is the order on the page.
    std::vector<std::string> result;
    for (const CatalogItemDefinition* part : inventory.SortedMowerParts()) {
        const auto* data = part ? part->GetCustomData() : nullptr;
        if (!data || InventoryLawnMower::GetSetId(*part) != setId) continue;
        if (std::find(result.begin(), result.end(), data->m_skinSet) == result.end()) result.push_back(data->m_skinSet);
    }
    return result;
}
} // namespace

void UIEquip::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_selectionPanel", m_selectionPanel);
    Engine::LinkRef(v, "m_portrait", m_portrait);
    Engine::LinkRefs(v, "m_setIcons", m_setIcons);
    Engine::LinkRef(v, "m_buttonTemplate", m_buttonTemplate);
    Engine::LinkRef(v, "m_buttonContainer", m_buttonContainer);
    Engine::LinkRef(v, "m_buttonTemplateSkin", m_buttonTemplateSkin);
    Engine::LinkRef(v, "m_buttonContainerSkins", m_buttonContainerSkins);
    Engine::LinkRef(v, "m_scroller", m_scroller);
    Engine::LinkRef(v, "m_scrollerRect", m_scrollerRect);
    Engine::LinkRef(v, "m_infoBox", m_infoBox);
    v.Field("m_characterPortraits", m_characterPortraits);
    Engine::LinkRef(v, "m_characterName", m_characterName);
    Engine::LinkRef(v, "m_characterDesc", m_characterDesc);
    for (size_t i = 0; i < m_buttonAssets.size(); ++i)
        v.Field(ASSET_FIELDS[i], m_buttonAssets[i]);
    Engine::LinkRef(v, "m_dragInput", m_dragInput);
}

UIEquipInfoBox* UIEquip::InfoBox() const {
    return m_infoBox.Get();
}

ItemRenderCamMower* UIEquip::PartRenderCam() const {
    return m_partRenderCam.Get();
}

GameStateHome* UIEquip::HomeState() const {
    GameStateMachine* machine = Game::State();
    return machine ? machine->GetCurrentState<GameStateHome>() : nullptr;
}

// The authored templates become button 0 of their rows, and clones are made only for higher
// indices. Emptying both lists first keeps a repeated call from listing a template twice.
void UIEquip::Init() {
    GetObject().SetActive(false);
    m_selectedSetIndex = 0;
    if (UIPanel* panel = m_selectionPanel.Get()) panel->Init();
    if (UIEquipInfoBox* info = m_infoBox.Get()) info->Init();
    m_currentMowerEquipRotation = START_ROTATION;
    m_targettingRotation = true;
    m_itemButtons.clear();
    m_itemButtonsSkins.clear();
    if (UIEquipButton* main = m_buttonTemplate.Get()) {
        main->Init(*this);
        m_itemButtons.emplace_back(*main);
    }
    if (UIEquipButton* skin = m_buttonTemplateSkin.Get()) {
        skin->Init(*this);
        m_itemButtonsSkins.emplace_back(*skin);
    }
    for (auto& icon : m_setIcons)
        if (icon) icon->Init(*this);
    ShowRiderName(false);
}

const ButtonAssets& UIEquip::GetButtonAssets(const CatalogItemDefinition& item) const {
    return m_buttonAssets[static_cast<size_t>(LookOf(item))];
}

// An equal or higher option replaces the stored item, so the later of two equal requests wins.
// ShowPanel uses the highlight up by resetting the item, after which any option is accepted again.
void UIEquip::SetHighlightedItem(const CatalogItemDefinition* item, HighlightItemOptions option) {
    // A part bought or won is selected; merely showing the set of an unseen part never overrides that.
    if (m_highlightItem && option < m_highlightItemOptions) return;
    m_highlightItem = item;
    m_highlightItemOptions = option;
}

// ---- Showing and hiding ----

void UIEquip::FitToScreen() {
    Engine::Object* parent = GetObject().Parent();
    Engine::RectTransform* own = Engine::RectTransform::Of(GetObject());
    Engine::RectTransform* around = parent ? Engine::RectTransform::Of(*parent) : nullptr;
    if (!own || !around) return;
    const Engine::Vec2 screen = around->Size();
    // A parent that hasn't been laid out has no height to fit to, so scale and size are left
    // alone.
    if (screen.y <= 0.f) return;
    const float fit = std::clamp(screen.y / DESIGN_HEIGHT, MIN_FIT_SCALE, 1.f);
    // Laid out on a taller page that is drawn smaller, filling the screen exactly.
    GetObject().SetLocalScale({fit, fit, 1.f});
    // For a 1000 by 800 screen and a fit of 0.8 this adds 250 by 200; the page of 1250 by 1000
    // drawn at 0.8 covers the screen again. It counts on stretched anchors, where the size delta
    // is added to the parent's size.
    own->SetSizeDelta(screen / fit - screen);
}

// The animate argument is ignored: opening is always animated and PANEL_SECONDS is returned.
float UIEquip::ShowPanel(bool) {
    GetObject().SetActive(true);
    FitToScreen();
    m_finishedEquipping = false;
    Game* game = Game::Instance();
    ItemRenderCamMower& rig = ItemRenderCamMower::Create(GetScene());
    rig.Init(game ? game->MowerTemplatePath() : std::string(), RENDER_RES_BUTTONS, 0);
    // The rig has to be stored before SetUpItemsInSet runs, because the page queues its pictures
    // on it.
    m_partRenderCam = rig;
    if (UIEquipInfoBox* info = m_infoBox.Get()) info->SetDisabled();
    SetUpOpenMowerPartSets();
    UIPanel* panel = m_selectionPanel.Get();
    // The page is filled at full scale because CenterOnItem measures world positions, which would
    // collapse at scale 0. Only afterwards is the panel shrunk for its opening animation.
    if (panel) panel->GetObject().SetLocalScale(Engine::Vec3(1.f));
    const OnboardingManager* onboarding = Game::Onboarding();
    // Overrides the page that SetUpOpenMowerPartSets may have picked for a highlighted part.
    if (onboarding && onboarding->ShouldTrigger(FIRST_ITEM_POINT)) m_selectedSetIndex = 0;
    SetUpItemsInSet(m_selectedSetIndex, true);
    if (panel) {
        panel->GetObject().SetLocalScale(Engine::Vec3(0.f));
        panel->ShowPanel(true);
    }
    Tarn::Sound::Play(OPEN_SOUND);
    // The flag stops a second show without a hide in between from subscribing twice, which would
    // apply each drag twice.
    if (InputControlLegacy* input = Game::InputMan(); input && !m_dragSubscribed) {
        m_dragSubscription = input->OnDragged().Subscribe(
            *this, [this](Engine::Vec2 delta, Engine::Vec2 previous) { OnDrag(delta, previous); });
        m_dragSubscribed = true;
    }
    UIEquipButton* toEquip = m_buttonToEquip.Get();
    if (toEquip && m_highlightItem && m_highlightItemOptions == HighlightItemOptions::SELECT) {
        // Copied because the highlight and m_buttonToEquip are both reset below, long before the
        // delayed call runs. The button may also be gone by then, so it is held in a Ref.
        const std::string id = m_highlightItem->ItemId;
        Engine::Ref<UIEquipButton> button = *toEquip;
        Tweens().DelayedCall(*this, SELECT_DELAY, [this, id, button] {
            if (button) OnEquip(id, button.Get());
        });
    }
    m_buttonToEquip = {};
    m_highlightItem = nullptr;
    ShowRiderName(false);
    UpdateRiderIcon();
    return PANEL_SECONDS;
}

// The object stays active and the rig alive for PANEL_SECONDS so that the part pictures remain
// during the closing animation. CleanUp then takes both away.
float UIEquip::HidePanel(bool animate) {
    if (InputControlLegacy* input = Game::InputMan(); input && m_dragSubscribed)
        input->OnDragged().Unsubscribe(m_dragSubscription);
    m_dragSubscribed = false;
    Tarn::GameTarn::TriggerCloudSavePoint();
    if (UIPanel* panel = m_selectionPanel.Get()) panel->HidePanel(animate);
    if (UIEquipInfoBox* info = m_infoBox.Get(); info && info->IsShowing()) info->HidePanel(animate);
    m_showingInfo = false;
    Tweens().DelayedCall(*this, PANEL_SECONDS, [this] { CleanUp(); });
    return PANEL_SECONDS;
}

void UIEquip::CleanUp() {
    // The buttons let go of their textures before the rig that rendered them is released. Skin
    // buttons are left out because this class gives pictures to the main row alone.
    for (auto& button : m_itemButtons)
        if (button) button->UpdateItemPic(nullptr);
    if (ItemRenderCamMower* rig = m_partRenderCam.Get()) rig->Release();
    m_partRenderCam = {};
    GetObject().SetActive(false);
}

// ---- Pages ----

void UIEquip::SetUpOpenMowerPartSets() {
    // Holds pointers to the inventory's set definitions, not copies, and is rebuilt on every show.
    m_openSets.clear();
    const InventoryLawnMower* inventory = Game::Inventory();
    if (!inventory) return;
    for (const auto& set : inventory->SetDefinitions()) {
        m_openSets.push_back(&set);
        if (!m_highlightItem) continue;
        // Opens the page holding the highlighted part, provided that part is unlocked; otherwise
        // the last page stays selected. The set has just been appended, so with three sets listed
        // so far its index is 2.
        for (const CatalogItemDefinition* part : inventory->SortedMowerParts())
            if (part == m_highlightItem && InventoryLawnMower::GetSetId(*part) == set.m_id &&
                inventory->IsUnlocked(part->ItemId))
                m_selectedSetIndex = static_cast<int>(m_openSets.size()) - 1;
    }
    // The selection is remembered between shows, and a shorter list could leave it past the end.
    if (m_selectedSetIndex >= static_cast<int>(m_openSets.size())) m_selectedSetIndex = 0;
}

// Grows the row one clone at a time until the index exists and reuses those buttons for later
// pages. Returns null when the template, the container or the cloned component is absent, so
// callers have to check.
UIEquipButton* UIEquip::MainButton(size_t index) {
    while (m_itemButtons.size() <= index) {
        UIEquipButton* source = m_buttonTemplate.Get();
        Engine::Object* container = m_buttonContainer.Get();
        Engine::Object* copy = source && container ? &Engine::CloneObject(source->GetObject(), container) : nullptr;
        UIEquipButton* button = copy ? copy->GetComponent<UIEquipButton>() : nullptr;
        if (!button) return nullptr;
        button->Init(*this);
        m_itemButtons.emplace_back(*button);
    }
    return m_itemButtons[index].Get();
}

// Works like MainButton on the skin row, with its own template, container and list.
UIEquipButton* UIEquip::SkinButton(size_t index) {
    while (m_itemButtonsSkins.size() <= index) {
        UIEquipButton* source = m_buttonTemplateSkin.Get();
        Engine::Object* container = m_buttonContainerSkins.Get();
        Engine::Object* copy = source && container ? &Engine::CloneObject(source->GetObject(), container) : nullptr;
        UIEquipButton* button = copy ? copy->GetComponent<UIEquipButton>() : nullptr;
        if (!button) return nullptr;
        button->Init(*this);
        m_itemButtonsSkins.emplace_back(*button);
    }
    return m_itemButtonsSkins[index].Get();
}

// A full fill is for a new page: it renders every owned picture, resets the skin row, centres the
// row and turns the mower. A partial one follows an equip and refreshes the buttons in place. The
// contents come from m_selectedSetIndex; setNumber only chooses the highlighted set icon, so
// callers pass the same value.
void UIEquip::SetUpItemsInSet(int setNumber, bool full) {
    InventoryLawnMower* inventory = Game::Inventory();
    if (!inventory || m_openSets.empty()) return;
    m_selectedSetIndex = std::clamp(m_selectedSetIndex, 0, static_cast<int>(m_openSets.size()) - 1);
    const InventoryLawnMower::ItemSetDefinition& set = *m_openSets[m_selectedSetIndex];
    const std::vector<std::string> skinSets = SkinSetsOf(*inventory, set.m_id);
    m_centreOn = {};
    bool anySkinRow = false;

    for (size_t n = 0; n < skinSets.size(); ++n) {
        UIEquipButton* button = MainButton(n);
        if (!button) break;
        const auto parts = inventory->GetMowerPartsBySkinSet(set.m_id, skinSets[n]);
        if (parts.empty()) continue;
        const CatalogItemDefinition* firstOwned = nullptr;
        const CatalogItemDefinition* equipped = nullptr;
        const CatalogItemDefinition* lastEquipped = nullptr;
        bool isNew = false;
        // Goes through the variants of one skin set, skipping those not owned, to decide which of
        // them represents the set on its main button.
        for (const CatalogItemDefinition* part : parts) {
            OwnedItem* owned = inventory->GetOwnedItem(part->ItemId);
            if (!owned) continue;
            if (!firstOwned) firstOwned = part;
            if (part == m_highlightItem && m_highlightItemOptions == HighlightItemOptions::SELECT)
                m_buttonToEquip = *button;
            if (owned->ackLevel == Ack::EQUIPPED) equipped = part;
            if (owned->ackLevel == Ack::LAST_EQUIPPED_IN_SKIN_SET) lastEquipped = part;
            // The level has to be read before Acknowledge on the next line can change it. SEEN
            // still counts as new, so the badge survives merely looking at the page.
            if (owned->ackLevel == Ack::NONE || owned->ackLevel == Ack::SEEN) isNew = true;
            owned->Acknowledge(Ack::SEEN);
        }
        // Equipped wins, then the variant last worn from this skin set, then the first owned. If B
        // was last worn and A is also owned, B is shown; if nothing is owned, the first in the
        // list stands in.
        const CatalogItemDefinition* shown =
            equipped ? equipped : (lastEquipped ? lastEquipped : (firstOwned ? firstOwned : parts.front()));
        // An unowned set gets neither a rendered picture, a selection nor a badge.
        if (!firstOwned) {
            button->SetupButton(*shown, true);
            continue;
        }
        // A partial refresh skips buttons that already show the right item, which avoids rendering
        // their pictures again.
        if (full || !button->IsItem(shown->ItemId)) {
            button->SetupButton(*shown, false);
            if (ItemRenderCamMower* rig = m_partRenderCam.Get()) {
                // The picture may arrive after the button has been destroyed or given another item
                // by a page change. The callback therefore checks both the button and the item id
                // before it uses the texture.
                Engine::Ref<UIEquipButton> target = *button;
                rig->AddItemToStaticRenderQueue(shown->ItemId,
                                                [target](const std::string& id, std::shared_ptr<Engine::Texture> tex) {
                                                    if (target && target->IsItem(id)) target->UpdateItemPic(tex);
                                                });
            }
        }
        button->SetSelected(equipped != nullptr);
        button->SetBadge(isNew ? UIEquipButton::Badge::NEW : UIEquipButton::Badge::NONE);
        // Only the skin set being worn fills the skin row, and its button is the one the page
        // scrolls to.
        if (equipped) {
            SetUpSkinButtons(parts, equipped);
            anySkinRow = true;
            m_centreOn = *button;
        }
    }
    // Stopping here after an equip keeps the scroll position and the set icons as they are, and
    // leaves the info box just opened on screen.
    if (!full) return;

    // No part of this page is equipped, so the previous page's variants have to be cleared out.
    if (!anySkinRow) SetUpSkinButtons({}, nullptr);
    if (UIEquipInfoBox* info = m_infoBox.Get(); info && info->IsShowing()) info->HidePanel(true);
    m_showingInfo = false;
    // Buttons are reused across pages: going from six skin sets to four hides buttons 4 and 5.
    for (size_t i = skinSets.size(); i < m_itemButtons.size(); ++i)
        if (UIEquipButton* extra = m_itemButtons[i].Get()) extra->Hide();
    SetupSet(setNumber);
    // The buttons have just been changed, so the layout must be brought up to date before
    // CenterOnItem reads their positions.
    Engine::Canvas::ForceUpdateCanvases(GetScene());
    if (UIEquipButton* centre = m_centreOn.Get()) CenterOnItem(*centre);
    // Ends a spin started by dragging and turns the mower to the angle this set defines.
    m_targettingRotation = true;
    m_currentMowerEquipRotation = set.m_equipMowerRotation;
}

// With fewer than two variants there is nothing to choose between, so every skin button and the
// row itself are hidden. Passing an empty list is how a caller clears the row.
void UIEquip::SetUpSkinButtons(const std::vector<const CatalogItemDefinition*>& parts,
                               const CatalogItemDefinition* selected) {
    Engine::Log::Info("Setting up skin buttons");
    InventoryLawnMower* inventory = Game::Inventory();
    size_t used = 0;
    if (parts.size() >= 2 && inventory) {
        for (const CatalogItemDefinition* part : parts) {
            Engine::Log::Info(part->ItemId);
            UIEquipButton* button = SkinButton(used);
            if (!button) break;
            ++used;
            OwnedItem* owned = inventory->GetOwnedItem(part->ItemId);
            button->SetupButton(*part, owned == nullptr);
            if (part == m_highlightItem && m_highlightItemOptions == HighlightItemOptions::SELECT)
                m_buttonToEquip = *button;
            button->SetSelected(part == selected);
            if (owned) {
                // Taken before Acknowledge so the badge reflects the earlier level. The comparison
                // relies on the levels being declared in rising order, with those below USED
                // counting as new.
                const bool isNew = owned->ackLevel < Ack::USED;
                button->SetBadge(isNew ? UIEquipButton::Badge::NEW : UIEquipButton::Badge::NONE);
                if (isNew) owned->Acknowledge(Ack::SEEN);
            }
        }
    }
    for (size_t i = used; i < m_itemButtonsSkins.size(); ++i)
        if (UIEquipButton* extra = m_itemButtonsSkins[i].Get()) extra->Hide();
    // An empty row takes its strip away with it.
    if (Engine::Object* row = m_buttonContainerSkins.Get()) row->SetActive(used > 0);
}

// Having too few icons is logged but does no harm here: no position equals setNumber, so every
// icon is left unlit.
void UIEquip::SetupSet(int setNumber) {
    if (setNumber >= static_cast<int>(m_setIcons.size())) Engine::Log::Error("Not enough set icons!");
    for (size_t i = 0; i < m_setIcons.size(); ++i)
        if (UIEquipSetIcon* icon = m_setIcons[i].Get()) icon->SetHighlighted(static_cast<int>(i) == setNumber, false);
}

void UIEquip::CenterOnItem(const UIEquipButton& button) {
    Engine::Object* viewport = m_scrollerRect.Get();
    Engine::Object* row = m_buttonContainer.Get();
    Engine::RectTransform* viewRect = viewport ? Engine::RectTransform::Of(*viewport) : nullptr;
    Engine::RectTransform* rowRect = row ? Engine::RectTransform::Of(*row) : nullptr;
    if (!viewRect || !rowRect) return;
    // Corners 0 and 2 are diagonal opposites, so the mean of their x values is the middle of the
    // viewport.
    const auto corners = viewRect->WorldCorners();
    const float centre = 0.5f * (corners[0].x + corners[2].x);
    const float shift = centre - button.GetObject().Position().x;
    // The row moves in its parent's units, which the canvas may scale.
    const float scale = row->Parent() ? row->Parent()->LossyScale().x : 1.f;
    Engine::Vec2 at = rowRect->AnchoredPosition();
    // With the viewport centre at 500 and the button at 620 the shift is -120; under a parent
    // scale of 0.5 the row moves by -240 of its own units. A zero scale falls back to the unscaled
    // shift to avoid dividing by it.
    at.x += scale != 0.f ? shift / scale : shift;
    rowRect->SetAnchoredPosition(at);
    if (Engine::ScrollRect* scroller = m_scroller.Get()) {
        scroller->StopMovement();
        // Centring the first or last button would pull the row past its end, so the scroll
        // position is limited to the valid range. Movement is stopped first so leftover scrolling
        // can't carry the row on.
        scroller->SetHorizontalNormalizedPosition(std::clamp(scroller->HorizontalNormalizedPosition(), 0.f, 1.f));
    }
}

void UIEquip::ChangePage(int index) {
    // Uses the item ids of the page being left, so it has to run before SetUpItemsInSet gives the
    // buttons new items.
    if (ItemRenderCamMower* rig = m_partRenderCam.Get())
        for (auto& button : m_itemButtons)
            if (button && button->IsShowing() && !button->IsDot()) rig->FreeTexture(button->ItemId());
    for (auto& button : m_itemButtons)
        if (button) button->UpdateItemPic(nullptr);
    m_selectedSetIndex = index;
    SetUpItemsInSet(m_selectedSetIndex, true);
    Game* game = Game::Instance();
    // A tween still running on the mower would compete with UpdateMowerSpin, which turns it to the
    // new page's angle.
    if (Mower* mower = game ? game->GetMower() : nullptr) Tweens().Cancel(mower->GetObject());
}

void UIEquip::OnTapNextSet(bool right) {
    const int count = static_cast<int>(m_openSets.size());
    if (count == 0) return;
    // Wraps at both ends. With five sets, left from 0 gives -1, then 4, and right from 4 gives 0;
    // adding count is needed because % keeps the negative sign.
    const int next = ((m_selectedSetIndex + (right ? 1 : -1)) % count + count) % count;
    ChangePage(next);
}

void UIEquip::OnTapSet(int setNumber) {
    if (setNumber == m_selectedSetIndex || setNumber < 0 || setNumber >= static_cast<int>(m_openSets.size())) return;
    ChangePage(setNumber);
}

// Lights the pressed icon as a preview without changing the page. The set already open is ignored
// on both press and release.
void UIEquip::OnInputDownSet(int setNumber) {
    if (setNumber == m_selectedSetIndex) return;
    Tarn::Sound::Play("uiButtonDown");
    if (setNumber < static_cast<int>(m_setIcons.size()))
        if (UIEquipSetIcon* icon = m_setIcons[setNumber].Get()) icon->SetHighlighted(true, true);
}

// Removes the preview first; if OnTapSet accepts the number, filling the page lights the icon
// again as selected. A number without an open set ends up unlit.
void UIEquip::OnInputUpSet(int setNumber) {
    if (setNumber == m_selectedSetIndex) return;
    Tarn::Sound::Play("uiButtonUp");
    if (setNumber < static_cast<int>(m_setIcons.size()))
        if (UIEquipSetIcon* icon = m_setIcons[setNumber].Get()) icon->SetHighlighted(false, false);
    OnTapSet(setNumber);
}

// ---- Equipping ----

void UIEquip::OnEquip(const std::string& itemId, UIEquipButton* button) {
    GameStateHome* home = HomeState();
    InventoryLawnMower* inventory = Game::Inventory();
    if (!home || !inventory) return;
    const CatalogItemDefinition* item = inventory->GetCatalogItemById(itemId);
    if (!item) return;
    if (home->UiEquip(itemId)) {
        // The button is optional, because a delayed or outside call may have none to mark.
        if (button) SetSelected(*button);
        // A partial refresh, since a full one would close the info box that SetSelected has just
        // filled.
        SetUpItemsInSet(m_selectedSetIndex, false);
    } else if (UIEquipInfoBox* info = m_infoBox.Get()) {
        info->SetItem(*item);
    }
    m_showingInfo = true;
    ShowRiderName(false);
}

// Also takes skin buttons. No main button then matches, so all of them lose their mark here, and
// the refresh in OnEquip marks the one whose skin set is equipped.
void UIEquip::SetSelected(UIEquipButton& button) {
    InventoryLawnMower* inventory = Game::Inventory();
    const CatalogItemDefinition* item = inventory ? inventory->GetCatalogItemById(button.ItemId()) : nullptr;
    if (!item) return;
    if (UIEquipInfoBox* info = m_infoBox.Get()) info->SetItem(*item);
    PlayEquipSound(*item);
    if (const auto* data = item->GetCustomData())
        SetUpSkinButtons(inventory->GetMowerPartsBySkinSet(InventoryLawnMower::GetSetId(*item), data->m_skinSet), item);
    for (auto& main : m_itemButtons)
        if (main && main->IsShowing()) main->SetSelected(main.Get() == &button);
}

// Body, cutter, seat and steering play "equipRandom" at once and again after a random delay.
// Wheels and unlisted parts get only the delayed one, and a hat gets neither.
void UIEquip::PlayEquipSound(const CatalogItemDefinition& item) {
    bool thenRandom = true;
    switch (Mower::GetPartId(item)) {
    case Mower::MowerPartId::body:
        Tarn::Sound::Play("equipHard");
        Tarn::Sound::Play("equipRandom");
        break;
    case Mower::MowerPartId::cutter:
    case Mower::MowerPartId::seat:
    case Mower::MowerPartId::steering:
        Tarn::Sound::Play("equipSoft");
        Tarn::Sound::Play("equipRandom");
        break;
    case Mower::MowerPartId::wheels:
        Tarn::Sound::Play("equipPneumatic");
        break;
    case Mower::MowerPartId::hat:
        Tarn::Sound::Play("equipHat");
        thenRandom = false;
        break;
    default:
        break;
    }
    if (thenRandom)
        Tarn::Sound::Play("equipRandom", 1.f, 1.f,
                          Engine::SharedRandom().Range(EQUIP_RANDOM_DELAY_MIN, EQUIP_RANDOM_DELAY_MAX));
}

// ---- The rider, the info box, sharing ----

void UIEquip::OnTapDone() {
    if (GameStateHome* home = HomeState()) home->BackFromEquip();
}

// m_showingInfo makes repeated taps harmless: only the first one after an item was shown starts
// the hide.
void UIEquip::OnTapCloseInfo() {
    if (!m_showingInfo) return;
    if (UIEquipInfoBox* info = m_infoBox.Get()) info->HidePanel(true);
    m_showingInfo = false;
}

void UIEquip::OnTapSwapCharacter() {
    Engine::Log::Info("Swapping character!");
    Game* game = Game::Instance();
    if (!game || !game->HasPlayerData()) return;
    const int current = game->GetPlayerData().character;
    const int* begin = std::begin(RIDER_ORDER);
    const int* end = std::end(RIDER_ORDER);
    // Riders follow RIDER_ORDER, not their numbers, and the last one leads back to the first. A
    // current rider that isn't in the list leaves everything unchanged.
    const int* at = std::find(begin, end, current);
    if (at == end) return;
    const int next = (at + 1 == end) ? *begin : *(at + 1);
    game->SetPlayerCharacter(next, false);
    if (UIEquipInfoBox* info = m_infoBox.Get(); info && info->IsShowing()) info->HidePanel(true);
    m_showingInfo = false;
    // The texts are read after the switch so that they describe the new rider.
    if (Engine::UIText* name = m_characterName.Get()) name->SetText(game->GetPlayerData().GetCharacterName());
    if (Engine::UIText* desc = m_characterDesc.Get()) desc->SetText(game->GetPlayerData().GetCharacterDescription());
    ShowRiderName(true);
    UpdateRiderIcon();
}

void UIEquip::ShowRiderName(bool show) {
    if (Engine::UIText* name = m_characterName.Get()) name->GetObject().SetActive(show);
    if (Engine::UIText* desc = m_characterDesc.Get()) desc->GetObject().SetActive(show);
}

void UIEquip::UpdateRiderIcon() {
    Game* game = Game::Instance();
    Engine::UIImage* portrait = m_portrait.Get();
    if (!game || !game->HasPlayerData() || !portrait) return;
    // Brings any stored number into 0 to 5: 7 becomes 1, and -1 becomes 5 because of the added
    // count. If the portrait list is too short, the present picture stays.
    const int rider = ((game->GetPlayerData().character % RIDER_COUNT) + RIDER_COUNT) % RIDER_COUNT;
    if (rider < static_cast<int>(m_characterPortraits.size())) portrait->SetSpriteName(m_characterPortraits[rider]);
}

void UIEquip::OnTapShare() {
    Engine::Log::Info("Sharey Share");
    if (UI* ui = UI::Get()) ui->DoScreenFlash(SHARE_FLASH_SECONDS, 0.f);
    GameCamera* camera = Game::GetCamera();
    if (!camera) return;
    // The callback captures nothing, so it doesn't depend on this screen still existing when the
    // picture is ready.
    camera->TakeEquipScreenie([](const Engine::Image& picture) {
        // The localised text carries the right-to-left fix where the language needs it.
        const std::string text = Tarn::Localisation::Localise(SHARE_TERM) + SHARE_TAG;
        auto* sharing = Game::GetFeature<Tarn::SocialSharingFeature>();
        if (!sharing) return;
        Tarn::SocialSharingFeature::Picture shared;
        shared.width = picture.Width();
        shared.height = picture.Height();
        // The pixels are copied because the callback receives the image only by reference.
        shared.rgba.assign(picture.Data(), picture.Data() + picture.ByteSize());
        sharing->ShareScreenie(text, shared);
    });
}

// ---- Spinning the mower ----

void UIEquip::OnDrag(Engine::Vec2 delta, Engine::Vec2 previousPosition) {
    Engine::Object* area = m_dragInput.Get();
    Engine::RectTransform* rect = area ? Engine::RectTransform::Of(*area) : nullptr;
    if (!rect || !area->IsActiveInHierarchy()) return;
    if (!rect->ContainsScreenPoint(previousPosition, nullptr)) return;
    m_velocity += (delta.x * MOWER_DRAG_MULTIPLIER - m_velocity) * DRAG_SMOOTHING;
    m_targettingRotation = false;
}

void UIEquip::OnUpdate() {
    UpdateMowerSpin();
}

// Works in one of two modes: easing towards the page's angle, or coasting at the speed left by a
// drag. Both start from the mower's actual rotation, so switching between them causes no jump.
void UIEquip::UpdateMowerSpin() {
    Game* game = Game::Instance();
    Mower* mower = game ? game->GetMower() : nullptr;
    if (!mower) return;
    const float dt = GetScene().Time().DeltaTime();
    const float current = mower->GetObject().LocalEuler().z;
    if (m_targettingRotation) {
        const float maxStep = MAX_TURN_DEGREES_PER_SECOND * dt;
        // Covers a TARGET_FOLLOW share of the short arc each frame, limited by the top turning
        // speed. At 350 with a target of 10 the arc is +20, not -340.
        const float step =
            std::clamp(DeltaAngle(current, m_currentMowerEquipRotation) * TARGET_FOLLOW, -maxStep, maxStep);
        if (step != 0.f) mower->SetRotation(current + step);
        return;
    }
    if (m_velocity != 0.f) mower->SetRotation(current + m_velocity * dt);
    // The speed shrinks with every coasting frame, so the spin dies away after the last drag.
    m_velocity *= SPIN_DAMPING;
}

} // namespace Game
