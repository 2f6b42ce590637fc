#pragma once
/// A spot inside a chunk where the event's hidden object may appear (among the flowers, under a bush).
/// Its children wait hidden until the level activates the spot, which places the event's object there.

#include "game/world/critters/EventDefinesHiddenObject.h"
#include "game/world/critters/HiddenObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Game {

class HiddenObjectPlacement : public Engine::Component {
public:
    using SpawnStyleType = EventDefinesHiddenObject::SpawnStyleType;

    bool SupportsNormalSpawn() const { return HasSupportForSpawnStyle(SpawnStyleType::NORMAL); }
    bool SupportsFlowerSpawn() const { return HasSupportForSpawnStyle(SpawnStyleType::FLOWERS); }
    void SetSupportsNormalSpawn(bool on) { SetStyle(SpawnStyleType::NORMAL, on); }
    void SetSupportsFlowerSpawn(bool on) { SetStyle(SpawnStyleType::FLOWERS, on); }
    bool HasSupportForSpawnStyle(SpawnStyleType style) const {
        return (m_spawnStylesSupported >> static_cast<int>(style)) & 1;
    }
    /// Loads the event's object and places it here; false when its template is missing.
    bool Activate();
    HiddenObject* Placed() const { return m_placed.Get(); }

    void Fields(Engine::FieldVisitor& v) override { v.Field("m_spawnStylesSupported", m_spawnStylesSupported); }

protected:
    void OnCreate() override;

private:
    void SetStyle(SpawnStyleType style, bool on) {
        const int bit = 1 << static_cast<int>(style);
        m_spawnStylesSupported = on ? (m_spawnStylesSupported | bit) : (m_spawnStylesSupported & ~bit);
    }

    int m_spawnStylesSupported = 1;
    Engine::Ref<HiddenObject> m_placed;
};

} // namespace Game
