#pragma once
/// How each chest looks: for a chest item id, the base picture and the two lid pictures (closed, then
/// open). Authored as one table; the chest widgets read it by id.

#include "engine/records/Record.h"

#include <string>
#include <vector>

namespace Game {

class ChestDefines : public Engine::Record {
public:
    static constexpr const char* RESOURCE = "Ui/chestDefines";

    struct ChestDefinition : Engine::Record {
        const std::string& ChestName() const { return m_chestName; }
        const std::string& BaseSprite() const { return m_baseSprite; }
        const std::vector<std::string>& Lids() const { return m_lids; }
        void Fields(Engine::FieldVisitor& v) override;

        /// The chest's item id.
        std::string m_chestName;
        std::string m_baseSprite;
        /// Closed, then open.
        std::vector<std::string> m_lids;
    };

    /// The game's table, loaded on first use; empty (and logged) while it cannot be read.
    static const ChestDefines& Shared();
    /// The definition of a chest item, or null for an unknown id.
    const ChestDefinition* GetChestDefinition(const std::string& itemId) const;

    void Fields(Engine::FieldVisitor& v) override;

    std::vector<ChestDefinition> m_chestDefinitions;
};

} // namespace Game
