#pragma once
/// What the critters, the toys and the hidden objects need of the running game, in one narrow interface:
/// the yard in play, the game state, the mower, sounds, effects, taps on tappable objects and the
/// collection's look. The game is the host unless another is installed (tests install a small fake).
/// Installing does not transfer ownership; the installer keeps the host alive while it is installed.

#include "engine/base/Math.h"
#include "engine/physics/RayCast3D.h"
#include "engine/scene/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Material;
class Object;
} // namespace Engine

namespace Game {

class CritterBase;
class HiddenObject;
class InventoryLawnMower;
class Level;
class CollectionManager;

class CritterHost {
public:
    using TapEvent = Engine::Event<int, const std::vector<Engine::RayHit3D>&>;

    virtual ~CritterHost() = default;

    /// The installed host, else the game's; null when neither exists.
    static CritterHost* Get();
    /// Installs a host (null: back to the game's).
    static void Install(CritterHost* host);

    virtual Level* CurrentLevel() const = 0;
    virtual bool IsMowing() const = 0;
    virtual bool IsPaused() const = 0;
    /// The mowing state lets markers show (not while its own shows cover the yard).
    virtual bool IsCritterSelectorVisible() const = 0;
    virtual bool HasMower() const = 0;
    virtual Engine::Vec3 MowerPosition() const = 0;
    /// The game camera sees that point, with a tenth of the screen's width to spare; false without a camera.
    virtual bool IsOnScreen(Engine::Vec3 world) const = 0;
    /// The object carrying the mower's rider, for a pet bird's perch; null without one.
    virtual Engine::Object* RiderObject() const = 0;
    virtual void LookAt(Engine::Object& target) = 0;
    virtual void PlaySound(std::string_view group, float volume) = 0;
    virtual void SpawnParticle(std::string_view name, Engine::Vec3 position, float scale) = 0;
    /// Presses that land on tappable objects; null without pointer input.
    virtual TapEvent* DownTappable() = 0;
    virtual const CollectionManager* Collection() const = 0;
    virtual InventoryLawnMower* Inventory() const = 0;
    /// A critter's marker was tapped in the mowing state.
    virtual void TappedCritter(CritterBase& critter) = 0;
    /// Points a player who has found no critter yet at this one, once (the pointer stays until the lawn ends).
    virtual void ShowCritterTutorial(Engine::Object& critter) = 0;
    /// A hidden object was tapped; false refuses it.
    virtual bool TappedHiddenObject(HiddenObject& object, float delay) = 0;

    /// What a yard's critter choice needs of the street and the player.
    struct YardChoice {
        bool doSpecialSpawn = false;
        int seed = 0;
        int streetNumber = 0;
        bool crittersSpotted = false;
        bool hiddenObjectSpotted = false;
    };
    virtual YardChoice CritterChoiceFor(const Level& level) const = 0;
    /// The saved string values and persistent statistics (0 when never set).
    virtual std::string GetSavedString(const std::string& key) const = 0;
    virtual void SetSavedString(const std::string& key, const std::string& value) = 0;
    virtual float GetStat(const std::string& key) const = 0;
    virtual void SetStat(const std::string& key, float value) = 0;
    /// The player's current rank.
    virtual int PlayerRank() const = 0;
};

} // namespace Game
