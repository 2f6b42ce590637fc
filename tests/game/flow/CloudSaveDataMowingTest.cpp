/*
 * Checks that old save text is upgraded to the present key name and that a save record survives
 * copying and parsing. The upgrade works on the raw JSON text and has to run before
 * FromSaveFormat, which fills the record. Copying is checked field by field and then as JSON, and
 * unusable text has to give null.
 */
#include "game/flow/CloudSaveDataMowing.h"
#include "engine/records/Json.h"

#include <gtest/gtest.h>

using Game::CloudSaveDataMowing;

TEST(CloudSaveDataMowing, AFirstUidInTheUserPartBecomesTheGuid) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Spaces, line breaks and tabs come through unchanged, and the key is found across them.
    const Case cases[] = {
        {R"({"userInfo":{"uid":"a1"}})", R"({"userInfo":{"guid":"a1"}})"},
        {R"({"userInfo" : {  "uid" : "a1", "x": 1}})", R"({"userInfo" : {  "guid" : "a1", "x": 1}})"},
        {"{\"userInfo\":\n{\n\t\"uid\":\"a1\"}}", "{\"userInfo\":\n{\n\t\"guid\":\"a1\"}}"},
        // Only the first key of the user part, and only there.
        {R"({"userInfo":{"guid":"g","uid":"a1"}})", R"({"userInfo":{"guid":"g","uid":"a1"}})"},
        {R"({"progress":{"uid":"a1"}})", R"({"progress":{"uid":"a1"}})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CloudSaveDataMowing::UpgradeUserDataToTarnData(c.json), c.expected) << c.json;

    // Runs both steps in the order loading needs: the renamed key is what fills userInfo.guid.
    auto record = CloudSaveDataMowing::FromSaveFormat(
        CloudSaveDataMowing::UpgradeUserDataToTarnData(R"({"userInfo": {"uid": "old-install"}})"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->userInfo.guid, "old-install");
}

TEST(CloudSaveDataMowing, ACopyKeepsProgressWalletsChestsAndNotesSeenAndSortsByStreet) {
    CloudSaveDataMowing record;
    record.timestamp = 1'803'800'000'000;
    record.progress.currentStreet = 12;
    record.progress.numLevelsCompleted = 40;
    record.currency.emplace_back("CH", 950);
    record.chests.chestsHeld[1] = "chest.rare";
    Game::OwnedItem hat;
    hat.ItemId = "hat.cap";
    hat.ItemClass = "mowerPart";
    record.ownedItems.Items.push_back(hat);
    record.onboarding.points = {"firstHouse", "firstChest"};

    auto copy = record.Copy();
    ASSERT_NE(copy, nullptr);
    // Copy hands back a more general type. The cast to a reference throws if the copy isn't a
    // mowing record, which ends the test.
    auto& again = dynamic_cast<CloudSaveDataMowing&>(*copy);
    // The sort value is the current street, 12 here, and not the 40 completed levels.
    EXPECT_EQ(again.GetSortValue(), 12);
    EXPECT_EQ(again.timestamp, record.timestamp);
    EXPECT_EQ(again.progress.numLevelsCompleted, 40);
    EXPECT_EQ(again.Balances(), (std::map<std::string, int>{{"CH", 950}}));
    EXPECT_EQ(again.chests.chestsHeld[1], "chest.rare");
    ASSERT_EQ(again.ownedItems.Items.size(), 1u);
    EXPECT_EQ(again.ownedItems.Items[0].ItemId, "hat.cap");
    EXPECT_EQ(again.onboarding.points, record.onboarding.points);
    // Compares everything that is serialised, so it also catches a lost field that has no check of
    // its own above.
    EXPECT_EQ(Engine::ToJson(again), Engine::ToJson(record));

    // Valid JSON that isn't an object is refused with null, just as broken text is.
    EXPECT_EQ(CloudSaveDataMowing::FromSaveFormat("[1, 2]"), nullptr);
    EXPECT_EQ(CloudSaveDataMowing::FromSaveFormat("{broken"), nullptr);
}
