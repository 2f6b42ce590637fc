/*
 * Handles the look of one book tab and passes its clicks on. Pointer down and up only change the
 * lighting and play sounds; a click goes to the UIProfile above it, which answers by calling
 * SetActive on its tabs. m_active is therefore set from the book, and while it is true presses
 * change nothing.
 */
#include "game/profile/UIProfileTab.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/ui/Sound.h"
#include "game/profile/UIProfile.h"

namespace Game {

namespace {
constexpr const char* SOUND_DOWN = "uiButtonDown";
constexpr const char* SOUND_UP = "uiButtonUp";
} // namespace

void UIProfileTab::Fields(Engine::FieldVisitor& v) {
    v.Field("m_collectionId", m_collectionId);
    Engine::LinkRef(v, "m_tabFront", m_tabFront);
    Engine::LinkRef(v, "m_tabBack", m_tabBack);
    Engine::LinkRef(v, "m_tabCanvas", m_tabCanvas);
    Engine::LinkRef(v, "m_icon", m_icon);
    v.Field("m_flipIcon", m_flipIcon);
}

void UIProfileTab::Init() {
    if (Engine::UIImage* back = m_tabBack.Get()) back->SetAlpha(BACK_ALPHA);
}

void UIProfileTab::SetIconLit(bool lit) {
    if (Engine::UIImage* icon = m_icon.Get())
        icon->SetColor(lit ? Engine::Colors::WHITE
                           : Engine::Color(INACTIVE_ICON_GREY, INACTIVE_ICON_GREY, INACTIVE_ICON_GREY, 1.f));
}

// Sets the whole look for either state, so it can be called again with the same value.
void UIProfileTab::SetActive(bool active) {
    m_active = active;
    if (Engine::UIImage* front = m_tabFront.Get()) front->GetObject().SetActive(active);
    if (Engine::Canvas* canvas = m_tabCanvas.Get()) canvas->SetOverrideSorting(active);
    if (Engine::UIImage* icon = m_icon.Get()) {
        const float scale = active ? ACTIVE_ICON_SCALE : 1.f;
        // Mirroring negates x only: a flipped active icon has the scale (-1.1, 1.1, 1.1).
        icon->GetObject().SetLocalScale({(m_flipIcon ? -1.f : 1.f) * scale, scale, scale});
    }
    SetIconLit(active);
}

void UIProfileTab::OnInputDown() {
    if (m_active) return;
    if (Engine::UIImage* back = m_tabBack.Get()) back->SetAlpha(1.f);
    SetIconLit(true);
    Tarn::Sound::Play(SOUND_DOWN);
}

void UIProfileTab::OnInputUp() {
    // The current tab must stay lit, so a release does not dim it.
    if (m_active) return;
    if (Engine::UIImage* back = m_tabBack.Get()) back->SetAlpha(BACK_ALPHA);
    SetIconLit(false);
    Tarn::Sound::Play(SOUND_UP);
}

uint32_t UIProfileTab::HandledPointerEvents() const {
    // Lists the three events overridden below; a new handler needs its flag here too.
    return Engine::POINTER_DOWN | Engine::POINTER_UP | Engine::POINTER_CLICK;
}

void UIProfileTab::OnPointerDown(Engine::PointerEventData&) {
    OnInputDown();
}

void UIProfileTab::OnPointerUp(Engine::PointerEventData&) {
    OnInputUp();
}

void UIProfileTab::OnPointerClick(Engine::PointerEventData&) {
    // The book is looked up among the parents at each click; outside a book a click does nothing.
    if (UIProfile* profile = GetObject().GetComponentInParent<UIProfile>()) profile->OnTapTab(*this);
}

} // namespace Game
