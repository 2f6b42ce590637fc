#pragma once
/// What the offers ask of the running game: the tamper-resistant clock, the persistent statistics, the
/// onboarding points, the player's progress and the critters that a lure could bring. The game root
/// provides it; tests give a small one over an injected clock.

#include "engine/time/DateTime.h"

#include <string>
#include <vector>

namespace Game {

class CatalogItemDefinition;

class OfferHost {
public:
    virtual ~OfferHost() = default;
    /// The device clock corrected by the network offset, as a local wall-clock reading.
    virtual Engine::DateTime NowAntiTamper() const = 0;
    /// The same instant in UTC.
    virtual Engine::DateTime NowAntiTamperUtc() const = 0;
    /// The device clock without the correction, local.
    virtual Engine::DateTime NowSystem() const = 0;

    virtual float GetStat(const std::string& key) const = 0;
    virtual void SetStat(const std::string& key, float value) = 0;
    void AdjustStat(const std::string& key, float delta) { SetStat(key, GetStat(key) + delta); }

    virtual bool HasOnboardingTriggered(const std::string& point) const = 0;
    virtual bool IsOnboardingConditionMet(const std::string& point) const = 0;

    virtual int CurrentStreet() const = 0;
    virtual int GameVersion() const = 0;
    virtual int PlayerSeed() const = 0;

    /// A critter a lure could bring to these perches of the coming yard, or null.
    virtual const CatalogItemDefinition* GetLuredCritterItem(const std::vector<int>& availablePerches) const = 0;
    /// The advert side of a chest hurry: the offer is due and a rewarded advert is ready.
    virtual bool IsRewardedChestHurryReady() const = 0;
    virtual void SubmitStreakLeaderboard() {}
};

} // namespace Game
