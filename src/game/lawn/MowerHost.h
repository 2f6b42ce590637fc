#pragma once
/// What the mower needs from the running game, in one narrow interface: the pointer, the game state, the yard's
/// road line and gate, the camera, the player's options and owned parts, sound and effects. The game root
/// implements it; tests give a small fake. It outlives the mower it serves.

#include "engine/audio/AudioSystem.h"
#include "engine/base/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Collider2D;
class Object;
class PointerInput;
} // namespace Engine

namespace Game {

class CatalogItemDefinition;

class MowBotGrass;

/// The player's mower options as the progress record keeps them.
struct MowerOptions {
    /// 0 slow, 1 normal, 2 fast.
    int speed = 1;
    bool turnArrows = true;
    bool zeroTurn = false;
};

class MowerHost {
public:
    virtual ~MowerHost() = default;

    /// The pointer the player steers with; null while there is none.
    virtual Engine::PointerInput* Pointer() = 0;

    /// "home", "mowing", "lawnChange", or empty before the state machine runs.
    virtual std::string_view CurrentStateId() const = 0;
    /// The home state shows the equip screen (the cutter idles then).
    virtual bool IsOnEquip() const = 0;
    /// The start swipe asks the home state; `done` hears whether mowing may start (perhaps a frame later).
    virtual void TryStartMowing(std::function<void(bool started)> done) = 0;

    /// Cuts every uncut cell under the collider in the current yard; returns how many and adds their blade
    /// volume. Nothing without a yard.
    virtual int CutGrass(const Engine::Collider2D& cutter, float& volume) = 0;
    /// The robot mower's walk and clump search over the current yard's grass (a MowBotLawnGrass over the level's
    /// grass mesh); null without a yard.
    virtual std::unique_ptr<MowBotGrass> CreateMowBotGrass() = 0;
    /// Whether the current yard is complete (no grass left); true without a yard.
    virtual bool IsLevelComplete() const = 0;
    /// While the bottom gate is open the mower never turns toward it.
    virtual bool IsBottomGateClosed() const = 0;
    /// World waypoints from the mower's cell out of the yard to the bottom gate.
    virtual std::vector<Engine::Vec2> CalcExitPath(Engine::Vec2 from) = 0;
    /// The x of the current yard's centre, where a drive out of it ends.
    virtual float LevelCenterX() const = 0;
    /// The road line the mower drives along between yards.
    virtual float MowerPathY() const = 0;
    virtual Engine::Vec3 CameraPosition() const = 0;
    /// The mower drove into a tutorial mark.
    virtual void OnTutorialTrigger(Engine::Object& trigger) = 0;

    virtual MowerOptions Options() const = 0;
    /// The model template of the equipped part in a slot ("body", "cutter", ... "hat"), or empty for none.
    virtual std::string EquippedPartPath(std::string_view slot) = 0;
    /// The model template of the slot's default catalogue item.
    virtual std::string DefaultPartPath(std::string_view slot) = 0;
    virtual bool HasMowBotGadget() = 0;
    /// The catalogue item of the equipped pet critter, or null for none.
    virtual const CatalogItemDefinition* EquippedPet() { return nullptr; }

    /// Plays a sound group, as the sound facade does (nothing with sound effects off).
    virtual Engine::Voice PlaySound(std::string_view group, const Engine::PlayOptions& options = {}) = 0;
    /// The audio system's sample-exact clock, in seconds.
    virtual double AudioClockSeconds() const = 0;
    /// A pooled effect by name at a world point.
    virtual void SpawnParticle(std::string_view name, Engine::Vec3 position) = 0;
};

} // namespace Game
