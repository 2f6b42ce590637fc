#pragma once
/// Where the cross-promotion sends the player: each promoted game's store page, in the order of the
/// billboard's games, and our own web page for anything else. Read from the settings asset by name.

#include "engine/records/Record.h"

#include <string>
#include <vector>

namespace Game {

struct CrossPromoLinks : Engine::Record {
    static constexpr const char* ASSET = "crossPromoLinks";

    std::vector<std::string> m_storeLinks;
    std::string m_makerPage;

    /// The settings asset; empty links when it is missing (logged once).
    static const CrossPromoLinks& Shared();
    /// The store page of game `index`, or the maker's page when there is none.
    const std::string& LinkFor(int index) const;

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_storeLinks", m_storeLinks);
        v.Field("m_makerPage", m_makerPage);
    }
};

} // namespace Game
