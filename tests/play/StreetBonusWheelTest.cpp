// The street bonus wheel and the prize roulette in the running game, over its own content. Nothing in the
// game opens either yet, so each test puts the panel on the screen itself and plays it by taps. The pictures
// go to build/preview/ to be looked at.

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Templates.h"
#include "game/economy/ChestsInfo.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/screens/wheel/UIPrize.h"
#include "game/screens/wheel/UISpinner.h"
#include "game/screens/wheel/UISpinnerWedge.h"
#include "game/screens/wheel/UIStreetBonus.h"
#include "game/world/StreetManager.h"

#include "GamePlayFixture.h"
#include "TestPaths.h"

#include <cmath>

namespace {

using PrizeType = Game::UISpinnerPrize::PrizeType;

// Puts a panel under the screen canvas, starts its coroutine and then ticks the app frame by
// frame, feeding scripted taps, until the panel waits for input or its run ends. The tests then
// hold the panel's own result against what changed elsewhere: cash, chest slots, unlocked items
// and the error log. The layout tests skip the coroutine and step the wheel directly, which lets
// one test cover many wedge sets. Pictures gather in m_shots in the order they are taken, until
// SaveSheet joins them side by side and empties the list.
class StreetBonusWheel : public PlayTest::GamePlay {
protected:
    StreetBonusWheel() : GamePlay("wheel") {}

    // Gives null both when the template cannot be instantiated and when its object has no T, so
    // callers assert on the result. Init runs here, before any routine is started on the panel.
    template <class T>
    T* Open(const char* path) {
        Engine::Object* object =
            Engine::Templates::Shared().Instantiate(m_app->GetScene(), path, Game::UI::Get()->ScreenCanvas());
        T* panel = object ? object->GetComponent<T>() : nullptr;
        if (panel) panel->Init();
        return panel;
    }
    void RunSeconds(float seconds) {
        // Sixty ticks make one second, the fraction cut off: 0.3 gives 18 frames. The script is
        // fed before each tick so that a queued tap reaches the input the frame is about to read.
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            m_script.Feed(m_app->Input());
            m_app->Tick();
        }
    }
    void Tap(const std::string& name) {
        auto at = PlayTest::ButtonAt(m_app->GetScene(), name);
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // without the tap, and its later waits may fail as well.
        ASSERT_TRUE(at.has_value()) << name << " is not on screen";
        m_script.Tap(*at);
        RunSeconds(0.3f);
    }
    void Shot() {
        // The render context is made at the first picture, so tests that take none run without
        // one.
        if (!m_renderer) {
            std::string error;
            m_context = Engine::RenderContext::Create(&error);
            ASSERT_TRUE(m_context) << error;
            m_renderer = std::make_unique<Engine::Renderer>();
        }
        // Brings the canvases up to date outside a tick, so the picture shows the panel as it
        // stands now.
        Engine::Canvas::ForceUpdateCanvases(m_app->GetScene());
        Engine::RenderTarget target({PlayTest::SCREEN.x, PlayTest::SCREEN.y, true, 1});
        m_renderer->Render(m_app->GetScene(), &target);
        m_shots.push_back(target.ReadPixels());
    }
    void SaveSheet(const std::string& name) {
        // With no shots the width below would come out as minus one gap.
        if (m_shots.empty()) return;
        constexpr int GAP = 24;
        const int n = static_cast<int>(m_shots.size());
        Engine::Image sheet(n * PlayTest::SCREEN.x + (n - 1) * GAP, PlayTest::SCREEN.y, {40, 40, 40, 255});
        // Each shot starts one screen width plus one gap after the one before, so the sheet's grey
        // shows between them. Three shots need three widths and two gaps.
        for (int s = 0; s < n; ++s)
            for (int y = 0; y < PlayTest::SCREEN.y; ++y)
                for (int x = 0; x < PlayTest::SCREEN.x; ++x)
                    sheet.SetPixel(s * (PlayTest::SCREEN.x + GAP) + x, y, m_shots[static_cast<size_t>(s)].Pixel(x, y));
        std::filesystem::create_directories(TestEnv::BuildDir() / "preview");
        EXPECT_TRUE(sheet.SavePng((TestEnv::BuildDir() / "preview" / name).string()));
        m_shots.clear();
    }
    /// Plays one whole spin of the bonus wheel by taps; whether a dialog ever showed.
    bool PlayBonus(Game::UIStreetBonus& bonus, bool look) {
        const Game::StreetDefinition* street = Game::Game::Streets()->CurrentStreetDefinition();
        EXPECT_TRUE(street);
        // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a
        // value, so the null street is turned away by hand before it is dereferenced below.
        if (!street) return false;
        // The routine only advances while the app ticks, so everything from here on happens inside
        // RunUntil, RunSeconds and Tap.
        Engine::RoutineHandle run = bonus.StartRoutine(bonus.DoSpin(*street));
        EXPECT_TRUE(RunUntil([&] { return bonus.IsWaitingForSpin(); }));
        RunSeconds(0.5f);
        if (look) Shot();
        EXPECT_EQ(bonus.Spinner()->State(), Game::UISpinner::SpinnerState::IDLE);
        Tap("Spin");
        if (look) {
            RunSeconds(1.2f);
            Shot();
        }
        // Latches: once a dialog has been seen it stays true, even though the dialog is closed
        // again before the run ends.
        bool dialog = false;
        EXPECT_TRUE(RunUntil([&] {
            dialog = dialog || Game::UI::Get()->DialogManager().CurrentDialog();
            // Two shots were taken before this wait, so a count of two means the dialog has no
            // picture yet. The third shot makes it three and the branch is not entered again. This
            // counts on m_shots being empty when the spin began.
            if (look && dialog && m_shots.size() == 2) {
                RunSeconds(0.6f);
                Shot();
            }
            return !run.IsRunning();
        }));
        return dialog;
    }

    // Declared before the renderer, so it is destroyed after it and outlives everything the
    // renderer holds.
    std::unique_ptr<Engine::RenderContext> m_context;
    std::unique_ptr<Engine::Renderer> m_renderer;
    std::vector<Engine::Image> m_shots;
};

} // namespace

TEST_F(StreetBonusWheel, SpinsToThePrizeItWasDealtPaysItAndGivesAChest) {
    ToFirstRewardingYard();
    Game::UIStreetBonus* bonus = Open<Game::UIStreetBonus>("Ui/streetBonus");
    ASSERT_TRUE(bonus);
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    Game::ChestsInfo& chests = Game::Game::Offers()->Chests();
    // Cash and free slots are read before the spin, because the checks below are on the difference
    // it makes.
    const int coins = inventory.TotalCash();
    const int freeSlots = [&] {
        int n = 0;
        for (int i = 0; i < Game::ChestsInfo::CHEST_SLOTS; ++i)
            n += chests.GetSlotItem(i).empty() ? 1 : 0;
        return n;
    }();
    // Without a free slot there would be no chest to win, and the dialog and slot checks below
    // would fail for the wrong reason.
    ASSERT_GT(freeSlots, 0);

    EXPECT_TRUE(PlayBonus(*bonus, true)) << "the won chest is shown";
    const Game::StreetCompletePrizes& prizes = bonus->Prizes();
    const Game::UISpinner& wheel = *bonus->Spinner();
    EXPECT_EQ(wheel.State(), Game::UISpinner::SpinnerState::COMPLETE);
    // The winner is dealt as an index before the wheel turns; this checks that the picture the
    // player sees agrees with it.
    EXPECT_EQ(wheel.WedgeUnderFlipper(), prizes.m_winningIndex) << "the flipper points at the winning wedge";
    const Game::UISpinnerPrizeDefinition won =
        prizes.m_prizes[static_cast<size_t>(prizes.m_winningIndex)].GetSpinnerPrizeDefinition();
    // A prize worth nothing would let the cash check below pass without any payment.
    EXPECT_GT(won.value, 0);
    EXPECT_EQ(inventory.TotalCash(), coins + won.value);
    // Each yard's own prize has taken one wedge.
    const int yards = Game::Game::Streets()->CurrentStreetDefinition()->GetNumYards();
    for (int y = 0; y < yards; ++y) {
        int found = -1;
        for (size_t j = 0; j < prizes.m_prizes.size(); ++j)
            if (prizes.m_prizes[j].yardNumber == y) found = static_cast<int>(j);
        // A yard without a prize of its own matches no entry, keeps -1 and is passed over.
        if (found > 0) {
            EXPECT_EQ(wheel.Wedge(found)->Prize().value,
                      prizes.m_prizes[static_cast<size_t>(found)].GetSpinnerPrizeDefinition().value);
        }
    }
    int nowFree = 0;
    for (int i = 0; i < Game::ChestsInfo::CHEST_SLOTS; ++i)
        nowFree += chests.GetSlotItem(i).empty() ? 1 : 0;
    EXPECT_EQ(nowFree, freeSlots - 1);
    // The message after the macro is evaluated only when the check fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
    SaveSheet("street-bonus.png");
}

TEST_F(StreetBonusWheel, WithEverySlotTakenTheCoinsComeAloneAndNothingThrows) {
    ToFirstRewardingYard();
    Game::UIStreetBonus* bonus = Open<Game::UIStreetBonus>("Ui/streetBonus");
    ASSERT_TRUE(bonus);
    Game::ChestsInfo& chests = Game::Game::Offers()->Chests();
    // Fills the slots through the same call until none is free; the loop ends only because each
    // added chest takes one.
    while (chests.HasFreeSlots())
        chests.AddChest("chest.common");
    // A copy, not a reference, so the comparison after the spin would notice a chest added, lost
    // or swapped.
    const std::vector<std::string> held = chests.chestsHeld;
    const int coins = Game::Game::Inventory()->TotalCash();

    EXPECT_FALSE(PlayBonus(*bonus, false)) << "no chest dialog with the slots full";
    const Game::StreetCompletePrizes& prizes = bonus->Prizes();
    EXPECT_EQ(Game::Game::Inventory()->TotalCash(),
              coins + prizes.m_prizes[static_cast<size_t>(prizes.m_winningIndex)].GetSpinnerPrizeDefinition().value);
    EXPECT_EQ(chests.chestsHeld, held);
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

// Lays out 80 seeded random wedge sets and spins each to its end in fixed steps, without the app's
// clock. The seed is in the trace, so a failing layout can be repeated alone.
TEST_F(StreetBonusWheel, RestsInsideTheWinningWedgeOnEveryLayout) {
    Game::UIStreetBonus* bonus = Open<Game::UIStreetBonus>("Ui/streetBonus");
    ASSERT_TRUE(bonus);
    Game::UISpinner& wheel = *bonus->Spinner();
    ASSERT_EQ(wheel.Pegs().size(), static_cast<size_t>(Game::UISpinner::MAX_PEGS));
    constexpr PrizeType KINDS[] = {PrizeType::CURRENCY_10, PrizeType::CURRENCY_20,  PrizeType::CURRENCY_50,
                                   PrizeType::CURRENCY_75, PrizeType::CURRENCY_100, PrizeType::CURRENCY_200,
                                   PrizeType::CURRENCY_500};
    constexpr float DT = 1.f / 60.f;
    int laidOut = 0;
    for (int seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random random(seed);
        Game::StreetCompletePrizes set;
        // The upper bound has to be exclusive: count runs from 2 to 9, Range(0, 7) indexes the
        // seven kinds, and the winner is always a wedge of the set.
        const int count = random.Range(2, 10);
        for (int i = 0; i < count; ++i)
            set.m_prizes.push_back({KINDS[random.Range(0, 7)], -1});
        const int win = random.Range(0, count);
        // Whatever is drawn from the shared generator for this layout then depends on its own seed
        // and not on how much earlier layouts used up.
        Engine::SharedRandom().Reseed(seed);
        if (!wheel.InitSession(set, win)) {
            // Only nine ordinary wedges leave no peg count; that layout is refused.
            int jackpots = 0;
            for (const auto& p : set.m_prizes)
                jackpots += p.GetSpinnerPrizeDefinition().isJackpot ? 1 : 0;
            EXPECT_EQ(jackpots, 0);
            EXPECT_EQ(count, 9);
            // A refusal logs an error, which would otherwise fail the check for an empty log at
            // the end.
            Engine::Log::ClearErrors();
            continue;
        }
        ++laidOut;
        // Jackpots span one peg gap; every wedge spans whole gaps, so their edges sit on pegs.
        for (int i = 0; i < count; ++i) {
            const float span = wheel.Wedge(i)->GetFillAngle();
            if (set.m_prizes[static_cast<size_t>(i)].GetSpinnerPrizeDefinition().isJackpot) {
                EXPECT_NEAR(span, wheel.PegGap(), 1e-3f);
            }
            // Tests for a whole number of gaps. Adding a half first keeps rounding away from the
            // wrap: 2.9995 gaps become 3.4995 and leave 0.4995, close to 0.5, where a plain
            // remainder would be 0.9995 and look far from zero.
            EXPECT_NEAR(std::fmod(span / wheel.PegGap() + 0.5f, 1.f), 0.5f, 1e-3f) << "wedge " << i;
        }
        wheel.StartSpin();
        int frames = 0;
        // The cap of 1800 frames, thirty seconds of wheel time, keeps a wheel that never settles
        // from hanging the test; the state check after the loop then reports it.
        while (wheel.State() != Game::UISpinner::SpinnerState::COMPLETE && frames < 60 * 30) {
            wheel.Step(DT);
            ++frames;
        }
        ASSERT_EQ(wheel.State(), Game::UISpinner::SpinnerState::COMPLETE);
        EXPECT_LT(frames, 60 * 15) << "a spin is over in seconds";
        // Six more seconds of steps after COMPLETE: the wheel must not drift off the winner, and
        // what motion is left must have died down.
        for (int i = 0; i < 60 * 6; ++i)
            wheel.Step(DT);
        EXPECT_EQ(wheel.WedgeUnderFlipper(), win)
            << "rot " << wheel.CurrentRot() << " target " << wheel.TargetRot() << " gap " << wheel.PegGap() << " count "
            << count << " pegs " << wheel.NumPegs();
        EXPECT_LT(std::abs(wheel.RotateSpeed()), 0.05f) << "the wheel has come to rest";
        EXPECT_TRUE(std::isfinite(wheel.FlipperAngle()));
    }
    // Guards against the loop passing because most layouts were refused and so never spun.
    EXPECT_GT(laidOut, 60);
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(StreetBonusWheel, PegsFollowThePrizeCountAndUnusableSetsAreRefused) {
    Game::UIStreetBonus* bonus = Open<Game::UIStreetBonus>("Ui/streetBonus");
    ASSERT_TRUE(bonus);
    Game::UISpinner& wheel = *bonus->Spinner();
    // Builds one 500 at index 0, then 10 and 20 by turns: basic(3) gives 500, 10, 20, 10.
    auto basic = [](int others) {
        Game::StreetCompletePrizes set;
        set.m_prizes.push_back({PrizeType::CURRENCY_500, -1});
        for (int i = 1; i <= others; ++i)
            set.m_prizes.push_back({i % 2 ? PrizeType::CURRENCY_10 : PrizeType::CURRENCY_20, -1});
        return set;
    };
    // A street of an even number of yards has nine wedges, an odd one eight.
    const std::pair<int, int> pegs[] = {{8, 41}, {7, 43}, {1, 41}, {3, 43}};
    // Each pair is the number of wedges besides the 500 and the pegs expected, so 8 stands for
    // nine wedges. The last pair matters further down: it leaves four wedges and 43 pegs on the
    // wheel.
    for (auto [others, expected] : pegs) {
        ASSERT_TRUE(wheel.InitSession(basic(others), 0)) << others;
        EXPECT_EQ(wheel.NumPegs(), expected) << others;
        // The peg objects that are switched on must match the reported count, since those are the
        // ones on show.
        int active = 0;
        for (const auto& peg : wheel.Pegs())
            active += peg->GetObject().IsActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, expected);
    }

    // Nine ordinary wedges would leave no pegs at all, and a wheel needs two to nine wedges: each is refused
    // with an error and the last layout stays.
    Game::StreetCompletePrizes nine;
    for (int i = 0; i < 9; ++i)
        nine.m_prizes.push_back({PrizeType::CURRENCY_10, -1});
    Game::StreetCompletePrizes one = basic(0);
    Game::StreetCompletePrizes ten = basic(9);
    for (const Game::StreetCompletePrizes* refused : {&nine, &one, &ten}) {
        // Cleared before each attempt, so the error found afterwards belongs to this refusal and
        // not to the one before.
        Engine::Log::ClearErrors();
        EXPECT_FALSE(wheel.InitSession(*refused, 0));
        EXPECT_FALSE(Engine::Log::Errors().empty());
        EXPECT_EQ(wheel.NumPegs(), 43);
        EXPECT_EQ(wheel.NumWedges(), 4);
    }
    Engine::Log::ClearErrors();

    // A frame that took no time moves nothing and divides by nothing.
    wheel.StartSpin();
    wheel.Step(1.f / 60.f);
    const float rot = wheel.CurrentRot();
    const float flipper = wheel.FlipperAngle();
    wheel.Step(0.f);
    // Exact equality is meant: a step of zero must leave the very same values, not merely close
    // ones.
    EXPECT_EQ(wheel.CurrentRot(), rot);
    EXPECT_EQ(wheel.FlipperAngle(), flipper);
    EXPECT_TRUE(std::isfinite(wheel.RotateSpeed()));

    // The basic wheel of a street: a 3-yard street has eight wedges, 500 then 10 and 20 by turns.
    const Game::StreetDefinition* street = Game::Game::Streets()->CurrentStreetDefinition();
    ASSERT_TRUE(street);
    const Game::StreetCompletePrizes b = Game::StreetManager::GetBasicStreetPrizes(*street);
    ASSERT_EQ(static_cast<int>(b.m_prizes.size()), street->GetNumYards() % 2 == 0 ? 9 : 8);
    EXPECT_EQ(b.m_prizes[0].prizeType, PrizeType::CURRENCY_500);
    for (size_t i = 1; i < b.m_prizes.size(); ++i)
        EXPECT_EQ(b.m_prizes[i].prizeType, i % 2 ? PrizeType::CURRENCY_10 : PrizeType::CURRENCY_20);
    const Game::StreetCompletePrizes up = Game::StreetManager::CalculateStreetCompletePrizes(*street, b);
    // Yard prizes take over wedges of the basic set and add none, so the size stays and the 500
    // keeps index 0.
    ASSERT_EQ(up.m_prizes.size(), b.m_prizes.size());
    EXPECT_EQ(up.m_prizes[0].prizeType, PrizeType::CURRENCY_500);
    EXPECT_GE(up.m_winningIndex, 0);
    EXPECT_LT(up.m_winningIndex, static_cast<int>(up.m_prizes.size()));
    for (int y = 0; y < street->GetNumYards(); ++y) {
        const bool hasPrize = street->GetYard(y).GetPrizeType() != PrizeType::NONE;
        int places = 0;
        for (const auto& p : up.m_prizes)
            places += p.yardNumber == y ? 1 : 0;
        EXPECT_EQ(places, hasPrize ? 1 : 0) << "yard " << y;
    }
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}

TEST_F(StreetBonusWheel, TheRouletteSettlesOnAPaintAndWithNoneLeftSaysSo) {
    ToFirstRewardingYard();
    Game::UIPrize* roulette = Open<Game::UIPrize>("Ui/prize");
    ASSERT_TRUE(roulette);
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    const auto paints = inventory.GetUnownedItems(Game::UIPrize::PRIZE_ITEM_CLASS);
    // The first play uses up one paint and the second needs one left to settle on.
    ASSERT_GE(paints.size(), 2u);
    const auto* text =
        roulette->GetObject().FindChild("Card")->FindChild("Stop")->FindChild("Label")->GetComponent<Engine::UIText>();

    // Plays one award from start to finish; with look set it takes a picture while the roulette
    // turns and another after it has stopped.
    auto play = [&](bool look) {
        Engine::RoutineHandle run = roulette->StartRoutine(roulette->SequenceAwardPrize());
        EXPECT_TRUE(RunUntil([&] { return roulette->IsWaitingForStop(); }));
        RunSeconds(1.f);
        if (look) Shot();
        // A second and third press change nothing.
        for (int i = 0; i < 3; ++i)
            Tap("Stop");
        EXPECT_TRUE(RunUntil([&] { return !roulette->IsWaitingForStop(); }));
        if (look) {
            RunSeconds(1.1f);
            Shot();
        }
        EXPECT_TRUE(RunUntil([&] { return !run.IsRunning(); }));
    };

    play(true);
    ASSERT_FALSE(roulette->AwardedItem().empty());
    EXPECT_TRUE(inventory.IsUnlocked(roulette->AwardedItem()));
    EXPECT_EQ(inventory.GetUnownedItems(Game::UIPrize::PRIZE_ITEM_CLASS).size(), paints.size() - 1);

    // With one paint left, that is the one.
    const auto left = inventory.GetUnownedItems(Game::UIPrize::PRIZE_ITEM_CLASS);
    // Awards all but the first, so left[0] is the one paint still unowned. The list was read after
    // the first play and no longer holds the paint won there.
    for (size_t i = 1; i < left.size(); ++i)
        inventory.AwardItem(*left[i], 1);
    play(false);
    EXPECT_EQ(roulette->AwardedItem(), left[0]->ItemId);

    // Nothing is left to win now, yet the routine still waits for a press, so this run is driven
    // by hand to look at the panel before the tap.
    Engine::RoutineHandle run = roulette->StartRoutine(roulette->SequenceAwardPrize());
    EXPECT_TRUE(RunUntil([&] { return roulette->IsWaitingForStop(); }));
    RunSeconds(0.5f);
    Shot();
    // The button object is still called Stop and is tapped by that name; only its label changes.
    EXPECT_EQ(text->Text(), "OK");
    EXPECT_TRUE(roulette->GetObject().FindChild("Card")->FindChild("NoneLeft")->IsActiveSelf());
    Tap("Stop");
    EXPECT_TRUE(RunUntil([&] { return !run.IsRunning(); }));
    // The paint awarded by the run before must not linger as this run's result.
    EXPECT_TRUE(roulette->AwardedItem().empty());
    EXPECT_FALSE(roulette->IsShowing());
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
    SaveSheet("prize-roulette.png");
}
