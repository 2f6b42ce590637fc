/*
 * Steps the selectors by hand and compares chances and counts after each step, so the results hold
 * whichever entry a random draw returns. Three tests drive `RegrowthSelector`: a pick loses its
 * chance, and later `Update` calls restore it by a fixed amount up to the entry's maximum. The
 * last test drives `OrlSelector`, where a parent index puts entries into groups and a masking
 * function rules items out.
 */
#include "framework/toolkit/RegrowthSelector.h"

#include <gtest/gtest.h>

using namespace Tarn::ProcGen;

namespace {
std::shared_ptr<RegrowthSelectionParams> Params(float maxChance, float regrowth, int ticks) {
    auto p = std::make_shared<RegrowthSelectionParams>();
    p->m_maxChance = maxChance;
    p->m_regrowth = regrowth;
    p->m_nonSelectTicks = ticks;
    return p;
}
} // namespace

TEST(RegrowthSelectors, PickedEntriesGrowBack) {
    RegrowthSelector<char> selector;
    // One settings object serves all three entries, so the chances that differ between entries
    // have to live in the selector, not in the settings.
    auto half = Params(1, 0.5f, 0);
    for (char c : {'a', 'b', 'c'})
        selector.AddSelection(c, half);
    EXPECT_EQ(selector.Select(), 0); // nothing selectable before the first step
    EXPECT_EQ(selector.GetNumValidSelections(), 0);
    selector.Update();
    EXPECT_EQ(selector.TotalChance(), 3.f);
    int picked = selector.Select();
    // The pick fell to 0 and one step returns 0.5, so the total is 1 + 1 + 0.5 = 2.5.
    selector.Update();
    EXPECT_EQ(selector.GetSelection(picked).CurrentChance(), 0.5f);
    EXPECT_EQ(selector.TotalChance(), 2.5f);
    selector.Update();
    EXPECT_EQ(selector.GetSelection(picked).CurrentChance(), 1.f);
}

TEST(RegrowthSelectors, NonSelectTicksKeepAPickOutOfTheNextSteps) {
    RegrowthSelector<int> selector;
    selector.AddSelection(7, Params(1, 0.25f, 2));
    selector.AddSelection(8, Params(1, 0.25f, 0));
    selector.Update();
    // Forcing index 0, the entry holding 7, removes chance from the test: this is the entry with
    // two ticks to sit out.
    selector.ForceSelect(0);
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
        selector.Update();
        counts.push_back(selector.GetNumValidSelections());
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 2}));
    // The entry is selectable again from the third step, by which time 2 × 0.25 has regrown.
    EXPECT_EQ(selector.GetSelection(0).CurrentChance(), 0.5f);
}

TEST(RegrowthSelectors, MaskedEntriesKeepGrowing) {
    RegrowthSelector<int> selector;
    selector.AddSelection(1, Params(1, 0.5f, 0));
    selector.Update();
    EXPECT_EQ(selector.SelectObjectAndMask(), 1);
    selector.Update();
    EXPECT_EQ(selector.GetNumValidSelections(), 0);
    selector.Update();
    selector.ClearMasks();
    selector.Update();
    // Had growth stopped under the mask, the single step after `ClearMasks` would give 0.5 instead
    // of 1.
    EXPECT_EQ(selector.TotalChance(), 1.f);
    EXPECT_EQ(RegrowthSelector<int>().SelectObject(), 0);
}

#include "framework/toolkit/OrlSelector.h"

TEST(OrlSelectors, GroupsWhoseEntriesAreAllMaskedAreUnavailable) {
    OrlSelector selector;
    auto entry = [](std::string item, int parent, int ticks = 0) {
        OrlSelector::SelectionParams p;
        p.m_item = std::move(item);
        p.m_parentIndex = parent;
        p.m_nonSelectTicks = ticks;
        return p;
    };
    selector.AddSelection(entry("", -1));       // 0: a group
    selector.AddSelection(entry("dogA", 0));    // 1
    selector.AddSelection(entry("dogB", 0));    // 2
    selector.AddSelection(entry("cat", -1, 3)); // 3
    selector.Init();
    selector.InitSession();
    selector.SetMaskingFunction([](const std::string& item) { return item.rfind("dog", 0) == 0; });
    EXPECT_EQ(selector.SelectObject(), "cat"); // the dogs' group is out with both dogs masked
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(selector.SelectIndexTopLevel(), -1) << i; // and the cat sits out three passes
    // The fourth pass can return the cat alone, since both dogs are still masked. That pick starts
    // its three passes out again, so the unmasked draw below must give a dog.
    EXPECT_NE(selector.SelectIndexTopLevel(), -1);
    selector.SetMaskingFunction(nullptr);
    std::string got = selector.SelectObject().value_or("");
    EXPECT_TRUE(got == "dogA" || got == "dogB") << got;
}
