#pragma once
/// What the road, the backdrop and its street-end items need of the running game, in one narrow interface:
/// where the camera and the mower are, the player's street and purchases, the music option, the persistent
/// statistics and the audio system. The game root implements it; tests give a small fake. It outlives the
/// scenery it serves.

#include "engine/base/Math.h"

#include <string>

namespace Engine {
class AudioSystem;
}

namespace Game {

class WorldHost {
public:
    virtual ~WorldHost() = default;

    /// The camera rig's world position.
    virtual Engine::Vec3 CameraPosition() const = 0;
    /// The mower's world position.
    virtual Engine::Vec3 MowerPosition() const = 0;
    /// The number of streets finished, which is also the street in play.
    virtual int CurrentStreet() const = 0;
    virtual bool HasPurchasedNoAds() const = 0;
    virtual bool IsMusicOn() const = 0;
    /// A persistent statistic (0 when never set), and setting one.
    virtual float GetStat(const std::string& key) const = 0;
    virtual void SetStat(const std::string& key, float value) = 0;
    /// The sound of promotion clips plays through it; null leaves the clips silent and unplayed.
    virtual Engine::AudioSystem* Audio() = 0;
};

} // namespace Game
