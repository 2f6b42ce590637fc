/*
 * Checks how a street number becomes a rank with its progress, how finished yards move the player
 * along a street and on to the next, and how older saves are carried over. The rank tests need
 * only a PlayerData, while the walking test also passes in a StreetManager, which has to be
 * initialised first and moves along with the player. The last two tests cover the saved field
 * names, the defaults for absent fields and the picture offset.
 */
#include "game/flow/PlayerData.h"
#include "engine/records/Json.h"
#include "game/world/StreetManager.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Game;

namespace {

// Fills in a small set of street content by hand and plans the first street from it. Init comes
// last because the plan is made from the definitions set before it.
StreetManager TwoThemeStreets() {
    StreetManager m;
    for (const char* name : {"Default", "Country"}) {
        StreetChunkSet set;
        set.m_setName = name;
        m.m_levelChunkSets.push_back(set);
    }
    YardDefinition house, tutorial, picture;
    house.m_id = "house";
    tutorial.m_id = tutorial.m_feature = "tutorial";
    picture.m_id = picture.m_feature = "picture";
    m.m_houseYardDefinitions = {house};
    m.m_specialYardDefinitions = {tutorial, picture};
    m.m_colorDefinitions.emplace_back();
    m.m_initialChunkSets = {"Default"};
    m.m_natureStripsBack = m.m_natureStripsSide = {"strip"};
    m.m_patternCycle.emplace_back();
    m.m_grassPictureSummerEvent = {"sun"};
    StreetNamesCollection names;
    names.m_names = {"Maple Lane"};
    m.UseStreetNames(names);
    StreetManager::PlanContext context;
    context.numShortStreets = 2;
    m.Init(context);
    return m;
}

} // namespace

// Rank n ends at street 3n(n+1)/2, which gives 3, 9, 18, 30 and 45. The current street still
// counts as remaining: on street 3 the sum is 3 - 3 + 1 = 1, so two of the three streets are done
// and progress is 2/3.
TEST(PlayerData, RanksNeedThreeMoreStreetsEachTime) {
    struct Case {
        int street, rank, target, previous, remaining;
        float progress;
    };
    const Case cases[] = {
        {1, 1, 3, 0, 3, 0.f},   {3, 1, 3, 0, 1, 2.f / 3.f}, {4, 2, 9, 3, 6, 0.f},
        {10, 3, 18, 9, 9, 0.f}, {19, 4, 30, 18, 12, 0.f},   {31, 5, 45, 30, 15, 0.f},
    };
    PlayerData data;
    for (const Case& c : cases) {
        ProgressInfo info = data.GetProgress(c.street);
        EXPECT_EQ(info.rank, c.rank) << c.street;
        EXPECT_EQ(info.currentTarget, c.target) << c.street;
        EXPECT_EQ(info.previousTarget, c.previous) << c.street;
        EXPECT_EQ(info.streetsRemaining, c.remaining) << c.street;
        EXPECT_FLOAT_EQ(info.progressToNextRank, c.progress) << c.street;
    }
    ProgressInfo zero = data.GetProgress(0);
    EXPECT_EQ(zero.rank, 0);
    // Callers can't rely on progress lying between 0 and 1: on street 0 it is infinite.
    EXPECT_TRUE(std::isinf(zero.progressToNextRank));
    // Finishing streets 0, 3, 9 and 18 raises the rank; street 1 does not.
    for (int street : {0, 3, 9, 18, 1}) {
        data.currentStreet = street;
        // The rank rises when the next street belongs to a higher one: 3 is the last street of
        // rank 1 and 4 the first of rank 2, while 1 and 2 share a rank.
        EXPECT_EQ(data.IsLevelUpStreet(false), street != 1) << street;
    }
    // With no street before this one, the previous rank stays at 0.
    data.currentStreet = 0;
    EXPECT_EQ(data.GetPreviousProgress().rank, 0);
}

TEST(PlayerData, OldPlayersKeepTheirRankAfterTheRuleChanged) {
    PlayerData old;
    old.currentStreet = 50;
    old.DoRankFixForV1_0();
    // By the plain rule street 50 lies between 46 and 63, which is rank 6. Less the offset it
    // counts as street 32, which is rank 5, with 45 - 32 + 1 = 14 streets remaining.
    EXPECT_EQ(old.rankFixOffset1_0, 18);
    EXPECT_EQ(old.GetProgress(50).rank, 5);
    EXPECT_EQ(old.GetProgress(50).streetsRemaining, 14);
    PlayerData agreeing;
    agreeing.currentStreet = 30;
    agreeing.DoRankFixForV1_0();
    // On street 30 no correction is needed, so the offset stays 0.
    EXPECT_EQ(agreeing.rankFixOffset1_0, 0);
    PlayerData fresh;
    fresh.DoRankFixForV1_0();
    EXPECT_EQ(fresh.rankFixOffset1_0, 0);
}

TEST(PlayerData, CompletingYardsWalksTheStreetAndPlansTheNextOne) {
    StreetManager streets = TwoThemeStreets();
    PlayerData data;
    ASSERT_EQ(streets.CurrentStreetDefinition()->GetNumYards(), 2);
    // Set beforehand to show that finishing a yard clears it.
    data.crittersSpotted = true;
    EXPECT_EQ(data.CompleteLevel(streets), PlayerData::LevelCompleteEvent::NONE);
    EXPECT_EQ(data.currentHouse, 1);
    EXPECT_FALSE(data.crittersSpotted);
    EXPECT_TRUE(data.IsOnLastYardInStreet(streets));
    EXPECT_EQ(data.CompleteLevel(streets), PlayerData::LevelCompleteEvent::STREET_COMPLETE);
    EXPECT_EQ(data.currentStreet, 1);
    EXPECT_EQ(data.currentHouse, 0);
    // Counts yards, not streets: two yards made up the one finished street.
    EXPECT_EQ(data.numLevelsCompleted, 2);
    EXPECT_TRUE(data.ShouldShowNewStreet());
    EXPECT_EQ(streets.CurrentStreetDefinition()->StreetNum(), 1);
    EXPECT_EQ(streets.PrevStreetDefinition()->StreetNum(), 0);

    // A gift or an old save may carry a negative street or a yard past the street's end.
    data.GiftSetStreet(-4, streets);
    EXPECT_EQ(data.currentStreet, 0);
    // The street has two yards, so the last valid index is 1 and 7 is brought down to it.
    data.currentHouse = 7;
    data.Validate(streets);
    EXPECT_EQ(data.currentHouse, 1);
}

TEST(PlayerData, SavesUnderItsFieldNamesAndKeepsDefaultsForMissingOnes) {
    Engine::Random random(3);
    PlayerData data = PlayerData::CreateNew(random);
    EXPECT_GE(data.m_playerSeed, 0);
    EXPECT_LT(data.m_playerSeed, PlayerData::PLAYER_SEED_RANGE);
    std::string json = Engine::ToJson(data);
    EXPECT_EQ(json.find("{\"m_playerSeed\":"), 0u) << json;
    for (const char* name :
         {"numPicturesLastTotal\":26", "turnArrows\":true", "mowerSpeed\":1", "streetOnLastUpdate\":0"})
        EXPECT_NE(json.find(name), std::string::npos) << name;
    PlayerData read;
    // An unknown key doesn't make the read fail, and a field absent from the text keeps the value
    // it had before.
    ASSERT_TRUE(Engine::FromJson(R"({"currentStreet": 4, "unknown": 1})", read));
    EXPECT_EQ(read.currentStreet, 4);
    EXPECT_TRUE(read.rewardedOffers);
    EXPECT_EQ(read.numPicturesLastTotal, 26);
}

TEST(PlayerData, PictureSequenceRealignsWhenThePictureCountChanges) {
    PlayerData data;
    EXPECT_FALSE(data.VersionUpdateDoGrassPictureReposition(26));
    // 30 pictures are one full round of 26 and 4 more, so the offset becomes 22, and 30 + 22 = 52
    // is a whole number of old rounds. The new total is then stored for the next comparison.
    data.numPicturesCompleted = 30;
    EXPECT_TRUE(data.VersionUpdateDoGrassPictureReposition(6));
    EXPECT_EQ(data.grassPicOffset, 26 - 4);
    EXPECT_EQ(data.numPicturesLastTotal, 6);
}
