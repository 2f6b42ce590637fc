#pragma once
/// A theme of streets: the chunk templates its yards are built from (houses, decorations and the special
/// kinds: parks, sports grounds, civic buildings, shops, farms), its nature strips and its backdrop.
/// A chunk reference in subset 0 appears in every street of the theme; a positive subset is one of the
/// optional groups a street draws from.

#include "engine/records/Record.h"
#include "game/lawn/LevelSize.h"

#include <string>
#include <vector>

namespace Game {

class StreetChunkSet : public Engine::Record {
public:
    static constexpr const char* DEFAULT_CHUNK_SET_NAME = "Default";
    static constexpr const char* CHUNK_SET_NAME_COUNTRY = "Country";

    /// Which list of the theme is meant.
    enum class ChunkList : int32_t { DECORATION, HOUSE, PARK, SPORT, CIVIC, SHOP, FARM };

    struct ChunkReference : Engine::Record {
        /// Resource path of a chunk template; its file name is "<x>.<feature>..." for special chunks.
        std::string m_resource;
        int32_t m_subset = 0;
        std::vector<int32_t> m_propSubsets;
        LevelSize m_size = LevelSize::ANY;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("m_resource", m_resource);
            v.Field("m_subset", m_subset);
            v.Field("m_propSubsets", m_propSubsets);
            v.Field("m_size", m_size);
        }
    };

    bool IsDefault() const { return m_setName == DEFAULT_CHUNK_SET_NAME; }
    bool IsCountry() const { return m_setName == CHUNK_SET_NAME_COUNTRY; }
    const std::vector<ChunkReference>& GetChunkList(ChunkList list) const;

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_setName", m_setName);
        v.Field("m_houses", m_houses);
        v.Field("m_special", m_special);
        v.Field("m_sport", m_sport);
        v.Field("m_civic", m_civic);
        v.Field("m_shop", m_shop);
        v.Field("m_farm", m_farm);
        v.Field("m_decorations", m_decorations);
        v.Field("m_natureStripsBack", m_natureStripsBack);
        v.Field("m_natureStripsSide", m_natureStripsSide);
        v.Field("m_backgroundResource", m_backgroundResource);
    }

    std::string m_setName;
    std::vector<ChunkReference> m_houses;
    /// The park list: the home kind of special yards, and the fallback of every other kind.
    std::vector<ChunkReference> m_special;
    std::vector<ChunkReference> m_sport;
    std::vector<ChunkReference> m_civic;
    std::vector<ChunkReference> m_shop;
    std::vector<ChunkReference> m_farm;
    std::vector<ChunkReference> m_decorations;
    std::vector<std::string> m_natureStripsBack;
    std::vector<std::string> m_natureStripsSide;
    std::string m_backgroundResource;
};

} // namespace Game
