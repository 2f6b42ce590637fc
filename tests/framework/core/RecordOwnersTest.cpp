/*
 * Checks the features that own a saved record: player options, statistics and user information.
 * Each test puts text into the save or starts empty, builds the feature over it, calls Init to
 * load, and then compares both the feature's answers and the text that ends up in the store.
 * Options are written on every change, while statistics and user information wait for the
 * OnGameSaved event. Options and statistics pair two parallel lists by index, so several tests
 * feed them duplicates or lists of unequal length.
 */
#include "framework/core/PlayerOptions.h"
#include "framework/core/StatsFeature.h"
#include "framework/core/UserInfo.h"

#include "framework/LogCapture.h"
#include "framework/SavedFeatures.h"

#include <gtest/gtest.h>

using namespace Tarn;

namespace {

struct Owners : ::testing::Test, SavedFeatures {};

struct Owner : Engine::Tracked {};

} // namespace

TEST_F(Owners, OptionsStartOnAndEveryChangeIsWrittenAtOnce) {
    PlayerOptions options(features);
    options.Init();
    EXPECT_TRUE(options.SoundEffects());
    EXPECT_TRUE(options.Music());
    Owner owner;
    std::vector<bool> heard;
    options.OnSetOptionMusic.Subscribe(owner, [&](bool on) { heard.push_back(on); });
    options.SetMusic(false);
    EXPECT_EQ(heard, std::vector<bool>{false});
    // Read from the store beneath the save, which shows that the change went all the way through
    // without a save point. A switch is stored as 0 for unset, 1 for on and 2 for off.
    EXPECT_EQ(store->GetString("options"),
              "{\"notifications\":0,\"soundEffects\":1,\"music\":2,\"additionalIds\":[],\"additionalValues\":[]}");

    save.SetStringValue("options", "{\"soundEffects\":0}"); // UNSET counts as on
    // A second instance is needed because the first loaded its state before the text was replaced.
    PlayerOptions reloaded(features);
    reloaded.Init();
    EXPECT_TRUE(reloaded.SoundEffects());
}

TEST_F(Owners, NamedOptionsMustBeDeclaredAndTheFirstStoredEntryWins) {
    LogCapture log;
    // Both entries are called "speed". Reading finds the first, 3, and setting 5 changes only that
    // one, giving {5, 7}; the later duplicate stays in the list untouched.
    save.SetStringValue("options", "{\"additionalIds\":[\"speed\",\"speed\"],\"additionalValues\":[3,7]}");
    PlayerOptions options(features);
    options.RegisterPlayerOption("speed", 1);
    options.RegisterPlayerOption("hints", 1);
    options.Init();
    EXPECT_EQ(options.GetCustomOptionInt("speed"), 3);
    // Nothing is stored for "hints", so its registered default answers.
    EXPECT_EQ(options.GetCustomOptionInt("hints"), 1);
    options.SetCustomOption("speed", 5);
    EXPECT_EQ(options.State().additionalValues, (std::vector<int32_t>{5, 7}));

    std::string before = store->GetString("options");
    // An undeclared name is refused on writing and gives no value on reading. Each attempt logs
    // its own error, hence two equal lines.
    options.SetCustomOption("volume", 2);
    EXPECT_EQ(store->GetString("options"), before);
    EXPECT_FALSE(options.GetCustomOption("volume"));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Player Options volume Not Registered",
                                                      "Player Options volume Not Registered"}));
}

// Mend: stored id and value lists of unequal length were indexed against each other unchecked.
TEST_F(Owners, UnevenStoredOptionListsAreCutToTheShorter) {
    save.SetStringValue("options", "{\"additionalIds\":[\"a\",\"b\",\"c\"],\"additionalValues\":[4]}");
    PlayerOptions options(features);
    options.RegisterPlayerOption("b", 9);
    options.Init();
    // With three ids and one value only the pair a=4 remains. "b" loses its place and falls back
    // to its default 9, and setting it later appends a new pair to both lists.
    EXPECT_EQ(options.GetCustomOptionInt("b"), 9);
    EXPECT_EQ(options.State().additionalIds, std::vector<std::string>{"a"});
    options.SetCustomOption("b", 2);
    EXPECT_EQ(options.State().additionalIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(options.State().additionalValues, (std::vector<int32_t>{4, 2}));
}

TEST_F(Owners, DefaultHandlerBindsSoundMusicAndNamedOptions) {
    PlayerOptions options(features);
    options.RegisterPlayerOption("hints", 0);
    options.Init();
    auto sfx = options.Handlers().Create(CommonOptionDefines::SFX().HandlerClass());
    ASSERT_TRUE(sfx);
    // The cast picks the toggle overload of Init; the handler works without a widget.
    sfx->Init(CommonOptionDefines::SFX(), static_cast<UIOptionToggle*>(nullptr));
    EXPECT_EQ(sfx->GetOptionState(), 1);
    // The return value tells whether the option changed, not whether it was written.
    EXPECT_FALSE(sfx->OnUIValueChanged(1)); // already on: no change, still written
    EXPECT_TRUE(sfx->OnUIValueChanged(0));
    EXPECT_FALSE(options.SoundEffects());

    auto hints = options.Handlers().Create(OptionDefine::DEFAULT_HANDLER);
    hints->Init(OptionDefine::Create("hints", 0, 4), static_cast<UIOptionSlider*>(nullptr));
    EXPECT_TRUE(hints->OnUIValueChanged(2));
    // The slider position is the value's share of the range: (2 - 0) / (4 - 0) = 0.5.
    EXPECT_FLOAT_EQ(hints->GetOptionSliderScale(), 0.5f);

    auto isHandler = [&](const std::string& name) { return options.Handlers().Has(name); };
    // The predicate checks the class name on creation: an unknown name throws, while an empty one
    // is replaced by the default handler.
    EXPECT_THROW(OptionDefine::Create("x", "Tarn::Nothing", 0, 1, isHandler), std::invalid_argument);
    EXPECT_EQ(OptionDefine::Create("x", "", 0, 1, isHandler).HandlerClass(), OptionDefine::DEFAULT_HANDLER);
}

TEST(OptionDefines, ProgressIsLimitedToTheRange) {
    OptionDefine unit = "sfx";
    EXPECT_EQ(unit.GetAsProgress(-3), 0.f);
    EXPECT_EQ(unit.GetAsProgress(5), 1.f);
    // Minimum and maximum are equal, so the range has no width to divide by, and the progress is 0
    // for any value.
    EXPECT_EQ(OptionDefine::Create("flat", 2, 2).GetAsProgress(7), 0.f);
}

TEST(StatsSets, SetsAdjustAndMergesGrowOnly) {
    StatsSet set;
    // An absent statistic accepts the first value as higher. After that 3 is not above 7 and is
    // refused, but it is lower and so passes SetStatIfLower.
    EXPECT_TRUE(set.SetStatIfHigher("a", 7));
    EXPECT_FALSE(set.SetStatIfHigher("a", 3));
    EXPECT_TRUE(set.SetStatIfLower("a", 3));
    EXPECT_EQ(set.AdjustStat("b", 2), 2.f);
    EXPECT_EQ(set.AdjustStat("b", 2), 4.f);
    set.SetStat("a", 7);
    StatsSet cloud;
    cloud.SetStat("a", 5);
    cloud.SetStat("c", 1);
    // The merge keeps the larger value for each name: 7 stays against the cloud's 5, and "c" is
    // added because it was absent.
    set.MergeStatsFromCloud(cloud);
    EXPECT_EQ(set.GetStat("a"), 7.f);
    EXPECT_EQ(set.GetStat("c"), 1.f);
    LogCapture log;
    // The cast selects the pointer overload. A null name is an error and is logged, whereas an
    // unknown name below quietly gives 0, leaving the error count at 1.
    EXPECT_EQ(set.GetStat(static_cast<const char*>(nullptr)), 0.f);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"StatsSet: GetStat can't be passed a null key"});
    EXPECT_EQ(set.GetStat("absent"), 0.f);
    EXPECT_EQ(log.Errors().size(), 1u);
}

// Mend: stored or cloud name and value lists of unequal length were indexed against each other unchecked.
TEST(StatsSets, UnevenListsAreCutToTheShorter) {
    StatsSet set;
    // Fills the lists directly, as a loaded record would, because the setters keep them equal in
    // length. Init then drops "b", which has no value.
    set.m_keys = {"a", "b"};
    set.m_values = {1};
    set.Init();
    EXPECT_EQ(set.GetStat("b"), 0.f);
    EXPECT_EQ(set.m_keys.size(), 1u);
    StatsSet cloud;
    cloud.m_keys = {"x"};
    cloud.m_values = {};
    set.MergeStatsFromCloud(cloud);
    EXPECT_FALSE(set.HasStat("x"));
}

TEST_F(Owners, StatsFeatureKeepsPersistentAndRunSetsAndCallsListeners) {
    features.SetResourceReader([](std::string_view path) -> std::optional<std::string> {
        if (path == "statsSettings") return "{\"saveKey\":\"stats_v1\"}";
        return std::nullopt;
    });
    save.SetStringValue("stats_v1", "{\"m_keys\":[\"lawns\"],\"m_values\":[3]}");
    StatsFeature stats(features);
    // The order matters: LoadSettings finds the save key, and only Init makes the stored values
    // available for lookup.
    ASSERT_TRUE(stats.LoadSettings());
    EXPECT_EQ(stats.GetStatPersistent("lawns"), 0.f); // the lookup comes with Init
    stats.Init();
    EXPECT_EQ(stats.GetStatPersistent("lawns"), 3.f);
    std::vector<float> values, deltas;
    stats.RegisterStatListenerPersistent("lawns", [&](float v) { values.push_back(v); });
    stats.RegisterStatListenerAdjust("lawns", [&](float d) { deltas.push_back(d); });
    // The last argument decides whether the persistent set changes too. Only the first call does
    // that, 3 + 1 = 4, so the persistent listener hears one value, while the adjust listener hears
    // both deltas and the session adds up to 1 + 2 = 3.
    stats.AdjustStat("lawns", 1, true);
    stats.AdjustStat("lawns", 2, false);
    EXPECT_EQ(values, std::vector<float>{4});
    EXPECT_EQ(deltas, (std::vector<float>{1, 2}));
    EXPECT_EQ(stats.GetStatSession("lawns"), 3.f);

    StatsSet cloud;
    cloud.SetStat("lawns", 2);
    // ADDITIVE keeps the larger 4 against the cloud's 2; REPLACE takes the cloud's value even
    // though it is lower.
    stats.MergeStats(&cloud, MergeType::ADDITIVE);
    EXPECT_EQ(stats.GetStatPersistent("lawns"), 4.f);
    stats.MergeStats(&cloud, MergeType::REPLACE);
    EXPECT_EQ(stats.GetStatPersistent("lawns"), 2.f);
    features.BroadcastGameFeatureEvent(GameFeatureEventTypes::OnGameSaved, nullptr);
    EXPECT_EQ(store->GetString("stats_v1"), "{\"m_keys\":[\"lawns\"],\"m_values\":[2.0]}");
}

TEST_F(Owners, StatsWithoutAKeyAreNotActivated) {
    LogCapture log;
    StatsFeature stats(features); // no asset: a default one without a key
    EXPECT_FALSE(stats.LoadSettings());
    EXPECT_TRUE(log.Has("StatsSettings: Settings not found at statsSettings, using default values"));
    EXPECT_TRUE(log.Has("No name supplied for saveKey so save container could not be created"));
}

TEST_F(Owners, UserInfoTracksFirstPlayUpdatesAndWhatsNew) {
    int firstPlays = 0;
    GameFeatureEventCallback onFirst(nullptr, [&](auto&&...) { ++firstPlays; });
    features.ListenForGameFeatureEvent("OnFirstPlay", onFirst);
    // Stands for one run of the game at a given version. The broadcast is the save point that
    // writes the record, without which the next run would look like a first play again.
    auto run = [&](int version) {
        auto info = std::make_unique<UserInfo>(features);
        info->Init(version);
        features.BroadcastGameFeatureEvent(GameFeatureEventTypes::OnGameSaved, nullptr);
        return info;
    };
    auto first = run(120);
    EXPECT_EQ(first->GetUserId().size(), 36u);
    EXPECT_TRUE(first->IsFirstPlay());
    EXPECT_TRUE(first->IsVersionJustUpdated());
    // Version 999 is far above the 120 just recorded, so it is the first play that holds the news
    // back.
    EXPECT_FALSE(first->ShouldShowWhatsNew(999));
    EXPECT_EQ(first->State().lastViewedWhatsNew, 120);
    std::string id = first->GetUserId();
    // Ends this run before the next starts, so that two owners never work on one record.
    first.reset();

    auto second = run(120);
    EXPECT_FALSE(second->IsFirstPlay());
    EXPECT_FALSE(second->IsVersionJustUpdated());
    second.reset();

    auto updated = run(125);
    EXPECT_EQ(updated->GetUserId(), id);
    EXPECT_TRUE(updated->IsVersionJustUpdated());
    EXPECT_TRUE(updated->ShouldShowWhatsNew(125));
    updated->AcknowledgeWhatsNewShown(125);
    EXPECT_FALSE(updated->ShouldShowWhatsNew(125));
    // Acknowledging an older version must not move the mark back from 125, or the same news would
    // show again.
    updated->AcknowledgeWhatsNewShown(110);
    EXPECT_EQ(updated->State().lastViewedWhatsNew, 125);
    // Counted over all three runs: only the one without a stored record raised the event.
    EXPECT_EQ(firstPlays, 1);
}
