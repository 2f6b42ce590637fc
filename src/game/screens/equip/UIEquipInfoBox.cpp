/*
 * Fills a reusable card for one item at a time. SetItem remembers the definition, opens the panel
 * if it is closed and calls SetInfo, which rewrites the texts, the label and the dress from that
 * item. The item's distribution picks an EquipLook, and that look is the index into both the
 * labels and the definitions loaded through Fields. Because the same widgets serve item after
 * item, SetInfo must also undo what the last item switched on.
 */
#include "game/screens/equip/UIEquipInfoBox.h"

#include "engine/canvas/RawImage.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/ui/Localisation.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/flow/Game.h"

namespace Game {

namespace {
// Both name tables follow the order of EquipLook, since Fields pairs them with m_labels and
// m_looks by index. A new look needs an entry in each.
constexpr const char* LABEL_FIELDS[] = {
    "", "m_rareText", "m_epicText", "m_halloweenText", "m_winterText", "m_springText", "m_summerText", "m_autumnText"};
constexpr const char* LOOK_FIELDS[] = {"m_infoBoxCommon", "m_infoBoxRare",   "m_infoBoxEpic",   "m_infoBoxHalloween",
                                       "m_infoBoxWinter", "m_infoBoxSpring", "m_infoBoxSummer", "m_infoBoxAutumn"};
} // namespace

void UIEquipInfoBox::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    Engine::LinkRef(v, "m_infoBoxTitle", m_infoBoxTitle);
    Engine::LinkRef(v, "m_infoBoxTitleOutline", m_infoBoxTitleOutline);
    Engine::LinkRef(v, "m_infoBoxInfo", m_infoBoxInfo);
    Engine::LinkRef(v, "m_backing", m_backing);
    Engine::LinkRef(v, "m_descBacking", m_descBacking);
    Engine::LinkRef(v, "m_shine", m_shine);
    Engine::LinkRefs(v, "m_flourishes", m_flourishes);
    Engine::LinkRef(v, "m_particles", m_particles);
    // Starts at 1 because index 0 is the common look, whose label stays unlinked.
    for (size_t i = 1; i < m_labels.size(); ++i)
        Engine::LinkRef(v, LABEL_FIELDS[i], m_labels[i]);
    for (size_t i = 0; i < m_looks.size(); ++i)
        v.Field(LOOK_FIELDS[i], m_looks[i]);
}

void UIEquipInfoBox::SetItem(const CatalogItemDefinition& item) {
    // Only the address is kept, so the definition has to outlive its use here; SetInfo reads it
    // again on each call.
    m_targetItem = &item;
    if (!IsShowing()) ShowPanel(true);
    SetInfo();
}

Engine::Object* UIEquipInfoBox::ShownLabel() const {
    // Relies on SetInfo leaving at most one label active.
    for (const auto& label : m_labels)
        if (label && label->IsActiveSelf()) return label.Get();
    return nullptr;
}

void UIEquipInfoBox::SetInfo() {
    const CatalogItemDefinition* item = m_targetItem;
    if (!item) return;
    const std::string title = Tarn::Localisation::Localise(item->DisplayName());
    if (Engine::UIText* text = m_infoBoxTitle.Get()) text->SetText(title);
    if (Engine::UIText* text = m_infoBoxTitleOutline.Get()) text->SetText(title);

    // Every variant of a skin set shares its first part's words.
    const CatalogItemDefinition::CustomData* data = item->GetCustomData();
    const InventoryLawnMower* inventory = Game::Inventory();
    Engine::UIText* info = m_infoBoxInfo.Get();
    // A variant is a mower part whose m_skinSet names another item. Part "b" in skin set "a" takes
    // the words of the first part listed for "a", while part "a" itself falls to the branch below
    // and uses its own.
    if (data && item->ItemClass == InventoryLawnMower::ITEM_CLASS_MOWER_PART && data->m_skinSet != item->ItemId) {
        const auto parts = inventory
                               ? inventory->GetMowerPartsBySkinSet(InventoryLawnMower::GetSetId(*item), data->m_skinSet)
                               : std::vector<const CatalogItemDefinition*>{};
        // The empty check guards front(), as the list is empty when there is no inventory.
        if (info && !parts.empty()) info->SetText(Tarn::Localisation::Localise(parts.front()->Description()));
    } else if (info) {
        info->SetText(Tarn::Localisation::Localise(item->Description()));
    }

    for (auto& label : m_labels)
        if (label) label->SetActive(false);
    const int distribution = static_cast<int>(InventoryLawnMower::GetDistribution(*item));
    // LookOfDistribution returns a real look and never COUNT, so the result can index both arrays
    // unchecked.
    const EquipLook look = LookOfDistribution(distribution);
    if (Engine::Object* label = m_labels[static_cast<size_t>(look)].Get()) label->SetActive(true);
    const InfoBoxDefinition& dress = m_looks[static_cast<size_t>(look)];

    if (Engine::UIImage* backing = m_backing.Get()) backing->SetSpriteName(dress.m_backing);
    if (Engine::UIImage* desc = m_descBacking.Get()) desc->SetColor(dress.m_descriptionBacking);
    if (info) info->SetColor(dress.m_descriptionText);
    if (Engine::UIText* text = m_infoBoxTitle.Get()) {
        // Switched both ways, because the text may still carry the gradient of the item shown
        // before.
        text->SetGradientEnabled(distribution > 0);
        if (distribution > 0)
            text->SetGradient(Engine::TextGradient{dress.m_headingTop, dress.m_headingTop, dress.m_headingBottom,
                                                   dress.m_headingBottom});
    }
    if (Engine::UIText* outline = m_infoBoxTitleOutline.Get()) outline->SetColor(dress.m_HeadingOutline);
    if (Engine::RawImage* shine = m_shine.Get()) {
        // A look without a shine hides the whole object, so the texture of an earlier look cannot
        // show through.
        const bool hasShine = !dress.m_shine.empty();
        if (hasShine) shine->SetTexturePath(dress.m_shine);
        shine->GetObject().SetActive(hasShine);
    }
    for (auto& flourish : m_flourishes) {
        // Entries of the list may be unset, and those are passed over.
        if (!flourish) continue;
        flourish->SetSpriteName(dress.m_flourish);
        flourish->GetObject().SetLocalScale(Engine::Vec3(dress.m_flourishScale));
    }
    if (Engine::Object* particles = m_particles.Get()) particles->SetActive(dress.m_useParticles);
}

} // namespace Game
