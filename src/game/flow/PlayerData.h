#pragma once
/// The player's progress record: the street and yard being mowed, how many yards and grass pictures are
/// done, the rider, the play options (turn arrows, rewarded offers, mower speed, zero turn) and version
/// markers. Saved whole as JSON under "PLAYER_DATA"; a missing field keeps its new-record value.
///
/// Ranks are not stored: they follow from the street number, each rank needing 3 streets more than the
/// one before. The street only ever moves on through CompleteLevel and GiftSetStreet, which plan the new
/// street at once.

#include "engine/base/Random.h"
#include "framework/core/StateSaveBase.h"
#include "game/flow/ProgressInfo.h"

#include <cstdint>
#include <string>

namespace Game {

class StreetManager;

class PlayerData : public Tarn::StateSaveBase {
public:
    enum class LevelCompleteEvent : int32_t { NONE = 0, STREET_COMPLETE = 1 };

    static constexpr int RANK_INCREMENT = 3;
    static constexpr int MAX_NAMED_RANK = 20;
    static constexpr int NEW_PICTURES_LAST_TOTAL = 26;
    /// The player's own seed is drawn below this.
    static constexpr int32_t PLAYER_SEED_RANGE = 1073741823;
    static constexpr int MOWER_SPEED_NORMAL = 1;
    static constexpr const char* NAME_PREFIX = "GAME/";
    static constexpr const char* DESC_PREFIX = "ONBOARDING/";
    static constexpr const char* DESC_SUFFIX = "_DESC";

    /// A record for a new player, with a seed of its own drawn from `random`.
    static PlayerData CreateNew(Engine::Random& random);

    int PlayerSeed() const { return m_playerSeed; }
    int GetCurrentStreet() const { return currentStreet; }
    int GetCurrentYard() const { return currentHouse; }
    int GetNumLevelsCompleted() const { return numLevelsCompleted; }
    int NumPicturesCompleted() const { return numPicturesCompleted; }
    int GrassPicOffset() const { return grassPicOffset; }
    int FirstVersion() const { return firstPlayedVersion; }
    int Character() const { return character; }
    bool ShouldShowNewStreet() const { return m_showNewStreet; }
    void AckNewStreet() { m_showNewStreet = false; }

    void OnCritterSpotted() { crittersSpotted = true; }
    bool IsCritterSpottedOnCurrentLevel() const { return crittersSpotted; }
    void OnHiddenObjectSpotted() { hiddenObjectSpotted = true; }
    bool IsHiddenObjectsSpottedOnCurrentLevel() const { return hiddenObjectSpotted; }
    bool HasRecentlyUpdated(int streets) const { return currentStreet - streetOnLastUpdate < streets; }
    void OnVersionUpdate() { streetOnLastUpdate = currentStreet; }

    /// One finished yard: counts it (and its picture), moves to the next yard, and after a street's last
    /// yard to the next street, which `streets` plans at once.
    LevelCompleteEvent CompleteLevel(StreetManager& streets);
    bool IsOnLastYardInStreet(const StreetManager& streets) const;
    /// One more grass picture done (CompleteLevel counts a picture yard's own).
    void CompletePicture() { ++numPicturesCompleted; }
    /// Repairs a street or yard index that no longer fits the planned street.
    void Validate(const StreetManager& streets);
    /// Moves the player to a street (a server gift); a negative one counts as 0.
    void GiftSetStreet(int street, StreetManager& streets);

    ProgressInfo GetProgress(int streetNum) const;
    ProgressInfo GetCurrentProgress() const { return GetProgress(currentStreet); }
    ProgressInfo GetPreviousProgress() const { return GetProgress(currentStreet > 0 ? currentStreet - 1 : 0); }
    ProgressInfo GetNextProgress() const { return GetProgress(currentStreet + 1); }
    /// Without `usePreviousStreet`: finishing this street raises the rank. With it: the street just
    /// finished raised it.
    bool IsLevelUpStreet(bool usePreviousStreet) const;
    /// Ranks above this one carry its name.
    static constexpr int GetMaxNamedRank() { return MAX_NAMED_RANK; }
    /// The chosen rider's name and line, in the player's language.
    std::string GetCharacterName() const;
    std::string GetCharacterDescription() const;

    /// Versions before 110 ranked by doubling steps; this keeps an old player's rank and their share of it.
    void DoRankFixForV1_0();
    /// Realigns the picture sequence after the number of pictures changed; true when the record changed.
    bool VersionUpdateDoGrassPictureReposition(int totalGrassPics);
    void AddStarRating(int stars);

    void Fields(Engine::FieldVisitor& v) override;

    int32_t m_playerSeed = 0;
    int32_t numLevelsCompleted = 0;
    int32_t numPicturesCompleted = 0;
    int32_t numPicturesLastTotal = NEW_PICTURES_LAST_TOTAL;
    int32_t grassPicOffset = 0;
    int32_t currentStreet = 0;
    int32_t rankFixOffset1_0 = 0;
    int32_t currentHouse = 0;
    float starRating = 0.f;
    bool crittersSpotted = false;
    bool hiddenObjectSpotted = false;
    bool turnArrows = true;
    bool rewardedOffers = true;
    int32_t character = 0;
    int32_t firstPlayedVersion = 0;
    int32_t mowerSpeed = MOWER_SPEED_NORMAL;
    bool zeroTurn = false;
    int32_t streetOnLastUpdate = 0;

private:
    bool m_showNewStreet = false;
};

} // namespace Game
