#include "game/screens/ChestDefines.h"

#include "engine/resources/Resources.h"
#include "framework/core/Logging.h"

namespace Game {

void ChestDefines::ChestDefinition::Fields(Engine::FieldVisitor& v) {
    v.Field("m_chestName", m_chestName);
    v.Field("m_baseSprite", m_baseSprite);
    v.Field("m_lids", m_lids);
}

void ChestDefines::Fields(Engine::FieldVisitor& v) {
    v.Field("m_chestDefinitions", m_chestDefinitions);
}

const ChestDefines& ChestDefines::Shared() {
    static ChestDefines s_defines;
    static bool s_loaded = false;
    // A failed read is tried again on the next use, so a table asked for before the content is mounted
    // does not stay empty for the rest of the run.
    if (!s_loaded) {
        std::string error;
        s_defines = ChestDefines();
        s_loaded = Engine::Resources::Shared().LoadRecord(RESOURCE, s_defines, &error);
        if (!s_loaded) Tarn::Logging::LogError("Chest looks unreadable: " + error);
    }
    return s_defines;
}

const ChestDefines::ChestDefinition* ChestDefines::GetChestDefinition(const std::string& itemId) const {
    for (const ChestDefinition& chest : m_chestDefinitions)
        if (chest.ChestName() == itemId) return &chest;
    return nullptr;
}

} // namespace Game
