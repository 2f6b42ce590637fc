/*
 * Runs one tab whose place among its siblings is its set number. Init ties it to the equip screen
 * and picks its sprite; after that the tab only reports presses and releases by number, and its
 * look changes through SetHighlighted.
 */
#include "game/screens/equip/UIEquipSetIcon.h"

#include "engine/base/Log.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "game/screens/UI.h"
#include "game/screens/equip/UIEquip.h"

namespace Game {

void UIEquipSetIcon::Fields(Engine::FieldVisitor& v) {
    UIButtonMowing::Fields(v);
    Engine::LinkRef(v, "m_setIcon", m_setIcon);
}

int UIEquipSetIcon::SetNumber() const {
    // Reordering the tabs in the scene therefore changes which set each one stands for.
    return static_cast<int>(GetObject().SiblingIndex());
}

void UIEquipSetIcon::Init(UIEquip& parent) {
    m_parent = &parent;
    PreInit();
    SetUpdatePressedState(false);
    const int index = SetNumber();
    const ::Game::UI* ui = ::Game::UI::Get();
    const std::vector<std::string>* icons = ui ? &ui->SetIcons() : nullptr;
    // With 4 icons the numbers 0 to 3 pass, and a fifth tab logs the error and keeps its sprite.
    // It still answers presses, as m_parent is already set.
    if (!icons || index >= static_cast<int>(icons->size())) {
        Engine::Log::Error("Not enough set icons in UI.");
        return;
    }
    if (Engine::UIImage* image = m_setIcon.Get()) image->SetSpriteName((*icons)[index]);
}

void UIEquipSetIcon::SetHighlighted(bool active, bool oversize) {
    m_highlighted = active;
    Engine::Object& o = GetObject();
    // A tween still running on the tab would overwrite the scale set below.
    Tweens().Cancel(o);
    Engine::UIImage* image = m_setIcon.Get();
    if (active) {
        if (image) image->SetColor(Engine::Colors::WHITE);
        o.SetLocalScale(Engine::Vec3(oversize ? OVERSIZE_SCALE : ACTIVE_SCALE));
    } else {
        if (image) image->SetColor(FADED);
        o.SetLocalScale(Engine::Vec3(1.f));
    }
}

void UIEquipSetIcon::OnPointerDown(Engine::PointerEventData& event) {
    UIButtonMowing::OnPointerDown(event);
    // The parent is null until Init has run.
    if (m_parent) m_parent->OnInputDownSet(SetNumber());
}

void UIEquipSetIcon::OnPointerUp(Engine::PointerEventData& event) {
    UIButtonMowing::OnPointerUp(event);
    if (m_parent) m_parent->OnInputUpSet(SetNumber());
}

} // namespace Game
