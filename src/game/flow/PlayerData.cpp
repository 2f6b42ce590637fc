/*
 * Moves the player through yards and streets and derives ranks from the street number.
 * CompleteLevel is the main path: it counts the yard, steps the house index and, after the last
 * yard, has the StreetManager plan the next street, whose yard count then bounds the index. Rank
 * questions all go through GetProgress, which shifts the street by the stored offset and walks the
 * rank targets. The two version updates adjust stored offsets so that older records fit changed
 * rules. Texts for the rider are looked up by keys built from the stored number.
 */
#include "game/flow/PlayerData.h"

#include "framework/ui/Localisation.h"
#include "game/world/StreetManager.h"

#include <algorithm>
#include <limits>

namespace Game {

namespace {

struct RankWalk {
    int rank = 0;
    int previousTarget = 0;
    int currentTarget = 0;
};

/// Walks the street targets 0, first, ... with steps that grow by `grow` (added) or double; s is the
/// number of streets done.
RankWalk WalkTargets(int s, int firstStep, bool doubling) {
    // With a first step of 3, added steps give targets 0, 3, 9, 18, 30 and doubled ones 0, 3, 9,
    // 21, 45. The rank is the number of targets at or below s, so s = 4 gives rank 2 between 3 and
    // 9. A negative s never enters the loop and leaves both targets 0, so callers handle it before
    // dividing.
    RankWalk walk;
    int target = 0;
    int step = firstStep;
    while (target <= s) {
        // When s lies exactly on a target this holds in two passes, and the later one wins: s = 3
        // ends between 3 and 9, not 0 and 3.
        if (target + step >= s) {
            walk.previousTarget = target;
            walk.currentTarget = target + step;
        }
        target += step;
        step = doubling ? step * 2 : step + firstStep;
        ++walk.rank;
    }
    return walk;
}

} // namespace

PlayerData PlayerData::CreateNew(Engine::Random& random) {
    PlayerData data;
    data.m_playerSeed = random.Range(0, PLAYER_SEED_RANGE);
    return data;
}

// These strings are the saved keys; renaming one makes existing records lose that value.
// m_showNewStreet is left out, so it doesn't outlast the session.
void PlayerData::Fields(Engine::FieldVisitor& v) {
    v.Field("m_playerSeed", m_playerSeed);
    v.Field("numLevelsCompleted", numLevelsCompleted);
    v.Field("numPicturesCompleted", numPicturesCompleted);
    v.Field("numPicturesLastTotal", numPicturesLastTotal);
    v.Field("grassPicOffset", grassPicOffset);
    v.Field("currentStreet", currentStreet);
    v.Field("rankFixOffset1_0", rankFixOffset1_0);
    v.Field("currentHouse", currentHouse);
    v.Field("starRating", starRating);
    v.Field("crittersSpotted", crittersSpotted);
    v.Field("hiddenObjectSpotted", hiddenObjectSpotted);
    v.Field("turnArrows", turnArrows);
    v.Field("rewardedOffers", rewardedOffers);
    v.Field("character", character);
    v.Field("firstPlayedVersion", firstPlayedVersion);
    v.Field("mowerSpeed", mowerSpeed);
    v.Field("zeroTurn", zeroTurn);
    v.Field("streetOnLastUpdate", streetOnLastUpdate);
}

PlayerData::LevelCompleteEvent PlayerData::CompleteLevel(StreetManager& streets) {
    const StreetDefinition* street = streets.CurrentStreetDefinition();
    // Must come before currentHouse moves on, since it asks about the yard just finished.
    if (street && street->GetYard(currentHouse).IsPicture()) ++numPicturesCompleted;
    crittersSpotted = false;
    hiddenObjectSpotted = false;
    ++numLevelsCompleted;
    ++currentHouse;
    // With no street definition the yard counts as the street's last, and a new street is planned.
    if (street && currentHouse < street->GetNumYards()) return LevelCompleteEvent::NONE;
    currentHouse = 0;
    ++currentStreet;
    streets.GenerateCurrentStreetDefinition(currentStreet);
    m_showNewStreet = true;
    return LevelCompleteEvent::STREET_COMPLETE;
}

bool PlayerData::IsOnLastYardInStreet(const StreetManager& streets) const {
    const StreetDefinition* street = streets.CurrentStreetDefinition();
    return street && currentHouse + 1 == street->GetNumYards();
}

void PlayerData::Validate(const StreetManager& streets) {
    currentStreet = std::max(currentStreet, 0);
    const StreetDefinition* street = streets.CurrentStreetDefinition();
    int last = street ? street->GetNumYards() - 1 : 0;
    // A street with no yards would give an upper bound of -1, which std::clamp doesn't allow,
    // hence the inner max. House 8 on a street of 5 yards becomes 4.
    currentHouse = std::clamp(currentHouse, 0, std::max(last, 0));
}

void PlayerData::GiftSetStreet(int street, StreetManager& streets) {
    currentStreet = std::max(street, 0);
    currentHouse = 0;
    streets.GenerateCurrentStreetDefinition(currentStreet);
}

ProgressInfo PlayerData::GetProgress(int streetNum) const {
    ProgressInfo info;
    // The number of streets done, after the offset. Street 5 with offset 0 gives s = 4: rank 2, 5
    // streets remaining and progress (4 - 3) / (9 - 3), about 0.17.
    const int s = streetNum - rankFixOffset1_0 - 1;
    if (s < 0) {
        // Before the first street is done the rank is 0 and its progress has no target to measure by.
        info.streetsRemaining = -s;
        info.progressToNextRank = -std::numeric_limits<float>::infinity();
        return info;
    }
    RankWalk walk = WalkTargets(s, RANK_INCREMENT, false);
    info.rank = walk.rank;
    info.previousTarget = walk.previousTarget;
    info.currentTarget = walk.currentTarget;
    info.streetsRemaining = walk.currentTarget - s;
    info.progressToNextRank =
        static_cast<float>(s - walk.previousTarget) / static_cast<float>(walk.currentTarget - walk.previousTarget);
    return info;
}

bool PlayerData::IsLevelUpStreet(bool usePreviousStreet) const {
    if (usePreviousStreet) return GetProgress(currentStreet).rank > GetPreviousProgress().rank;
    // Street 3 is a level-up street: it has s = 2 and rank 1, while street 4 has s = 3 and rank 2.
    return GetProgress(currentStreet + 1).rank > GetProgress(currentStreet).rank;
}

// Expects a record whose offset is still 0. Once an offset is stored, the ranks compare equal and
// a second run would reset it. Street 19 had rank 3 by doubling, 9/12 of the way from 9 to 21, but
// reaches rank 4 by added steps. The search stops at street 10, the first of rank 3, with 9
// remaining; 0.75 of that truncates to 6, so the offset is 19 - 16 = 3.
void PlayerData::DoRankFixForV1_0() {
    const int s = currentStreet - 1;
    RankWalk old = s < 0 ? RankWalk{} : WalkTargets(s, RANK_INCREMENT, true);
    if (GetProgress(currentStreet).rank == old.rank) {
        rankFixOffset1_0 = 0;
        return;
    }
    const float fraction =
        static_cast<float>(s - old.previousTarget) / static_cast<float>(old.currentTarget - old.previousTarget);
    // The search measures the new rule without any offset of its own.
    PlayerData plain;
    int n = 1;
    // Adding the streets remaining lands exactly on the next target, so each pass gains one rank.
    while (plain.GetProgress(n).rank < old.rank)
        n += std::max(plain.GetProgress(n).streetsRemaining, 1);
    const int remaining = plain.GetProgress(n).streetsRemaining;
    // The fraction is below 1 and the product is cut down, so the result stays short of the next
    // rank.
    rankFixOffset1_0 = currentStreet - (n + static_cast<int>(fraction * static_cast<float>(remaining)));
}

bool PlayerData::VersionUpdateDoGrassPictureReposition(int totalGrassPics) {
    if (totalGrassPics == numPicturesLastTotal) return false;
    if (numPicturesCompleted > numPicturesLastTotal) {
        // Only a player past the old set gets here. With 30 done, 26 before and 40 now, 4 lie in
        // the second round and the offset becomes 40 - 4 = 36.
        int done = numPicturesLastTotal > 0 ? numPicturesCompleted % numPicturesLastTotal : numPicturesCompleted;
        grassPicOffset = std::max(totalGrassPics, numPicturesLastTotal) - done;
    }
    numPicturesLastTotal = totalGrassPics;
    return true;
}

void PlayerData::AddStarRating(int stars) {
    // A running mean whose weight stops at 10, so later ratings each count for a tenth.
    // numLevelsCompleted must already include the rated yard: at 4 yards, a rating of 3 and 5 new
    // stars give (3 * 3 + 5) / 4 = 3.5.
    const int n = std::min(numLevelsCompleted, 10);
    if (n <= 0) return;
    starRating = (starRating * static_cast<float>(n - 1) + static_cast<float>(stars)) / static_cast<float>(n);
}

namespace {
/// The riders' names as the texts spell them; a stored number out of range reads as the first.
constexpr const char* RIDER_TERMS[] = {"MARV", "MAISIE", "MIKE", "MAYA", "MANNY", "MARIA"};
// The saved number is a position in RIDER_TERMS, so reordering the names would change the rider of
// existing records.
const char* RiderTerm(int character) {
    return character >= 0 && character < static_cast<int>(std::size(RIDER_TERMS)) ? RIDER_TERMS[character]
                                                                                  : RIDER_TERMS[0];
}
} // namespace

std::string PlayerData::GetCharacterName() const {
    return Tarn::Localisation::Localise(std::string("GAME/") + RiderTerm(character));
}

// Character 1 looks up "ONBOARDING/MAISIE_DESC".
std::string PlayerData::GetCharacterDescription() const {
    return Tarn::Localisation::Localise(std::string("ONBOARDING/") + RiderTerm(character) + "_DESC");
}

} // namespace Game
