/*
 * Drives a chest slot and the chest-open panel through a chest's life: free slot, arrival,
 * unlocking, ready, opened and reset. The fixture joins an economy to a small interface app, and
 * each test changes the chest state in the economy, then calls Setup so that the slot picks it up.
 * Animations advance only when the app is ticked, so the checks on height, scale and beams depend
 * on the seconds ticked before them. Two further tests check the sunbeam speeds and that each
 * listed chest id has a look.
 */
#include "engine/canvas/UIImage.h"
#include "engine/scene/Object.h"
#include "framework/ui/UIComponents.h"
#include "game/screens/ChestDefines.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/UIChestButton.h"
#include "game/screens/UIChestOpen.h"
#include "game/ui/common/CommonUIComponents.h"

#include "framework/ui/UiFixture.h"
#include "game/economy/EconomyFixture.h"

using namespace Game;
using Ack = ChestsInfo::ChestAckType;

namespace {

// The chest-open panel with four sunbeams and one home slot over a small economy.
struct ChestWidgets : EconomyTest::Fixture {
    ChestWidgets() : app(uiStore, clock) {
        // The content folder and the component types go in before AddPanel, since the panel is
        // built from a template that names them.
        Engine::Resources::Shared().AddContentDirectory(TestEnv::SourceDir() / "tests/game/screens/fixture");
        Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
        Tarn::UIComponents::Register(c);
        CommonUIComponents::Register(c);
        ScreenComponents::Register(c);
        app.Tick(2);
        panel = app.ui->AddPanel<UIChestOpen>("TestGame/chestScreen");
        panel->Init();
        slot = panel->GetObject().FindChild("Slot")->FindChild("Chest")->GetComponent<UIChestButton>();
        // The slot is given index 0, the same index the tests pass to Acknowledge and
        // StartHatchingChest, and it comes back with each press.
        slot->Init([this](int index, UIChestButton::Press press) { presses.emplace_back(index, press); }, 0);
    }
    // Looks among the siblings of the chest object through its present parent. Once PrepForOpen
    // has moved the chest to the panel's ChestPos, this no longer searches the home slot.
    Engine::Object& Child(const char* name) { return *slot->GetObject().Parent()->FindChild(name); }

    // The store and the clock are declared before app because members are built in declaration
    // order and app's constructor takes both.
    TempStore uiStore;
    Engine::ManualClock clock;
    UiTest::UiApp app;
    UIChestOpen* panel = nullptr;
    UIChestButton* slot = nullptr;
    std::vector<std::pair<int, UIChestButton::Press>> presses;
};

} // namespace

TEST_F(ChestWidgets, AFreeSlotShowsOnlyItsNoteAndTakesNoTouch) {
    slot->Setup(offers.get());
    EXPECT_TRUE(Child("Empty").IsActiveSelf());
    EXPECT_FALSE(Child("Input").IsActiveSelf());
    EXPECT_FALSE(slot->Base()->GetObject().IsActiveSelf());
    slot->Setup(nullptr); // no economy handed over yet: the same free slot
    EXPECT_TRUE(Child("Empty").IsActiveSelf());
}

// A new chest stays hidden at scale 0 until its APPEARED acknowledgement, so that its arrival can
// be played. Acknowledging changes the economy alone; the second Setup brings the slot to full
// scale.
TEST_F(ChestWidgets, AnUnseenChestWaitsAtScaleZeroAndATapReachesTheHome) {
    offers->Chests().AddChest("chest.common");
    slot->Setup(offers.get());
    EXPECT_FALSE(Child("Empty").IsActiveSelf());
    EXPECT_EQ(slot->GetObject().LocalScale().x, 0.f);
    EXPECT_EQ(slot->Base()->GetObject().GetComponent<Engine::UIImage>()->SpriteName(), "chests/commonBase");

    offers->Chests().Acknowledge(0, Ack::APPEARED);
    slot->Setup(offers.get());
    EXPECT_EQ(slot->GetObject().LocalScale().x, 1.f);
    panel->ShowPanel();
    app.TickSeconds(0.4f);
    app.Tap(Child("Input"));
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0], std::make_pair(0, UIChestButton::Press::TAP));
}

TEST_F(ChestWidgets, AChestThatFinishedUnlockingWhileAwayBouncesAndCountsAsReady) {
    offers->Chests().AddChest("chest.common");
    offers->Chests().Acknowledge(0, Ack::APPEARED);
    offers->Chests().StartHatchingChest(0);
    slot->Setup(offers.get());
    app.TickSeconds(0.5f);
    EXPECT_NEAR(slot->BaseHeight(), UIChest::HATCHING_POS, 1e-3f) << "an unlocking chest sits raised and pulses";
    // Starting the unlock leaves the acknowledgement where it was; it moves on to READY_TO_OPEN
    // once the finished chest has been set up.
    EXPECT_EQ(offers->Chests().GetHatchingAck(), Ack::APPEARED);

    Restart(); // a run later, after the whole unlock time
    Advance(3601);
    slot->Setup(offers.get());
    EXPECT_EQ(offers->Chests().GetHatchingAck(), Ack::READY_TO_OPEN);
    EXPECT_TRUE(slot->IsBouncing());
    app.TickSeconds(0.3f);
    EXPECT_GT(slot->BaseHeight(), 40.f) << "the ready bounce lifts the chest";
}

TEST_F(ChestWidgets, TheOpeningSwellsUnderTheSunburstAndOpensTheLid) {
    offers->Chests().AddChest("chest.rare");
    offers->Chests().Acknowledge(0, Ack::APPEARED);
    slot->Setup(offers.get());
    // The call still reports the usual transition time, although the panel stands at full scale at
    // once.
    EXPECT_EQ(panel->ShowPanel(true), UIPanel::TRANSITION_TIME);
    EXPECT_EQ(panel->GetObject().LocalScale().x, 1.f) << "the panel never grows in";

    // Opening moves the chest object itself under the panel's ChestPos, where the beams are, and
    // ResetChest must put it back under its slot.
    slot->PrepForOpen();
    EXPECT_EQ(slot->GetObject().Parent(), panel->ChestPos());
    EXPECT_TRUE(slot->IsOpening());
    Engine::RoutineHandle opening = slot->StartRoutine(slot->AnimateOpen());
    // At 2.3 seconds the beam is showing and the lid is still shut; at 4.3 the routine has ended
    // with the lid open and the beam faded. A change to the timing of AnimateOpen has to keep both
    // moments true.
    app.TickSeconds(2.3f); // jump, land, then the swell
    auto* beam = panel->ChestPos()->FindChild("Beam0")->GetComponent<Engine::UIImage>();
    EXPECT_GT(beam->Alpha(), 0.3f);
    EXPECT_FALSE(slot->IsLidOpen());
    app.TickSeconds(2.f);
    EXPECT_TRUE(slot->IsLidOpen());
    EXPECT_FALSE(opening.IsRunning());
    EXPECT_LT(beam->Alpha(), 0.01f);

    slot->ResetChest();
    EXPECT_EQ(slot->GetObject().Parent()->Name(), "Slot");
    EXPECT_FALSE(slot->IsOpening());
    EXPECT_FALSE(slot->IsLidOpen());
}

// Even beams turn one way and odd ones the other. The sizes fit 1 less 0.15 for each index with a
// floor of 0.7: beam 1 gets 0.85, beam 2 gets 0.7, and beam 3 would get 0.55 but stays at 0.7.
TEST(ChestOpenPanel, SunbeamsTurnEachWayAndTheThirdOnSlowest) {
    const std::pair<size_t, float> cases[] = {{0, 1.f}, {1, -0.85f}, {2, 0.7f}, {3, -0.7f}, {6, 0.7f}};
    for (auto [index, factor] : cases)
        EXPECT_NEAR(UIChestOpen::SunbeamFactor(index), factor, 1e-5f) << index;
}

TEST_F(ChestWidgets, EveryChestOfTheCatalogueHasALook) {
    for (const char* id : ChestsInfo::CHEST_ITEMS) {
        // The null check must be an ASSERT because the next line dereferences the look. An unknown
        // id gives null instead of a default look, so callers have to check.
        const auto* look = ChestDefines::Shared().GetChestDefinition(id);
        ASSERT_NE(look, nullptr) << id;
        EXPECT_EQ(look->Lids().size(), 2u) << id;
    }
    EXPECT_EQ(ChestDefines::Shared().GetChestDefinition("chest.none"), nullptr);
}
