/*
 * Drives one button of the equip row, which stands either for a catalogue item or for a small
 * inert dot. The parent screen is handed over in Init, and SetupButton then picks the dot or item
 * layout, which SetBadge, SetSelected and UpdateItemPic refine. A tap goes back to the parent with
 * the stored item id. Main buttons show a live texture and handle their own press feedback, while
 * skin buttons show a sprite from the part's folder.
 */
#include "game/screens/equip/UIEquipButton.h"

#include "engine/base/Log.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/UIImage.h"
#include "engine/render/Texture.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/Sound.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/lawn/Mower.h"
#include "game/screens/equip/UIEquip.h"
#include "game/ui/common/ScrollRectPass.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

namespace {
constexpr const char* SKIN_ICON = "/skinIcon";

// Reward, secret and event parts get no dot, so the row does not hint that they exist.
bool GivesNoDot(const CatalogItemDefinition& item) {
    using D = InventoryLawnMower::ItemDistribution;
    const D d = InventoryLawnMower::GetDistribution(item);
    return d == D::REWARD || d == D::SECRET || InventoryLawnMower::IsEventDistribution(d);
}

void SetShown(Engine::Component* c, bool shown) {
    if (c) c->GetObject().SetActive(shown);
}
} // namespace

void UIEquipButton::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_icon", m_icon);
    Engine::LinkRef(v, "m_iconSkin", m_iconSkin);
    Engine::LinkRef(v, "m_button", m_button);
    Engine::LinkRef(v, "m_backing", m_backing);
    Engine::LinkRef(v, "m_frame", m_frame);
    Engine::LinkRef(v, "m_badge", m_badge);
    Engine::LinkRef(v, "m_highlight", m_highlight);
    v.Field("m_badgeNew", m_badgeNew);
    Engine::LinkRef(v, "m_layout", m_layout);
    Engine::LinkRef(v, "m_dotHolder", m_dotHolder);
    v.Field("m_isSkinButton", m_isSkinButton);
    Engine::LinkRef(v, "m_dotImage", m_dotImage);
    Engine::LinkRef(v, "m_scrollPassRect", m_scrollPassRect);
}

Engine::RawImage* UIEquipButton::Icon() const {
    return m_icon.Get();
}

UIButtonMowing* UIEquipButton::Button() const {
    return m_button.Get();
}

// Comes before SetupButton and taps: without a parent there are no look assets to apply, and
// OnTapButton returns early.
void UIEquipButton::Init(UIEquip& parent) {
    m_parent = &parent;
    if (UIButtonMowing* button = m_button.Get()) {
        button->PreInit();
        // Main buttons give their own pressed feedback, so that a drag handed to the row can undo it.
        if (!m_isSkinButton) button->SetUpdatePressedState(false);
        button->OnClicked().Subscribe(*this, [this] { OnTapButton(); });
    }
    // The pass rect gets OnInputUp as its callback, so a press that turns into a scroll can return
    // the button to full size.
    if (ScrollRectPass* pass = m_scrollPassRect.Get()) pass->Init([this] { OnInputUp(); });
}

bool UIEquipButton::IsShowing() const {
    return GetObject().IsActiveSelf();
}

// Buttons are reused, so both layouts switch the other's children off or on again. The active
// state and scale are reset first, because the last use may have hidden the button or left it
// pressed.
void UIEquipButton::SetupButton(const CatalogItemDefinition& item, bool isDot) {
    GetObject().SetActive(true);
    GetObject().SetLocalScale(Engine::Vec3(1.f));
    if (UIButtonMowing* button = m_button.Get()) button->SetInteractive(!isDot);
    const ButtonAssets* look = m_parent ? &m_parent->GetButtonAssets(item) : nullptr;
    if (isDot) {
        m_itemId.clear();
        m_selected = false;
        // Hiding the whole object is enough here; the children keep their old state until the next
        // setup turns the object on again.
        if (GivesNoDot(item)) {
            GetObject().SetActive(false);
            return;
        }
        if (Engine::Object* dot = m_dotHolder.Get()) dot->SetActive(true);
        if (Engine::UIImage* dot = m_dotImage.Get(); dot && look) dot->SetColor(look->m_dot);
        SetShown(m_frame.Get(), false);
        SetShown(m_iconSkin.Get(), false);
        if (!m_isSkinButton) {
            SetShown(m_icon.Get(), false);
            if (Engine::LayoutElement* layout = m_layout.Get()) layout->SetPreferredSize(DOT_WIDTH, -1.f);
        }
        SetShown(m_backing.Get(), false);
        SetShown(m_badge.Get(), false);
        SetShown(m_highlight.Get(), false);
        return;
    }
    if (Engine::Object* dot = m_dotHolder.Get()) dot->SetActive(false);
    if (Engine::UIImage* frame = m_frame.Get()) {
        frame->GetObject().SetActive(true);
        if (look) frame->SetSpriteName(look->m_frame);
    }
    if (Engine::UIImage* backing = m_backing.Get()) {
        backing->GetObject().SetActive(true);
        if (look) backing->SetSpriteName(look->m_backing);
    }
    // Shown for now; SetBadge settles whether it stays. The highlight below gets its sprite but
    // not its visibility, which is left to SetSelected.
    SetShown(m_badge.Get(), true);
    if (Engine::UIImage* highlight = m_highlight.Get(); highlight && look) highlight->SetSpriteName(look->m_highlight);
    m_itemId = item.ItemId;
    if (m_isSkinButton) {
        if (Engine::UIImage* skin = m_iconSkin.Get()) {
            skin->GetObject().SetActive(true);
            skin->SetSpriteName(SkinSpritePath(item));
        }
        return;
    }
    // A part with no model (the bare head) has nothing to photograph: its skin icon stands in.
    const bool noModel = item.path.empty();
    if (Engine::UIImage* stand = m_iconSkin.Get()) {
        stand->GetObject().SetActive(noModel);
        if (noModel) stand->SetSpriteName(SkinSpritePath(item));
    }
    // Cancel the running fade before clearing, or it would go on raising the alpha of an icon with
    // no texture. The icon stays transparent until UpdateItemPic delivers a picture.
    if (Engine::RawImage* icon = m_icon.Get()) {
        Tweens().Cancel(*icon);
        icon->GetObject().SetActive(!noModel);
        icon->SetTexture(nullptr);
        icon->SetAlpha(0.f);
    }
    if (Engine::LayoutElement* layout = m_layout.Get()) layout->SetPreferredSize(MAIN_WIDTH, -1.f);
}

// Builds the sprite path by cutting the model path at its last slash and adding the icon name:
// "parts/wheel/body" gives "parts/wheel/skinIcon". An item that is no mower part, or has no custom
// data, logs an error and yields an empty path.
std::string UIEquipButton::SkinSpritePath(const CatalogItemDefinition& item) {
    if (!item.GetCustomData() || item.ItemClass != InventoryLawnMower::ITEM_CLASS_MOWER_PART) {
        Engine::Log::Error("GetSkinSpritePath only works on mower parts");
        return {};
    }
    // The part's model folder as the catalogue names it; the id's folder where it names none.
    const size_t slash = item.path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? Mower::GetMowerPartDir(item.ItemId) : item.path.substr(0, slash);
    std::string path = folder + SKIN_ICON;
    Engine::Log::Info("Skin path " + path);
    return path;
}

// The flag is stored even for a dot, but the highlight stays off there.
void UIEquipButton::SetSelected(bool selected) {
    m_selected = selected;
    if (Engine::UIImage* highlight = m_highlight.Get()) highlight->GetObject().SetActive(selected && !IsDot());
}

void UIEquipButton::SetBadge(Badge badge) {
    m_currentBadge = badge;
    Engine::UIImage* image = m_badge.Get();
    if (!image) return;
    image->GetObject().SetActive(badge == Badge::NEW && !IsDot());
    if (badge == Badge::NEW) image->SetSpriteName(m_badgeNew);
}

// A null texture blanks the icon at once. Otherwise the fade starts from the current alpha, so a
// picture replaced at 0.4 goes on from 0.4 to 1 instead of flashing back to transparent.
void UIEquipButton::UpdateItemPic(std::shared_ptr<Engine::Texture> texture) {
    Engine::RawImage* icon = m_icon.Get();
    if (!icon) return;
    Tweens().Cancel(*icon);
    icon->SetTexture(texture);
    if (!texture) {
        icon->SetAlpha(0.f);
        return;
    }
    // The tween callback holds a Ref and tests it, since the icon may be gone before the fade
    // ends.
    Engine::Ref<Engine::RawImage> ref = *icon;
    Tweens().Value(*icon, icon->GetColor().a, 1.f, PICTURE_FADE_SECONDS, [ref](float a) {
        if (ref) ref->SetAlpha(a);
    });
}

// Clearing the id and selection keeps a hidden button from holding on to its former item.
void UIEquipButton::Hide() {
    m_itemId.clear();
    m_selected = false;
    GetObject().SetActive(false);
}

void UIEquipButton::OnTapButton() {
    if (IsDot() || !m_parent) return;
    m_parent->OnEquip(m_itemId, this);
}

// Skin buttons are left out because Init keeps the built-in pressed state on for them.
void UIEquipButton::OnInputDown() {
    if (m_isSkinButton || IsDot()) return;
    GetObject().SetLocalScale(Engine::Vec3(PRESSED_SCALE));
    Tarn::Sound::Play(UIButtonMowing::SOUND_DOWN);
}

void UIEquipButton::OnInputUp() {
    if (m_isSkinButton) return;
    // The scale doubles as the pressed flag. If the scroll pass has already released the button,
    // or SetupButton has reset it, a later release finds exactly 1 and plays no second sound.
    if (GetObject().LocalScale().x == 1.f) return;
    GetObject().SetLocalScale(Engine::Vec3(1.f));
    Tarn::Sound::Play(UIButtonMowing::SOUND_UP);
}

} // namespace Game
