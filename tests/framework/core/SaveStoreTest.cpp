/*
 * Checks the layers of saving from plain values up to records kept by a container. GameSave holds
 * text by key and writes it to the bound store; records pass through it as JSON; a container ties
 * one record to a key and writes it whenever OnGameSaved is broadcast, provided it was loaded
 * first. The last test covers the purchase record, whose tokens serve to recognize repeats.
 */
#include "framework/core/CloudSaveState.h"
#include "framework/core/GameSave.h"
#include "framework/core/StateSaveContainer.h"
#include "framework/core/StoreSave.h"

#include "framework/LogCapture.h"
#include "framework/SavedFeatures.h"

#include <gtest/gtest.h>

using namespace Tarn;

namespace {

struct SaveFixture : ::testing::Test, SavedFeatures {};

} // namespace

TEST_F(SaveFixture, PlainValuesDefaultWhenMissingAndAdjustStartsFromZero) {
    EXPECT_EQ(save.GetIntValue("a"), 0);
    EXPECT_EQ(save.GetStringValue("a"), "");
    // An absent key counts as 0, so the two adjustments give 0 + 5 - 2 = 3.
    save.AdjustIntValue("coins", 5);
    save.AdjustIntValue("coins", -2);
    EXPECT_EQ(save.GetIntValue("coins"), 3);
    EXPECT_TRUE(save.HasUnflushedChanges());
    save.ForceWrite();
    EXPECT_FALSE(save.HasUnflushedChanges());
    store.Reopen();
    // The save is bound again after the reopening so that it reads from the store now in place.
    // The coins coming back shows that ForceWrite reached the disk and not just memory.
    save.Bind(&store.Store());
    EXPECT_EQ(save.GetIntValue("coins"), 3);
    save.ClearSave();
    EXPECT_FALSE(save.HasKey("coins"));
}

TEST_F(SaveFixture, RecordsKeepTheirSavedFieldsInOrderAndLoseTheirMaps) {
    CloudSaveState state;
    state.UpdateLastSaveTimestamp(1700000000123);
    state.RegisterRestorePrompt();
    // Called for its effect: it makes sure that the record has an id before it is written.
    state.GetCurrentRecordId();
    state.LinkAccount("games", {"abc", {{"k", "v"}}});
    save.SetJsonStringValue("cloud", state);
    EXPECT_EQ(save.GetStringValue("cloud"),
              "{\"lastCloudSave\":1700000000123,\"numWarnings\":0,\"promptedToRestore\":true,\"hasRestored\":false,"
              "\"currentRecordId\":\"" +
                  state.currentRecordId + "\"}");
    auto back = save.LoadFromJsonOrNewString<CloudSaveState>("cloud");
    EXPECT_EQ(back->lastCloudSave, 1700000000123);
    EXPECT_TRUE(back->HasBeenPromptedToRestore());
    EXPECT_EQ(back->GetCurrentRecordId(), state.currentRecordId);
    // Account links are not part of the saved text, so they are gone after loading.
    EXPECT_TRUE(back->AccountLinks().empty());
}

TEST_F(SaveFixture, MissingEmptyOrUnreadableTextGivesADefaultRecord) {
    // Covers empty text, an object without fields, broken JSON, a field of the wrong type and a
    // top level that is no object. Each must give the default record, with -1 meaning never saved,
    // and none may stop the load.
    for (const char* text : {"", "{}", "not json", "{\"lastCloudSave\":\"soon\"}", "[1,2]"}) {
        save.SetStringValue("cloud", text);
        auto state = save.LoadFromJsonOrNewString<CloudSaveState>("cloud");
        EXPECT_EQ(state->lastCloudSave, -1) << text;
        EXPECT_FALSE(state->HasSaved()) << text;
    }
    save.SetStringValue("cloud", "{\"numWarnings\":2,\"extra\":1}"); // saves are lenient
    EXPECT_EQ(save.LoadFromJsonOrNewString<CloudSaveState>("cloud")->numWarnings, 2);
    // GetJson reports a missing key as null, where LoadFromJsonOrNewString would build a default
    // record.
    EXPECT_EQ(save.GetJson<CloudSaveState>("nothing"), nullptr);
}

TEST_F(SaveFixture, ContainerWritesAtEverySavePointButNeverARecordItDidNotLoad) {
    save.SetStringValue("cloud", "{\"numWarnings\":4}");
    // Creation subscribes the container to save points but does not load. Writing now would put
    // defaults over the stored record, so the first broadcast must leave the text alone.
    auto container = StateSaveContainer<CloudSaveState>::CreateWithKey("cloud", features);
    ASSERT_TRUE(container);
    container->State().numWarnings = 9; // not loaded: not written
    features.BroadcastGameFeatureEvent(GameFeatureEventTypes::OnGameSaved, nullptr);
    EXPECT_EQ(save.GetStringValue("cloud"), "{\"numWarnings\":4}");

    // Loading replaces the unsaved 9 with the stored 4. The warning then makes it 5, which the
    // next broadcast writes.
    container->LoadState();
    EXPECT_EQ(container->State().numWarnings, 4);
    container->State().RegisterWarningPrompt();
    features.BroadcastGameFeatureEvent(GameFeatureEventTypes::OnGameSaved, nullptr);
    EXPECT_EQ(save.LoadFromJsonOrNewString<CloudSaveState>("cloud")->numWarnings, 5);

    container.reset(); // a container that goes ends its subscription
    EXPECT_EQ(features.ListenerCount(GameFeatureEventTypes::OnGameSaved), 0u);
}

TEST_F(SaveFixture, ContainersNeedAStoreAndANamedKey) {
    LogCapture log;
    // This manager has no save property, so creation fails with null and a log line instead of an
    // exception.
    FeatureManager bare;
    EXPECT_EQ(StateSaveContainer<CloudSaveState>::CreateWithKey("k", bare), nullptr);
    EXPECT_TRUE(log.Has("Required property save not found"));

    StateSaveFeatureSettings keyless;
    // Settings without a key and no settings at all both give null, but each has its own message.
    EXPECT_EQ(StateSaveContainer<CloudSaveState>::CreateFromSettings(&keyless, features), nullptr);
    EXPECT_EQ(StateSaveContainer<CloudSaveState>::CreateFromSettings(nullptr, features), nullptr);
    EXPECT_TRUE(log.Has("No name supplied for saveKey so save container could not be created"));
    EXPECT_TRUE(log.Has("No settings loaded so save container could not be created, if you are extending "
                        "StateSaveFeatureBase make sure your base.LoadSettings() is called AFTER your settings load "
                        "in your concrete class"));
}

TEST(StoreSaveRecord, TokensAreNeverAcceptedTwice) {
    LogCapture log;
    StoreSave store;
    EXPECT_FALSE(store.PopUnexpected());
    EXPECT_TRUE(store.AddUnexpectedPurchase("coins", "t1"));
    // "t1" is still waiting in the incoming list, so the repeat is refused. Popping it moves it to
    // the previous purchases, where it goes on blocking the token.
    EXPECT_FALSE(store.AddUnexpectedPurchase("coins", "t1"));
    EXPECT_EQ(store.incomingPurchases.size(), 1u);
    EXPECT_EQ(store.PopUnexpected()->token, "t1");
    EXPECT_TRUE(store.HasPrevPurchase("coins"));
    EXPECT_FALSE(store.AddUnexpectedPurchase("coins", "t1"));
    EXPECT_TRUE(log.Has("StoreManager: Got unexpected purchase with stale token"));
    store.AddCompletedPurchase("noads", "");
    // The first empty token is logged but still recorded; the second then counts as stale and is
    // not added. With "t1" that makes two entries.
    store.AddCompletedPurchase("noads", "");
    EXPECT_EQ(store.prevPurchases.size(), 2u);
    EXPECT_TRUE(log.Has("StoreManager: Trying to log empty token"));
    EXPECT_TRUE(log.Has("StoreManager: Adding stale token!"));
}
