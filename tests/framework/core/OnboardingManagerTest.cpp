/*
 * Checks how onboarding points are handed out one after another and how the record of finished
 * points is loaded and merged. Points are registered first, then Init reads the saved record and
 * matches it against them; the automatic sequence gives nothing until it is begun. Acknowledging a
 * point is what moves the sequence past it.
 */
#include "framework/core/OnboardingManager.h"

#include "framework/LogCapture.h"
#include "framework/SavedFeatures.h"

#include <gtest/gtest.h>

using namespace Tarn;

namespace {
struct OnboardingFixture : ::testing::Test, SavedFeatures {};
} // namespace

TEST_F(OnboardingFixture, TheAutomaticSequenceHandsOutPointsUntilATerminator) {
    OnboardingManager onboarding(features);
    using Flow = OnboardingManager::AutoTriggerFlow;
    onboarding.RegisterOnboardingPoint("a", nullptr, "G", Flow::NORMAL);
    onboarding.RegisterOnboardingPoint("b", nullptr, "G", Flow::TERMINATE);
    onboarding.RegisterOnboardingPoint("c", nullptr, "G", Flow::NORMAL);
    onboarding.Init();
    EXPECT_EQ(onboarding.GetNextAutotriggeredPoint("G"), std::nullopt); // not begun
    onboarding.BeginAutoTriggerSequence();
    EXPECT_EQ(onboarding.GetNextAutotriggeredPoint("G"), "a");
    // Asking again gives the same point, since a NORMAL one is used up only by its
    // acknowledgement.
    EXPECT_EQ(onboarding.GetNextAutotriggeredPoint("G"), "a");
    int completions = 0;
    struct Owner : Engine::Tracked {
    } owner;
    onboarding.OnPointCompleted.Subscribe(owner, [&](const std::string&) { ++completions; });
    onboarding.AcknowledgePoint("a");
    // A repeated acknowledgement is accepted silently and raises no second event.
    onboarding.AcknowledgePoint("a");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(onboarding.GetNextAutotriggeredPoint("G"), "b");
    // "b" is a terminator: handing it out once ends the sequence even without acknowledgement, so
    // "c" is never reached.
    EXPECT_EQ(onboarding.GetNextAutotriggeredPoint("G"), std::nullopt);
}

TEST_F(OnboardingFixture, RecordsForgetUnregisteredPointsAndMergeFromTheCloud) {
    LogCapture log;
    save.SetStringValue("onboarding", "{\"points\":[\"gone\",\"hint\"]}");
    OnboardingManager onboarding(features);
    onboarding.RegisterOnboardingPoint("hint", [] { return false; });
    // The second registration carries no condition. IsConditionMet still being false below shows
    // that the first one was kept.
    onboarding.RegisterOnboardingPoint("hint");
    EXPECT_TRUE(log.Has("RegisterOnboardingPoint Trying to register point hint more than once!"));
    onboarding.Init();
    EXPECT_EQ(onboarding.GetOnboardingState().points, std::vector<std::string>{"hint"});
    EXPECT_FALSE(onboarding.IsConditionMet("hint"));
    EXPECT_FALSE(onboarding.ShouldTrigger("nope"));
    EXPECT_TRUE(log.Has("ShouldTrigger Testing unregistered point nope"));

    OnboardingSaveState cloud;
    cloud.points = {"hint"};
    std::string before = save.GetStringValue("onboarding");
    // The cloud brings nothing new, so the merge reports false and leaves the saved text alone.
    EXPECT_FALSE(onboarding.MergeFromCloud(&cloud, MergeType::ADDITIVE));
    EXPECT_EQ(save.GetStringValue("onboarding"), before);
    // "whatsNew" is not registered here, yet a merge keeps it, unlike Init, which dropped "gone".
    // The result is written at once.
    cloud.points = {"hint", "whatsNew"};
    EXPECT_TRUE(onboarding.MergeFromCloud(&cloud, MergeType::ADDITIVE));
    EXPECT_EQ(save.GetStringValue("onboarding"), "{\"points\":[\"hint\",\"whatsNew\"]}");
    EXPECT_TRUE(onboarding.HasTriggered("whatsNew"));
}
