/*
 * Checks text, time and scene-tree helpers against literal results. The text tests include
 * accented letters, malformed formats and timers written with fixed fields, unit labels or a
 * localiser. That localiser is static state, set and cleared within one test. The last test builds
 * a small object tree and looks at search order and at the results when nothing suitable is found.
 * `LogCapture` holds the errors that failing calls are expected to report.
 */
#include "framework/toolkit/ExtensionsStringBuilder.h"
#include "framework/toolkit/ExtensionsTime.h"
#include "framework/toolkit/ExtensionsTransform.h"

#include "engine/scene/Scene.h"
#include "framework/LogCapture.h"

#include <gtest/gtest.h>

using namespace Tarn;
using S = ExtensionsStringBuilder;
using TC = ExtensionsStringBuilder::TimerComponent;

// Mend: the first letter was lowered instead of raised.
TEST(Text, FirstLetterIsRaisedAndTheRestKept) {
    EXPECT_EQ(S::ToFirstLetterUppercase("mower mAX"), "Mower mAX");
    // "É" takes two bytes in UTF-8, so raising a single byte would not be enough.
    EXPECT_EQ(S::ToFirstLetterUppercase("élan"), "Élan");
    EXPECT_EQ(S::ToFirstLetterUppercase(""), "");
}

TEST(Text, SafeFormatNeverFailsTowardsItsCaller) {
    LogCapture log;
    EXPECT_EQ(S::SafeFormat("{0} days", 3), "3 days");
    // Index 1 has no argument here: the format comes back unchanged and one error is logged, with
    // nothing thrown at the caller.
    EXPECT_EQ(S::SafeFormat("{1} days", 3), "{1} days");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].rfind("String SafeFormat Error: ", 0), 0u);
    EXPECT_EQ(S::SafeFormat(static_cast<const char*>(nullptr), 3), "");
}

TEST(Text, PrefixesEndingsAndNumbers) {
    EXPECT_TRUE(S::ComparePostfix("abc", "bc"));
    // An ending longer than the text is a plain mismatch.
    EXPECT_FALSE(S::ComparePostfix("bc", "abc"));
    EXPECT_TRUE(S::ComparePrefix("anything", ""));
    EXPECT_FALSE(S::ComparePrefix("ab", "abc"));
    std::string out;
    // A negative number is written as 0. The next call appends to the same string, giving "0" +
    // "120".
    S::AppendPositiveInt(out, -5);
    S::AppendPositiveInt(out, 120);
    EXPECT_EQ(out, "0120");
    // Characters are reversed, not bytes; swapping the two bytes of "ç" would leave invalid UTF-8.
    EXPECT_EQ(S::Reverse("abç"), "çba");
}

TEST(Text, TimersInTheirFormats) {
    std::string out;
    // Fractions are cut, not rounded: 456 ms shows as .45, and 999 ms below stays at .99 instead
    // of carrying into the next second. Each call also replaces what `out` held.
    S::FormatTimer(out, Engine::TimeSpan(0, 1, 2, 3, 456), TC::SPLITS, TC::HOURS);
    EXPECT_EQ(out, "01:02:03.45");
    S::FormatTimer(out, Engine::TimeSpan(0, 0, 0, 59, 999), TC::SPLITS, TC::MINS);
    EXPECT_EQ(out, "00:59.99");
    Engine::TimeSpan span(2, 3, 4, 5);
    S::FormatTimer(out, span, TC::SECONDS, 4, "d", "h", "m", "s", true);
    EXPECT_EQ(out, "2d 3h 4m 5s");
    // The limit of two units stops after the hours, and the space written behind them stays.
    S::FormatTimer(out, span, TC::SECONDS, 2, "d", "h", "m", "s", true);
    EXPECT_EQ(out, "2d 3h ");
    // With the last argument false the labels give way to colons. Empty days and hours are skipped
    // without using up the limit of one unit.
    S::FormatTimer(out, Engine::TimeSpan(0, 0, 1, 30), TC::SECONDS, 1, "d", "h", "m", "s", false);
    EXPECT_EQ(out, "1:");

    S::SetLocaliser([](const std::string& key, int n) { return key + "=" + std::to_string(n); });
    // The largest unit that is not zero is chosen, and the key follows the count: DAY for 1,
    // SECONDS for 40. When the smallest allowed unit is minutes, 40 seconds give an empty text.
    S::FormatTimerSingleUnit(out, Engine::TimeSpan(1, 5, 0, 0), TC::SECONDS, TC::DAYS);
    EXPECT_EQ(out, "Tarn/DAY=1");
    S::FormatTimerSingleUnit(out, Engine::TimeSpan(0, 0, 0, 40), TC::SECONDS, TC::DAYS);
    EXPECT_EQ(out, "Tarn/SECONDS=40");
    S::FormatTimerSingleUnit(out, Engine::TimeSpan(0, 0, 0, 40), TC::MINS, TC::DAYS);
    EXPECT_EQ(out, "");
    // The localiser would otherwise stay set for later tests in the same process.
    S::SetLocaliser(nullptr);
}

TEST(Times, EpochMillisecondsTruncateTowardZero) {
    Engine::DateTime epoch = ExtensionsTime::EPOCH_START;
    // At 10,000 ticks to the millisecond, 99,000 ticks are 9.9 ms and give 9. Half a millisecond
    // before the epoch gives 0, where rounding down would give -1.
    EXPECT_EQ(ExtensionsTime::ToJsMillis(epoch + Engine::TimeSpan(99'000)), 9);
    EXPECT_EQ(ExtensionsTime::ToJsMillis(epoch - Engine::TimeSpan(5'000)), 0);
    EXPECT_EQ(ExtensionsTime::GetDateTimeFromJSMillis(0), epoch);
    EXPECT_EQ(ExtensionsTime::ToStringEnglish(epoch), "Thu, 01 Jan 1970 00:00:00 GMT");
}

TEST(Hierarchies, ChildrenAreSearchedDepthFirstAndBoundsFallBackToThePosition) {
    Engine::Scene scene;
    Engine::Object& root = scene.CreateObject("root");
    Engine::Object& first = scene.CreateObject("first", &root);
    Engine::Object& grandchild = scene.CreateObject("target", &first);
    scene.CreateObject("target", &root);
    // Two objects share the name. Depth first reaches the one under "first" before the direct
    // child of the root; a search level by level would return the other.
    EXPECT_EQ(ExtensionsTransform::FindChildRecursive(root, "target"), &grandchild);
    std::vector<Engine::Object*> all;
    ExtensionsTransform::FindChildrenRecursive(root, "target", all);
    EXPECT_EQ(all.size(), 2u);
    root.SetPosition({3, 4, 5});
    Engine::Bounds box = ExtensionsSceneObject::GetBoundsOfChildren(root);
    EXPECT_EQ(box.Center(), Engine::Vec3(3, 4, 5));
    EXPECT_EQ(box.Size(), Engine::Vec3(0));
    // The angle is in degrees, and a positive one turns the x axis onto the y axis.
    EXPECT_EQ(ExtensionsTransform::Rotate({1, 0}, 90).y, 1.f);
    LogCapture log;
    EXPECT_EQ(ExtensionsSceneObject::GetComponentSafe<Engine::Component>(root), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Expected to find component of type Component but found none"});
}
