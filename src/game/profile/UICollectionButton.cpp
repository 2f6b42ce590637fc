/*
 * Runs one species' button on a collection page, showing either the critter's picture or a mystery
 * icon. Init binds the page, species and owned item and sets the resting look; UpdateIcon supplies
 * the picture later. A click does not select the button directly but asks the page, and
 * SetSelected then changes the backing. The owned and selected flags together decide the resting
 * colour, which the press and release handlers use.
 */
#include "game/profile/UICollectionButton.h"

#include "engine/canvas/RawImage.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/Sound.h"
#include "game/economy/OwnedItem.h"
#include "game/flow/Game.h"
#include "game/profile/UICollectionPage.h"
#include "game/world/critters/CollectionManager.h"
#include "game/world/critters/CritterHost.h"

namespace Game {

namespace {
constexpr const char* SOUND_DOWN = "uiButtonDown";
constexpr const char* SOUND_UP = "uiButtonUp";
constexpr const char* SOUND_CLICK = "uiButtonClick";
} // namespace

void UICollectionButton::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_critterImage", m_critterImage);
    Engine::LinkRef(v, "m_mysteryImage", m_mysteryImage);
    Engine::LinkRef(v, "m_backing", m_backing);
    Engine::LinkRef(v, "m_rareFrame", m_rareFrame);
    v.Field("m_unseletedSprite", m_unseletedSprite);
    v.Field("m_selectedSprite", m_selectedSprite);
}

void UICollectionButton::Init(UICollectionPage& page, const CatalogItemDefinition& species, const OwnedItem* owned,
                              bool rare) {
    // Set before SetSelected(false) below, which takes the backing's colour from the page.
    m_parent = &page;
    m_species = &species;
    // The id is kept instead of the pointer, and Item() looks it up afresh each time, so an item
    // that has left the inventory is not reached through a stale address. An empty id means
    // unowned.
    m_ownedId = owned ? owned->ItemId : std::string();
    m_rare = rare;
    if (owned) {
        // This resets the image to white, so it has to come before the alpha is cleared or the
        // picture would show at once.
        SetOwned();
        // Transparent until its render arrives, then it fades in.
        if (Engine::RawImage* image = m_critterImage.Get()) image->SetAlpha(0.f);
    } else {
        SetUnowned();
    }
    SetSelected(false);
    if (Engine::Object* frame = m_rareFrame.Get()) frame->SetActive(rare);
}

OwnedItem* UICollectionButton::Item() const {
    const InventoryLawnMower* inventory = Game::Inventory();
    return inventory && !m_ownedId.empty() ? inventory->GetOwnedItem(m_ownedId) : nullptr;
}

std::shared_ptr<Engine::Texture> UICollectionButton::GetTexture() const {
    Engine::RawImage* image = m_critterImage.Get();
    return image ? image->GetTexture() : nullptr;
}

// Falls back to white when the page is gone or has no definition.
Engine::Color UICollectionButton::ButtonColor() const {
    const UICollectionPage* page = m_parent.Get();
    const CollectionManager::CollectionDefinition* definition = page ? page->PageDefinition() : nullptr;
    return definition ? definition->buttonColor : Engine::Colors::WHITE;
}

void UICollectionButton::SetOwned() {
    m_owned = true;
    if (Engine::RawImage* image = m_critterImage.Get()) {
        image->SetColor(Engine::Colors::WHITE);
        image->GetObject().SetActive(true);
    }
    if (Engine::UIImage* mystery = m_mysteryImage.Get()) mystery->GetObject().SetActive(false);
}

void UICollectionButton::SetUnowned() {
    m_owned = false;
    if (Engine::RawImage* image = m_critterImage.Get()) image->GetObject().SetActive(false);
    if (Engine::UIImage* mystery = m_mysteryImage.Get()) {
        mystery->GetObject().SetActive(true);
        mystery->SetColor(Engine::Colors::WHITE.WithAlpha(MYSTERY_ALPHA));
        const CritterHost* host = CritterHost::Get();
        const CollectionManager* collections = host ? host->Collection() : nullptr;
        // With no collection manager or an empty icon name, the sprite already on the image stays.
        if (collections && !collections->GetMysteryIcon().empty())
            mystery->SetSpriteName(collections->GetMysteryIcon());
    }
}

void UICollectionButton::SetSelected(bool selected) {
    m_selected = selected;
    Engine::UIImage* backing = m_backing.Get();
    // An unowned button still records the selection but keeps its backing and plays the down
    // sound. Deselecting is silent, which lets Init call it for each button without noise.
    if (selected) {
        if (m_owned) {
            if (backing) {
                if (!m_selectedSprite.empty()) backing->SetSpriteName(m_selectedSprite);
                backing->SetColor(Engine::Colors::WHITE);
            }
            Tarn::Sound::Play(SOUND_CLICK);
        } else {
            Tarn::Sound::Play(SOUND_DOWN);
        }
        return;
    }
    if (backing) {
        if (!m_unseletedSprite.empty()) backing->SetSpriteName(m_unseletedSprite);
        backing->SetColor(ButtonColor());
    }
}

void UICollectionButton::UpdateIcon(std::shared_ptr<Engine::Texture> texture, bool isNewItem) {
    Engine::RawImage* image = m_critterImage.Get();
    // A missing texture leaves the button as it was, still transparent if Init has just prepared
    // it.
    if (!texture || !image) return;
    image->SetTexture(std::move(texture));
    // A new item gets its texture at the current alpha, with no fade.
    if (isNewItem) return;
    // The fade outlasts this call, so it holds a Ref and checks it on each step in case the image
    // has been destroyed.
    Engine::Ref<Engine::RawImage> ref(image);
    Tweens()
        .Value(*this, image->Alpha(), 1.f, FADE_SECONDS,
               [ref](float alpha) {
                   if (ref) ref->SetAlpha(alpha);
               })
        .Unscaled();
}

void UICollectionButton::AppearAsNewItem() {
    // Ownership must be set before the page selects this button, or SetSelected would take the
    // unowned branch and leave the backing unchanged.
    SetOwned();
    if (UICollectionPage* page = m_parent.Get()) page->SetSelected(this);
}

void UICollectionButton::OnClick() {
    UICollectionPage* page = m_parent.Get();
    // Unowned or locked species ignore the click, though the press and release feedback still
    // plays.
    if (page && IsUnlocked() && m_owned) page->SetSelected(this);
}

void UICollectionButton::OnButtonDown() {
    Tarn::Sound::Play(SOUND_DOWN);
    GetObject().SetLocalScale(Engine::Vec3(PRESSED_SCALE));
    // Shading starts from the resting colour, not the backing's present one, so repeated presses
    // without a release do not darken it further. Alpha is scaled along with the colour.
    const Engine::Color c = RestingColor();
    if (Engine::UIImage* backing = m_backing.Get())
        backing->SetColor({c.r * PRESSED_SHADE, c.g * PRESSED_SHADE, c.b * PRESSED_SHADE, c.a * PRESSED_SHADE});
}

void UICollectionButton::OnButtonUp() {
    Tarn::Sound::Play(SOUND_UP);
    // Restores a scale of exactly 1, so a button authored at another scale would not get it back
    // after a press.
    GetObject().SetLocalScale(Engine::Vec3(1.f));
    if (Engine::UIImage* backing = m_backing.Get()) backing->SetColor(RestingColor());
}

Engine::Color UICollectionButton::RestingColor() const {
    // The current species keeps its white backing through a press that changes nothing.
    return m_selected && m_owned ? Engine::Colors::WHITE : ButtonColor();
}

// Each flag matches one of the three handlers below; a new handler needs its flag added here.
uint32_t UICollectionButton::HandledPointerEvents() const {
    return Engine::POINTER_DOWN | Engine::POINTER_UP | Engine::POINTER_CLICK;
}

void UICollectionButton::OnPointerDown(Engine::PointerEventData&) {
    OnButtonDown();
}

void UICollectionButton::OnPointerUp(Engine::PointerEventData&) {
    OnButtonUp();
}

void UICollectionButton::OnPointerClick(Engine::PointerEventData&) {
    OnClick();
}

} // namespace Game
