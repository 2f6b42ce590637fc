/*
 * Switches an offer button between its offer face and its sold-out face, and animates the one in
 * use. SetAvailable records the state, SetInvisible hides both faces without changing it, and
 * Appear later uses it to choose the face that pops in.
 */
#include "game/screens/UIShopButtonBase.h"

#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/Localisation.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/ui/common/TermDefines.h"

namespace Game {

void UIShopButtonBase::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_itemInfo", m_itemInfo);
    Engine::LinkRef(v, "m_soldOut", m_soldOut);
    Engine::LinkRef(v, "m_soldOutText", m_soldOutText);
}

void UIShopButtonBase::PopIn(Engine::Object& face) const {
    // A tween still running on this face would fight the new one over its scale. The starting
    // scale is set before the face is activated, so it is not seen at full size first. OutElastic
    // overshoots 1 and then settles there.
    Tweens().Cancel(face);
    face.SetLocalScale(Engine::Vec3(APPEAR_FROM_SCALE));
    Tweens().Scale(face, 1.f, APPEAR_SECONDS).Ease(Engine::Ease::OutElastic);
    face.SetActive(true);
}

void UIShopButtonBase::Appear() {
    if (Engine::Object* face = m_isAvailable ? m_itemInfo.Get() : m_soldOut.Get()) PopIn(*face);
}

void UIShopButtonBase::SetInvisible() {
    if (Engine::Object* info = m_itemInfo.Get()) info->SetActive(false);
    // m_isAvailable is left alone on purpose: Appear needs it to bring back the right face.
    if (Engine::Object* soldOut = m_soldOut.Get()) soldOut->SetActive(false);
}

void UIShopButtonBase::SetAvailable(bool available) {
    if (Engine::Object* info = m_itemInfo.Get()) info->SetActive(available);
    if (Engine::Object* soldOut = m_soldOut.Get()) soldOut->SetActive(!available);
    m_isAvailable = available;
}

std::string UIShopButtonBase::RarityWord(InventoryLawnMower::ItemDistribution distribution) {
    using D = InventoryLawnMower::ItemDistribution;
    switch (distribution) {
    case D::EPIC:
        return Tarn::Localisation::Localise(TermDefines::EPIC);
    case D::RARE:
        return Tarn::Localisation::Localise(TermDefines::RARE);
    case D::NORMAL:
        // NORMAL is the distribution's name in code, while the player reads the term for common.
        return Tarn::Localisation::Localise(TermDefines::COMMON);
    default:
        return {};
    }
}

void UIShopButtonBase::SetSoldOutText(InventoryLawnMower::ItemDistribution distribution) {
    Engine::UIText* text = m_soldOutText.Get();
    if (!text) return;
    text->SetText(Tarn::Localisation::LocaliseWithInsertions(ALL_ITEMS_OWNED, RarityWord(distribution)));
}

bool UIShopButtonBase::CompareCatalogItem(const std::string& id) const {
    // GetItem comes from the derived button, so this compares with the current offer. A button
    // without an item matches no id.
    const CatalogItemDefinition* item = GetItem();
    return item && item->ItemId == id;
}

} // namespace Game
