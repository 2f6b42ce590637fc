#include "game/screens/ChestDefines.h"

#include "engine/resources/Resources.h"
#include "framework/core/Logging.h"

namespace Game {

void ChestDefines::ChestDefinition::Fields(Engine::FieldVisitor& v) {
    v.Field("m_itemId", m_itemId);
    v.Field("m_base", m_base);
    v.Field("m_lids", m_lids);
}

void ChestDefines::Fields(Engine::FieldVisitor& v) {
    v.Field("m_chests", m_chests);
}

const ChestDefines& ChestDefines::Shared() {
    static const ChestDefines s_defines = [] {
        ChestDefines defines;
        std::string error;
        if (!Engine::Resources::Shared().LoadRecord(RESOURCE, defines, &error))
            Tarn::Logging::LogError("Chest looks unreadable: " + error);
        return defines;
    }();
    return s_defines;
}

const ChestDefines::ChestDefinition* ChestDefines::GetChestDefinition(const std::string& itemId) const {
    for (const ChestDefinition& chest : m_chests)
        if (chest.m_itemId == itemId) return &chest;
    return nullptr;
}

} // namespace Game
