#pragma once
/// One look of an item card, by rarity or season: the backing behind the item and its tint, the frame,
/// the big backing of the card, the description band's colour, the title's outline, the shine behind
/// the item and the rarity label that goes with it (none for common items).

#include "engine/base/Color.h"
#include "engine/records/Record.h"
#include "engine/scene/Links.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Game {

class ItemDressing : public Engine::Record {
public:
    const std::string& ItemBacking() const { return m_itemBacking; }
    Engine::Color ItemBackingColor() const { return m_itemBackingColor; }
    const std::string& Frame() const { return m_frame; }
    const std::string& BigBacking() const { return m_bigBacking; }
    Engine::Object* Text() const { return m_text.Get(); }
    Engine::Color DescBacking() const { return m_descBacking; }
    Engine::Color TitleOutline() const { return m_titleOutline; }
    const std::string& Shine() const { return m_shine; }

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_itemBacking", m_itemBacking);
        v.Field("m_itemBackingColor", m_itemBackingColor);
        v.Field("m_frame", m_frame);
        v.Field("m_bigBacking", m_bigBacking);
        Engine::LinkRef(v, "m_text", m_text);
        v.Field("m_descBacking", m_descBacking);
        v.Field("m_titleOutline", m_titleOutline);
        v.Field("m_shine", m_shine);
    }

private:
    std::string m_itemBacking;
    Engine::Color m_itemBackingColor = Engine::Colors::WHITE;
    std::string m_frame;
    std::string m_bigBacking;
    Engine::Ref<Engine::Object> m_text;
    Engine::Color m_descBacking = Engine::Colors::WHITE;
    Engine::Color m_titleOutline = Engine::Colors::BLACK;
    /// A sprite name: the shine is drawn from the interface atlas.
    std::string m_shine;
};

} // namespace Game
