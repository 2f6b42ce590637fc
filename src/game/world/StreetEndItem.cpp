/*
 * Registers the item's authored fields and decides from the host's street, purchase and stats
 * whether the billboard is due.
 */
#include "game/world/StreetEndItem.h"

#include "game/flow/GameDefines.h"
#include "game/world/CrossPromoBillboard.h"
#include "game/world/WorldHost.h"

#include <algorithm>

namespace Game {

void StreetEndItem::Fields(Engine::FieldVisitor& v) {
    v.Field("m_isCrossPromoBillboard", m_isCrossPromoBillboard);
    v.Field("m_customStreetShowCount", m_customStreetShowCount);
    Engine::LinkRef(v, "m_crossPromoBillboard", m_crossPromoBillboard);
    v.Field("m_customMaxStreetShowCount", m_customMaxStreetShowCount);
}

bool StreetEndItem::ShouldShowCrossPromoBillboard(const WorldHost& host) const {
    if (host.CurrentStreet() < FIRST_BILLBOARD_STREET || host.HasPurchasedNoAds()) return false;
    const float seen = host.GetStat(StatDefines::SEEN_X_PROMO);
    // With a show count of 3 and a maximum of 8, a SEEN_X_PROMO of 2 gives a gap of 5; from 5 on
    // it stays at 8.
    const float gap = std::clamp(seen + static_cast<float>(m_customStreetShowCount), 0.f,
                                 static_cast<float>(m_customMaxStreetShowCount));
    return host.GetStat(StatDefines::STREETS_SINCE_X_PROMO) >= gap;
}

} // namespace Game
