/*
 * Passes the player's arrival on to the linked keeper, and does nothing when none is linked.
 */
#include "game/van/ConsumablesVan.h"

#include "engine/scene/Links.h"
#include "game/van/Npc.h"

namespace Game {

void ConsumablesVan::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_npc", m_npc);
}

void ConsumablesVan::OnPlayerArrive() {
    if (Npc* keeper = m_npc.Get()) keeper->DoWelcome();
}

} // namespace Game
