/*
 * Checks the content files that ship with the game rather than any behavior. Each test opens the
 * real content directory and reads assets into their record types; strict reading makes a
 * misspelled or unknown field fail here instead of being passed over. The save key test reads
 * leniently because it takes several kinds of settings through one common type.
 */
#include "framework/core/GameSettings.h"
#include "framework/core/NativeUtilsSettings.h"
#include "framework/core/StatsFeature.h"
#include "framework/core/StoreManagerSettings.h"

#include "engine/records/Json.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <set>

using namespace Tarn;

namespace {
Engine::Resources ContentResources() {
    Engine::Resources resources;
    resources.AddContentDirectory(std::filesystem::path(GS_TEST_SOURCE_DIR) / "content");
    return resources;
}
} // namespace

TEST(SettingsContent, TheAuthoredAssetsReadStrictly) {
    Engine::Resources resources = ContentResources();
    std::string error;
    GameSettings game;
    ASSERT_TRUE(resources.LoadRecord("gameSettings", game, &error)) << error;
    // These numbers are pinned to the authored asset, so a version change there has to be made
    // here as well.
    EXPECT_EQ(game.Version(), 140);
    EXPECT_EQ(game.VersionString(), "1.4");
    EXPECT_EQ(game.Build(), 3);
    NativeUtilsSettings addresses;
    EXPECT_TRUE(resources.LoadRecord("nativeUtilsSettings", addresses, &error)) << error;
    StoreManagerSettings store;
    EXPECT_TRUE(resources.LoadRecord("storeSettings", store, &error)) << error;
}

// The records of these features are found by these keys after an update: they must stay put, differ,
// and never be empty (an empty statistics key would leave the game without statistics).
TEST(SettingsContent, FeatureSaveKeysAreDistinctAndSet) {
    Engine::Resources resources = ContentResources();
    // Keys used by features that do not take theirs from a settings asset. An asset using one of
    // them would make two features write over the same record.
    const std::set<std::string> taken = {"options", "timeManager", "userInfo", "onboarding"};
    std::set<std::string> keys;
    for (const char* path : {"statsSettings", "consentSettings", "analyticsConfig", "appRatingSettings",
                             "cloudSettings", "storeSettings"}) {
        StateSaveFeatureSettings settings;
        // A missing asset becomes empty text, which leaves the key empty and so fails the first
        // check with the path in its message.
        std::string text = resources.LoadText(path).value_or("");
        // The features' own assets carry more fields; only the key matters here.
        Engine::FromJson(text, settings, Engine::ReadMode::Lenient);
        EXPECT_FALSE(settings.saveKey.empty()) << path;
        EXPECT_FALSE(taken.count(settings.saveKey)) << path;
        // insert reports false for a key already seen, which catches two assets sharing one.
        EXPECT_TRUE(keys.insert(settings.saveKey).second) << path;
    }
}

#include "framework/toolkit/EntityManager.h"
#include "framework/toolkit/ParticleManager.h"

TEST(SettingsContent, ThePoolAssetsReadStrictly) {
    Engine::Resources resources = ContentResources();
    std::string error;
    ParticleManager particles;
    EXPECT_TRUE(resources.LoadRecord("particleManager", particles, &error)) << error;
    for (SimpleEntityClass& pool : particles.m_particlePools) {
        // Reading strictly checks only the form of the asset, so the entity source named by each
        // pool is looked up separately.
        EXPECT_TRUE(resources.Exists(pool.m_pool.m_entitySource)) << pool.m_pool.m_entitySource;
        EXPECT_GE(pool.m_pool.AllocBlock, 1);
    }
    EntityManager entities;
    EXPECT_TRUE(resources.LoadRecord("entityManager", entities, &error)) << error;
}
