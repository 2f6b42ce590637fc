/*
 * Reads the link record once, on first use, and answers lookups by index.
 */
#include "game/screens/CrossPromoLinks.h"

#include "engine/resources/Resources.h"
#include "framework/core/Logging.h"

namespace Game {

const CrossPromoLinks& CrossPromoLinks::Shared() {
    // The result is kept even when the read fails, so the load is attempted once per run.
    static const CrossPromoLinks s_links = [] {
        CrossPromoLinks links;
        std::string error;
        if (!Engine::Resources::Shared().LoadRecord(ASSET, links, &error))
            Tarn::Logging::LogError("CrossPromoLinks: " + error);
        return links;
    }();
    return s_links;
}

const std::string& CrossPromoLinks::LinkFor(int index) const {
    // With two stored links, index 2, index -1 or a blank entry falls through.
    if (index >= 0 && static_cast<size_t>(index) < m_storeLinks.size() && !m_storeLinks[index].empty())
        return m_storeLinks[static_cast<size_t>(index)];
    return m_makerPage;
}

} // namespace Game
