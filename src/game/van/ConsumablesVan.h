#pragma once
/// The travelling van parked at the roadside between two streets, with its keeper at the hatch. It
/// stands there only for the visit; the lawn change makes it from its template and removes it.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Game {

class Npc;

class ConsumablesVan : public Engine::Component {
public:
    static constexpr const char* RESOURCE = "ConsumablesVan/consumablesVan";

    /// The keeper waves to the player pulling up.
    void OnPlayerArrive();
    Npc* Keeper() const { return m_npc.Get(); }

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Npc> m_npc;
};

} // namespace Game
