// A new player's first hour, from an empty data folder, by taps and swipes through the pointer: the launch, the
// age gate and the consent question, the intro and the rider choice, each step of the guided first yard, the first
// home screen, and then the driver's autopilot yard after yard, with every milestone checked when it comes: ranks
// with their letters and hats, the first chests and their guided notes, the first critter, the three-yard streets,
// the summer hunt, the second theme, the first van. Nothing may be logged as an error on the way, and no text on
// screen may be a raw term. A saved game a yard short of the last named rank reaches it and the credits, and a
// game killed at random moments of the hour comes back each time to a playable home with every finished yard.

#include "drive/Driver.h"
#include "engine/canvas/Slider.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/TimeSpan.h"
#include "features/consent/ConsentFeature.h"
#include "features/consent/UIDialogAgeGate.h"
#include "framework/core/AnalyticsEventTypes.h"
#include "framework/core/GameTarn.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/flow/OnboardingManager.h"
#include "game/lawn/Rider.h"
#include "game/screens/UILetter.h"
#include "game/screens/UIOnboarding.h"
#include "game/world/StreetManager.h"
#include "game/world/critters/CritterHost.h"
#include "game/world/critters/EventDefinesHiddenObject.h"
#include "game/world/critters/LevelCritters.h"

#include "DriverProcess.h"
#include "GamePlayFixture.h"
#include "RoughPlay.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <thread>

namespace {

using nlohmann::json;
using Consent = Tarn::ConsentFeature;

// The whole hour takes about a minute and a half undrawn; under the address checker every frame costs many times
// more, and the first two streets (the tutorial, the first rank and the first chest) still fit well in its time.
#if defined(__SANITIZE_ADDRESS__)
constexpr int YARDS = 5;
#else
constexpr int YARDS = 40;
#endif

/// Frames for a card to finish coming in before it is tapped.
constexpr int SETTLE_FRAMES = 30;

/// The first frame index (counted in yards done) at which each thing was seen, for the table's "when".
class Milestones {
public:
    void Mark(const std::string& what, int yards) { m_first.emplace(what, yards); }
    bool Seen(const std::string& what) const { return m_first.count(what) != 0; }
    /// The yards done when it was first seen, or -1.
    int At(const std::string& what) const {
        auto it = m_first.find(what);
        return it == m_first.end() ? -1 : it->second;
    }
    std::string Dump() const {
        std::string out;
        for (const auto& [what, yards] : m_first)
            out += what + "@" + std::to_string(yards) + " ";
        return out;
    }

    /// A bus event, as analytics hears it.
    void OnEvent(const std::string& name, const void*, const Tarn::GameFeatureArgs& args) {
        const auto* text = args.GetArgsAsValidType<Tarn::StringEventArgs>();
        Mark("event:" + name + (text ? text->value : std::string()), m_yards);
    }
    int m_yards = 0;

private:
    std::map<std::string, int> m_first;
};

class FirstHour : public PlayTest::GamePlay {
protected:
    FirstHour() : GamePlay("firsthour") { m_answerGuide = false; }

    void SetUp() override {
        GamePlay::SetUp();
        Attach();
    }
    void TearDown() override {
        Detach();
        GamePlay::TearDown();
    }
    /// The driver's commands and the watch over a freshly started game.
    void Attach() {
        m_driver = std::make_unique<Drive::Driver>(*m_app, PlayTest::SCREEN);
        m_driver->SetFrameObserver([this] { Watch(); });
        for (const char* name : WATCHED_EVENTS)
            Tarn::GameTarn::FeatureManager()->ListenForGameFeatureEvent(
                name, Tarn::GameFeatureEventCallback::Bind(m_seen, &Milestones::OnEvent));
    }
    void Detach() {
        if (Tarn::FeatureManager* features = Tarn::GameTarn::FeatureManager())
            for (const char* name : WATCHED_EVENTS)
                features->StopListeningForGameFeatureEvent(
                    name, Tarn::GameFeatureEventCallback::Bind(m_seen, &Milestones::OnEvent));
        m_driver.reset();
    }
    /// Quits as closing the window does and starts again on the same folder, with nothing seen yet.
    void Restart() {
        Detach();
        m_seen = Milestones();
        StopGame();
        StartGame();
        Attach();
    }
    static constexpr const char* WATCHED_EVENTS[] = {Tarn::AnalyticsEventTypes::AGE_VERIFIED,
                                                     Tarn::AnalyticsEventTypes::EVENT_ONBOARD_STEP_COMPLETE};
    /// The parameters of the first line analytics wrote for that event, or null when there is none.
    nlohmann::json Logged(const std::string& event) const {
        std::ifstream in(m_dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json logged = nlohmann::json::parse(line, nullptr, false);
            if (logged.is_object() && logged.value("event", "") == event)
                return logged.value("params", nlohmann::json());
        }
        return nullptr;
    }

    /// One frame of the test's own finger, watched as the driver's frames are.
    void Frame() {
        m_script.Feed(m_app->Input());
        m_app->Tick();
        Watch();
    }
    bool Until(const std::function<bool()>& done, int frames = PlayTest::MAX_FRAMES) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    void Tap(const std::string& button) {
        ASSERT_TRUE(Until([&] { return PlayTest::ButtonAt(m_app->GetScene(), button).has_value(); })) << button;
        // A card that is still growing in takes no taps yet.
        Frames(SETTLE_FRAMES);
        ASSERT_TRUE(Reachable(button)) << button;
        m_script.Tap(*PlayTest::ButtonAt(m_app->GetScene(), button));
        Until([&] { return m_script.IsIdle(); });
        Frames(2);
    }
    bool Reachable(const std::string& button) const {
        return PlayTest::ButtonAt(m_app->GetScene(), button).has_value();
    }
    json Ask(const std::string& command) { return json::parse(m_driver->Session().Handle(command)); }
    static std::string DialogName() {
        const Tarn::UIDialogBase* dialog = Game::UI::Get()->DialogManager().CurrentDialog();
        return dialog ? dialog->GetObject().Name() : std::string();
    }
    static Consent* Consents() { return Tarn::GameTarn::GetFeature<Consent>(); }
    Game::PlayerData& Player() const { return m_game->GetPlayerData(); }
    int Rank() const { return Player().GetProgress(Player().currentStreet).rank; }

    /// What is on screen now, noted with the yards done so far.
    void Watch() {
        const int yards = Player().numLevelsCompleted;
        m_seen.m_yards = yards;
        Game::UI* ui = Game::UI::Get();
        if (!ui) return;
        if (const std::string dialog = DialogName(); !dialog.empty()) m_seen.Mark("dialog:" + dialog, yards);
        for (const std::string& point : Game::Game::Onboarding()->GetOnboardingState().points)
            m_seen.Mark("ack:" + point, yards);
        if (ui->RankLetter() && ui->RankLetter()->GetObject().IsActiveInHierarchy()) m_seen.Mark("letter", yards);
        if (ui->HouseBubble() && ui->HouseBubble()->GetObject().IsActiveInHierarchy()) m_seen.Mark("bubble", yards);
        if (ui->ConsumablesVanIntro() || (ui->ConsumablesVan() && ui->ConsumablesVan()->IsShowing()))
            m_seen.Mark("van", yards);
        if (Game::CritterHost* host = Game::CritterHost::Get();
            host && Game::EventDefinesHiddenObject::HasStartedEvent(*host))
            m_seen.Mark("summerEvent", yards);
        if (const Game::Level* level = m_game->GetLevel())
            if (const auto* critters = level->GetObject().GetComponent<Game::LevelCritters>();
                critters && (!critters->PerchedCritters().empty() || !critters->NonPerchedSpawns().empty()))
                m_seen.Mark("critters", yards);
        // The pause button is looked for now and then: finding a button walks the whole interface.
        if (StateId() == "mowing" && ++m_pauseLook % 30 == 0 && Reachable("Pause")) m_seen.Mark("pause", yards);
    }

    Engine::Image Draw() {
        Engine::Canvas::ForceUpdateCanvases(m_app->GetScene());
        Engine::RenderTarget target({PlayTest::SCREEN.x, PlayTest::SCREEN.y, true, 1});
        m_renderer->Render(m_app->GetScene(), &target);
        return target.ReadPixels();
    }

    /// From the empty folder to the first home screen, checking each step of the launch, the questions, the intro,
    /// the rider choice and the guided first yard as it comes.
    void FromLaunchToTheFirstHome();
    int PlayGuidedSteps(Game::Mower& mower);

    std::unique_ptr<Drive::Driver> m_driver;
    std::unique_ptr<Engine::Renderer> m_renderer;
    Milestones m_seen;
    int m_pauseLook = 0;
};

/// Which way the mower faces, in degrees counterclockwise from east.
float Heading(const Game::Mower& mower) {
    const Engine::Vec3 forward = mower.GetObject().Right();
    const float degrees = std::atan2(forward.y, forward.x) * 180.f / 3.14159265f;
    return degrees < 0.f ? degrees + 360.f : degrees;
}

/// A term that was never put into words: "GROUP/NAME" in capitals.
bool IsRawTerm(const std::string& text) {
    static const std::regex TERM("^[A-Z0-9_]+/[A-Z0-9_/]+$");
    return std::regex_match(text, TERM);
}

// Each step holds the mower until it is sent the one way that the step asks for; any other swipe is ignored.
// The first swipe starts the mowing. Answers the number of steps played.
int FirstHour::PlayGuidedSteps(Game::Mower& mower) {
    using Control = Game::Mower::ControlStateType;
    const std::map<Control, Engine::SwipeDirection> WAYS = {{Control::NORTH, Engine::SwipeDirection::Up},
                                                            {Control::EAST, Engine::SwipeDirection::Right},
                                                            {Control::SOUTH, Engine::SwipeDirection::Down},
                                                            {Control::WEST, Engine::SwipeDirection::Left}};
    int steps = 0;
    while (!mower.IsPlayerInControl()) {
        if (!Until([&] { return WAYS.count(mower.GetControlState()) || mower.IsPlayerInControl(); })) {
            ADD_FAILURE() << "the guide stalled after " << steps << " steps";
            return steps;
        }
        if (mower.IsPlayerInControl()) break;
        const Control asked = mower.GetControlState();
        for (const auto& [other, way] : WAYS) {
            if (other == asked) continue;
            m_script.Swipe(way, PlayTest::SCREEN);
            Until([&] { return m_script.IsIdle(); });
            Frames(20);
            EXPECT_EQ(mower.GetControlState(), asked) << "step " << steps << " took a swipe it did not ask for";
            if (steps == 0) {
                EXPECT_EQ(StateId(), "home") << "a wrong first swipe started the mowing";
            }
        }
        m_script.Swipe(WAYS.at(asked), PlayTest::SCREEN);
        if (!Until([&] { return mower.GetControlState() != asked; })) {
            ADD_FAILURE() << "step " << steps << " was not taken";
            return steps;
        }
        if (steps == 0) {
            EXPECT_TRUE(Until([&] { return StateId() == "mowing"; }, 10)) << "the first swipe starts the mowing";
        }
        ++steps;
    }
    return steps;
}

void FirstHour::FromLaunchToTheFirstHome() {
    std::string error;
    auto context = Engine::RenderContext::Create(&error);
    ASSERT_TRUE(context) << error;
    m_renderer = std::make_unique<Engine::Renderer>();
    Game::Mower* mower = m_game->GetMower();
    Game::GameCamera* camera = Game::Game::GetCamera();

    // Launch: the starting coins; a white screen for three frames while nothing is built; then the tutorial yard
    // with no rewards and no critters, the riderless mower askew at the kerb and the camera off the yard.
    EXPECT_EQ(Game::Game::Inventory()->TotalCash(), 250);
    Frame();
    const Engine::Image white = Draw();
    EXPECT_EQ(white.Pixel(PlayTest::SCREEN.x / 2, PlayTest::SCREEN.y / 2), (Engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(m_game->GetLevel(), nullptr) << "the yard is built only after the white frames";
    ASSERT_TRUE(Until([&] { return m_game->GetLevel() != nullptr; }, Game::GameStateHome::FIRST_ENTRY_WAIT_FRAMES + 2));
    Game::Level* level = m_game->GetLevel();
    EXPECT_FALSE(level->CanGiveRewards());
    EXPECT_NEAR(Heading(*mower), 360.f + Game::GameStateHome::FIRST_GAME_MOWER_ANGLE, 0.5f);
    EXPECT_EQ(mower->GetRider(), nullptr) << "no rider before the choice";
    const Engine::Vec3 offset = camera->GetObject().Position() - level->Pos();
    EXPECT_NEAR(offset.x, 2.f, 0.01f);
    EXPECT_NEAR(offset.y, 3.1f, 0.01f);
    EXPECT_NEAR(offset.z, -20.f, 0.01f);
    EXPECT_NEAR(std::remainder(camera->GetObject().LocalEuler().x, 360.f), -83.f, 0.1f);

    // The region is known from the store's list well within its two seconds; here it is the privacy region, so
    // the age gate comes first, with a slider from 0 to 80 and a confirmation that does nothing at 0, and the
    // back key cannot close it.
    ASSERT_TRUE(Until([] { return DialogName() == "dialogAgeGateScreen"; }, 3 * 60)) << "no age gate";
    EXPECT_TRUE(Consents()->IsUserInGDPR());
    Frames(SETTLE_FRAMES);
    auto* gate = Game::UI::Get()->DialogManager().CurrentDialog()->GetObject().GetComponent<Tarn::UIDialogAgeGate>();
    ASSERT_NE(gate, nullptr);
    const Engine::Slider* slider = gate->GetObject().GetComponentInChildren<Engine::Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->MinValue(), 0.f);
    EXPECT_EQ(slider->MaxValue(), 80.f);
    EXPECT_EQ(gate->SliderAge(), 0);
    EXPECT_FALSE(Reachable("Confirm")) << "confirming stays off at 0";
    m_script.Back();
    Frames(30);
    EXPECT_EQ(DialogName(), "dialogAgeGateScreen") << "the back key closed the age gate";
    while (gate->SliderAge() < PlayTest::ADULT_AGE)
        Tap("Plus");
    EXPECT_FALSE(m_seen.Seen("event:onb_age_verified"));
    Tap("Confirm");
    EXPECT_EQ(Consents()->GetAge(), PlayTest::ADULT_AGE);

    // An adult in the privacy region is asked about the server connection; the targeted adverts wait for the first
    // advert.
    ASSERT_TRUE(Until([] { return DialogName() == "dialogServerConsentScreen"; }, 3 * 60)) << "no consent question";
    Tap("Accept");
    ASSERT_TRUE(Until([&] { return m_seen.Seen("event:onb_age_verified"); }, 3 * 60))
        << "still at " << DialogName() << ", " << m_seen.Dump();
    EXPECT_EQ(Consents()->CurrentTrackingState(), Consent::ConsentStateType::YES);
    EXPECT_EQ(Consents()->CurrentAdvertisingState(), Consent::ConsentStateType::UNKNOWN);

    // The intro: its texts, the camera's blend to the mower, the music and the fading texts take some ten seconds
    // before the rider card; OK stays off until a rider is chosen.
    int introFrames = 0;
    ASSERT_TRUE(Until([&] {
        ++introFrames;
        return Reachable("Rider1");
    }));
    EXPECT_GT(introFrames, 8 * 60) << "the intro was cut short";
    EXPECT_LT(introFrames, 20 * 60) << "the intro dragged on";
    EXPECT_FALSE(Reachable("Ok")) << "OK before any rider was chosen";
    Tap("Rider1");
    EXPECT_TRUE(Reachable("Ok"));
    EXPECT_TRUE(Logged("onb_driver").is_null());
    Tap("Ok");
    // The mower turns to the yard and the camera comes home within a second or so; then the guide begins.
    ASSERT_TRUE(Until([&] { return !Logged("tutorial_begin").is_null(); }, 4 * 60));
    EXPECT_EQ(Logged("onb_driver").value("id", ""), Game::Rider::CharacterName(m_game->GetPlayerData().character));
    EXPECT_NE(mower->GetRider(), nullptr);
    EXPECT_NEAR(Heading(*mower), Game::GameStateHome::MOWER_FACES_YARD_ANGLE, 1.f);

    const int steps = PlayGuidedSteps(*mower);
    EXPECT_GE(steps, 4) << "the guide has a step for each way";
    EXPECT_FALSE(Logged("tutorial_complete").is_null());
    EXPECT_FALSE(Reachable("Pause")) << "the tutorial yard is mowed without a pause";

    // The autopilot finishes the yard by swipes: no rating bubble, no advert, the first house's note, and the first
    // home screen with only the shop to go to.
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
    const json play = Ask("play 1");
    ASSERT_TRUE(play.value("ok", false)) << play.dump();
    const json home = Ask("state");
    EXPECT_TRUE(home["errors"].empty()) << home.dump();
    EXPECT_TRUE(m_seen.Seen("ack:firstHouse"));
    EXPECT_FALSE(m_seen.Seen("bubble"));
    EXPECT_FALSE(m_seen.Seen("pause"));
    EXPECT_TRUE(Reachable("Shop"));
    EXPECT_FALSE(Reachable("Equip"));
    EXPECT_FALSE(Reachable("Profile"));
}

} // namespace

TEST_F(FirstHour, ANewPlayerReachesEachMilestoneOfTheFirstHourWhenItIsDue) {
    FromLaunchToTheFirstHome();
    if (HasFatalFailure()) return;
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    std::set<const Game::StreetChunkSet*> chunkSets;
    std::map<int, int> rankAtYards;
    while (Player().numLevelsCompleted < YARDS) {
        const int before = Player().numLevelsCompleted;
        const json play = Ask("play 1");
        ASSERT_TRUE(play.value("ok", false)) << "after " << before << " yards: " << play.dump();
        const json state = Ask("state");
        const int yards = state["yards"].get<int>();
        SCOPED_TRACE(state.dump());
        ASSERT_EQ(yards, before + 1);
        EXPECT_TRUE(state["errors"].empty());
        for (const json& text : state["texts"])
            EXPECT_FALSE(IsRawTerm(text.get<std::string>())) << text;
        rankAtYards.emplace(Rank(), yards);
        if (const Game::StreetDefinition* street = Game::Game::Streets()->CurrentStreetDefinition();
            street && street->ChunkSet())
            chunkSets.insert(street->ChunkSet());
        // A chest that opens at once is pointed at the first time one is held.
        if (Game::Game::Offers()->Chests().GetFirstLightningChest() >= 0) {
            EXPECT_TRUE(m_seen.Seen("ack:firstChestLightning"));
        }
        // From the third street on (counting from 0), every street has three yards.
        if (Player().currentStreet >= 3) {
            EXPECT_EQ(Game::Game::Streets()->CurrentStreetDefinition()->GetNumYards(), 3);
        }

        switch (yards) {
        case 2: {
            // The first normal yard was mowed with a pause button and rated; the first street's end brings rank 1
            // with its letter, and the equip screen opens to the hat.
            EXPECT_TRUE(m_seen.Seen("pause"));
            EXPECT_EQ(m_seen.At("bubble"), 2) << "the first rated yard is the one after the tutorial";
            EXPECT_EQ(Player().currentStreet, 1);
            EXPECT_EQ(Rank(), 1);
            EXPECT_EQ(m_seen.At("letter"), 2);
            const Game::CatalogItemDefinition* hat = inventory.GetCatalogItemById("hat.cap");
            ASSERT_NE(hat, nullptr);
            EXPECT_TRUE(inventory.IsUnlocked("hat.cap"));
            EXPECT_TRUE(m_seen.Seen("ack:firstItem"));
            EXPECT_TRUE(Reachable("Equip"));
            EXPECT_FALSE(m_seen.Seen("dialog:dialogChest")) << "a rank's street gives no chest";
            // The daily reward starts with the next calendar day.
            Game::DailyRewardInfo& daily = Game::Game::Offers()->DailyRewards();
            const Engine::DateTime now = Engine::DateTime::Now(*m_app->SimulatedClock());
            EXPECT_TRUE(daily.CanGetDailyReward());
            EXPECT_FALSE(daily.IsNewDay(now));
            EXPECT_TRUE(daily.IsNewDay(now + Engine::TimeSpan::FromDays(1)));
            break;
        }
        case 4:
            EXPECT_EQ(Player().currentStreet, 2);
            EXPECT_EQ(m_seen.At("ack:firstChest"), 4);
            EXPECT_TRUE(Game::Game::Offers()->Chests().HasOccupiedSlots());
            break;
        case 6:
            EXPECT_EQ(Player().currentStreet, 3);
            break;
        case 9:
            EXPECT_EQ(Player().currentStreet, 4);
            EXPECT_EQ(Rank(), 2);
            EXPECT_EQ(m_seen.At("summerEvent"), 9);
            break;
        case 21:
            EXPECT_EQ(Player().currentStreet, 8);
            EXPECT_EQ(chunkSets.size(), 2u) << "the second theme comes with street 8";
            break;
        case 24:
            EXPECT_EQ(Player().currentStreet, 9);
            break;
        case 27:
            EXPECT_EQ(Player().currentStreet, 10);
            EXPECT_EQ(Rank(), 3);
            break;
        default:
            break;
        }
    }
    SCOPED_TRACE(m_seen.Dump());
    // The critters begin with the second street, and the first one spotted opens the profile.
    EXPECT_EQ(m_seen.At("critters"), 2);
    if (YARDS >= 9) {
        EXPECT_TRUE(m_seen.Seen("ack:firstCritter"));
        EXPECT_TRUE(Reachable("Profile"));
        // The second chest's note waits for a second chest while the first one unlocks.
        EXPECT_GE(m_seen.At("ack:firstChest2"), 6);
        EXPECT_EQ(rankAtYards[2], 9);
    }
    if (YARDS >= 24) {
        EXPECT_EQ(m_seen.At("van"), 24) << "the first van stands at the end of street 9";
        EXPECT_EQ(rankAtYards[3], 27);
    }
}

namespace {

/// The first street on which the player holds that rank.
int StreetReaching(const Game::PlayerData& player, int rank) {
    for (int street = 1; street < 1000; ++street)
        if (player.GetProgress(street).rank == rank && player.GetProgress(street - 1).rank < rank) return street;
    return -1;
}

} // namespace

TEST_F(FirstHour, ASavedGameOnTheLastYardBeforeTheLastNamedRankReachesItAndTheCredits) {
    const json first = Ask("play 2");
    ASSERT_TRUE(first.value("ok", false)) << first.dump();
    // The save of a player on the last yard of the street before the one that brings the last named rank.
    Game::PlayerData& player = Player();
    const int street = StreetReaching(player, Game::PlayerData::MAX_NAMED_RANK);
    ASSERT_GT(street, 3);
    player.currentStreet = street - 1;
    player.currentHouse = 2;
    player.numLevelsCompleted = 9 + 3 * (street - 4) + 2;
    m_game->SaveGame(true);
    Restart();
    const json before = Ask("state");
    ASSERT_EQ(before["street"], street - 1) << before.dump();
    EXPECT_EQ(before["rank"], Game::PlayerData::MAX_NAMED_RANK - 1);

    const json play = Ask("play 1");
    ASSERT_TRUE(play.value("ok", false)) << play.dump();
    const json after = Ask("state");
    EXPECT_EQ(after["street"], street);
    EXPECT_EQ(after["rank"], Game::PlayerData::MAX_NAMED_RANK);
    EXPECT_TRUE(m_seen.Seen("letter"));
    EXPECT_TRUE(m_seen.Seen("dialog:DialogCredits")) << m_seen.Dump();
    EXPECT_TRUE(after["errors"].empty()) << after.dump();
}

namespace {

/// Kills during the first hour, each at a random moment; the address checker's run takes fewer.
#if defined(__SANITIZE_ADDRESS__)
constexpr int KILLS = 3;
#else
constexpr int KILLS = 8;
#endif
/// The longest a game runs before it is killed, in milliseconds of the machine's time.
constexpr int MOST_MILLISECONDS_BEFORE_KILL = 6000;

/// The yards of the last complete flush, read from a copy so that opening the store cannot change the original.
int FlushedYards(const std::filesystem::path& dir) {
    const std::filesystem::path copy = dir / "copy";
    std::filesystem::remove_all(copy);
    std::filesystem::create_directories(copy);
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("save.db"))
            std::filesystem::copy_file(entry.path(), copy / entry.path().filename());
    int yards = 0;
    {
        Engine::SettingsStore store(copy / "save.db");
        const json player = json::parse(store.GetString("PLAYER_DATA"), nullptr, false);
        if (player.is_object()) yards = player.value("numLevelsCompleted", 0);
    }
    std::filesystem::remove_all(copy);
    return yards;
}

} // namespace

TEST(FirstHourKills, QuittingAtAnyMomentOfTheFirstHourComesBackToAPlayableHomeWithEveryFinishedYard) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("gs-play-" + std::to_string(getpid()) + "-firsthour-kills");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::vector<std::string> args{"--data-dir", dir.string(), "--seed", "7", "--clock", "2027-03-01T09:00:00"};
    std::mt19937 random(23);
    int kept = 0;
    for (int k = 0; k < KILLS; ++k) {
        SCOPED_TRACE("start " + std::to_string(k + 1));
        PlayTest::DriverProcess driver(args, dir / "drive.log");
        const auto start = driver.Ask("state", 60);
        ASSERT_TRUE(start && start->value("ok", false)) << (start ? start->dump() : "no answer");
        EXPECT_EQ((*start)["yards"].get<int>(), kept) << "a restart must keep every finished yard";
        EXPECT_EQ(RoughPlay::Unexpected((*start)["errors"]), std::vector<std::string>{});
        // The first kills fall in the first minutes (the questions, the intro, the guided yard), later ones
        // anywhere in the hour's yards.
        ASSERT_TRUE(driver.Send("play 40"));
        const int most = MOST_MILLISECONDS_BEFORE_KILL * (k + 1) / KILLS;
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(most / 4, most)(random)));
        driver.Kill();
        const int flushed = FlushedYards(dir);
        EXPECT_GE(flushed, kept) << "a finished yard was lost";
        kept = flushed;
    }
    {
        // After the last kill the game still comes home and plays on.
        PlayTest::DriverProcess last(args, dir / "drive.log");
        const auto play = last.Ask("play 1");
        ASSERT_TRUE(play && play->value("ok", false)) << (play ? play->dump() : "no answer");
        EXPECT_EQ((*play)["yards"].get<int>(), kept + 1);
        const auto state = last.Ask("state");
        ASSERT_TRUE(state && state->value("ok", false));
        EXPECT_EQ((*state)["state"], "home");
        EXPECT_EQ(RoughPlay::Unexpected((*state)["errors"]), std::vector<std::string>{});
    }
    // Only once the game has quit: its writers may still be at work in the folder between answers.
    if (!::testing::Test::HasFailure()) std::filesystem::remove_all(dir);
}

TEST_F(FirstHour, AChildInThePrivacyRegionIsNotAskedForConsentAndAnswersNoToBoth) {
    ASSERT_TRUE(Until([] { return DialogName() == "dialogAgeGateScreen"; }, 4 * 60)) << "no age gate";
    ASSERT_TRUE(Consents()->IsUserInGDPR());
    Frames(SETTLE_FRAMES);
    auto* gate = Game::UI::Get()->DialogManager().CurrentDialog()->GetObject().GetComponent<Tarn::UIDialogAgeGate>();
    ASSERT_NE(gate, nullptr);
    // Under the privacy region's consent age of 16.
    constexpr int CHILD_AGE = 12;
    while (gate->SliderAge() < CHILD_AGE)
        Tap("Plus");
    Tap("Confirm");
    ASSERT_TRUE(Until([&] { return m_seen.Seen("event:onb_age_verified"); }, 3 * 60)) << m_seen.Dump();
    EXPECT_FALSE(m_seen.Seen("dialog:dialogServerConsentScreen"));
    EXPECT_EQ(Consents()->CurrentTrackingState(), Consent::ConsentStateType::NO);
    EXPECT_EQ(Consents()->CurrentAdvertisingState(), Consent::ConsentStateType::NO);
    EXPECT_FALSE(Consents()->IsTrackingAllowed());
    // The first game goes on to its intro and rider choice.
    EXPECT_TRUE(Until([&] { return Reachable("Rider1"); }));
}
