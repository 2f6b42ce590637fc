/*
 * Turns one slot of the chest record into what the button shows and passes presses on to a
 * listener with the slot index. Init records the home parent and position, which ResetChest later
 * restores after an opening has moved the chest away. Setup starts from that reset state each
 * time, then picks a motion from the slot's acknowledgement.
 */
#include "game/screens/UIChestButton.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "game/economy/OfferManager.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

void UIChestButton::Fields(Engine::FieldVisitor& v) {
    UIChest::Fields(v);
    Engine::LinkRef(v, "m_rect", m_rect);
    Engine::LinkRef(v, "m_emptyText", m_emptyText);
    Engine::LinkRef(v, "m_input", m_input);
}

void UIChestButton::Init(Listener parent, int index) {
    m_parent = std::move(parent);
    m_index = index;
    if (Engine::RectTransform* rect = m_rect.Get()) m_originalPos = rect->AnchoredPosition();
    m_originalParent = GetObject().Parent();
}

void UIChestButton::ResetChest() {
    UIChest::ResetChest();
    Engine::Object& o = GetObject();
    // The parent goes back before the anchored position is set, because that position is relative
    // to the parent.
    if (Engine::Object* parent = m_originalParent.Get(); parent && o.Parent() != parent) o.SetParent(parent, false);
    if (Engine::RectTransform* rect = m_rect.Get()) rect->SetAnchoredPosition(m_originalPos);
    o.SetLocalScale(Engine::Vec3(1.f));
    m_opening = false;
}

void UIChestButton::Setup(OfferManager* offers) {
    StopAllRoutines();
    ResetChest();
    ChestsInfo* chests = offers && offers->IsInited() ? &offers->Chests() : nullptr;
    // Gives chestId a string to refer to when there is no usable chest record; the slot then
    // counts as free.
    const std::string empty;
    const std::string& chestId = chests ? chests->GetSlotItem(m_index) : empty;
    const bool held = !chestId.empty();
    if (Engine::Object* empty = m_emptyText.Get()) empty->SetActive(!held);
    if (Engine::Object* base = Base() ? &Base()->GetObject() : nullptr) base->SetActive(held);
    if (UIButtonMowing* input = m_input.Get()) input->GetObject().SetActive(held);
    if (!held) return;

    SetChestType(ChestDefines::Shared().GetChestDefinition(chestId));
    using Ack = ChestsInfo::ChestAckType;
    if (chests->GetHatchingSlot() == m_index && chests->GetHatchingAck() > Ack::NONE) {
        if (!chests->IsReadyToOpen()) {
            AnimateHatchingLoop();
        } else {
            // Acknowledged only from APPEARED or below, so a refresh does not repeat it once
            // READY_TO_OPEN is recorded.
            if (chests->GetHatchingAck() <= Ack::APPEARED) chests->Acknowledge(m_index, Ack::READY_TO_OPEN);
            AnimateOnReady();
        }
    } else if (chests->GetSlotAck(m_index) == Ack::NONE) {
        // The arrival has not played yet, so the chest stays hidden until AnimateAppear restores
        // its scale. This has to follow SetChestType, which sets the scale to 1.
        GetObject().SetLocalScale(Engine::Vec3(0.f));
    }
}

void UIChestButton::OnTapButtonDown() {
    if (m_parent) m_parent(m_index, Press::DOWN);
    GetObject().SetLocalScale(Engine::Vec3(PRESSED_SCALE));
}

void UIChestButton::OnTapButtonUp() {
    if (m_parent) m_parent(m_index, Press::UP);
    GetObject().SetLocalScale(Engine::Vec3(1.f));
}

void UIChestButton::OnTap() {
    if (m_parent) m_parent(m_index, Press::TAP);
}

} // namespace Game
