#pragma once
/// The looks of equip buttons and the information box, one for each rarity and seasonal event, and the
/// rule that picks a look from an item's distribution.

#include "engine/base/Color.h"
#include "engine/records/Record.h"

#include <string>

namespace Game {

class CatalogItemDefinition;

enum class EquipLook { COMMON = 0, RARE, EPIC, HALLOWEEN, WINTER, SPRING, SUMMER, AUTUMN, COUNT };

/// Rare and bought-rare look rare; epic, reward, bought-epic and secret look epic; each event its own.
EquipLook LookOf(const CatalogItemDefinition& item);
EquipLook LookOfDistribution(int distribution);

struct ButtonAssets : Engine::Record {
    std::string m_backing;
    std::string m_frame;
    std::string m_highlight;
    Engine::Color m_dot = Engine::Colors::WHITE;
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_backing", m_backing);
        v.Field("m_frame", m_frame);
        v.Field("m_highlight", m_highlight);
        v.Field("m_dot", m_dot);
    }
};

struct InfoBoxDefinition : Engine::Record {
    std::string m_backing;
    /// A texture path, or empty for no shine.
    std::string m_shine;
    Engine::Color m_headingTop = Engine::Colors::WHITE;
    Engine::Color m_headingBottom = Engine::Colors::WHITE;
    Engine::Color m_HeadingOutline = Engine::Colors::BLACK;
    Engine::Color m_descriptionBacking = Engine::Colors::WHITE;
    Engine::Color m_descriptionText = Engine::Colors::BLACK;
    bool m_useParticles = false;
    std::string m_flourish;
    float m_flourishScale = 1.f;
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_backing", m_backing);
        v.Field("m_shine", m_shine);
        v.Field("m_headingTop", m_headingTop);
        v.Field("m_headingBottom", m_headingBottom);
        v.Field("m_HeadingOutline", m_HeadingOutline);
        v.Field("m_descriptionBacking", m_descriptionBacking);
        v.Field("m_descriptionText", m_descriptionText);
        v.Field("m_useParticles", m_useParticles);
        v.Field("m_flourish", m_flourish);
        v.Field("m_flourishScale", m_flourishScale);
    }
};

} // namespace Game
