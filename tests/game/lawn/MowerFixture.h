/*
 * Tests drive a real mower through a scene that Frames ticks one frame at a time. Each tick
 * reaches the mower through MowerDriver, and the mower's questions and requests go to the FakeHost
 * it was given in Init. A test sets the host's plain fields before or between frames, then reads
 * the recorded sounds, particles and triggers afterwards. SetUp has to run first, because it
 * registers the component types and loads the content that MakeMower builds from, and MakeMower
 * must come before anything that uses m_mower.
 */
#pragma once
// Shared by the mower tests: a scene with 2D physics, the game's content, a stand-in for the game root, and the
// mower made from its real template and driven frame by frame as the game drives it.

#include "TestPaths.h"
#include "engine/input/PointerInput.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/lawn/MowBot.h"
#include "game/lawn/MowBotGrass.h"
#include "game/lawn/Mower.h"
#include "game/lawn/MowerHost.h"
#include "game/lawn/MowerPartBody.h"
#include "game/lawn/MowerPartCutter.h"
#include "game/lawn/MowerPartHat.h"
#include "game/lawn/MowerPartModel.h"
#include "game/lawn/MowerSpray.h"
#include "game/lawn/Rider.h"

#include <gtest/gtest.h>

#include "game/world/critters/PerchPoint.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace MowerTest {

using namespace Engine;
using Game::Mower;

inline void RegisterMowerTypes() {
    ComponentRegistry& r = ComponentRegistry::Shared();
    // The registry is shared by the whole process, so the second test to get here finds Mower and
    // leaves. Mower stands for the entire set: if it were registered elsewhere on its own, the
    // types below would be skipped.
    if (r.Find("Mower")) return;
    // The engine's types are looked up one by one, so one that is already registered is not added
    // twice.
    if (!r.Find("Rigidbody2D")) r.Add<Rigidbody2D>("Rigidbody2D");
    if (!r.Find("BoxCollider2D")) r.Add<BoxCollider2D>("BoxCollider2D");
    if (!r.Find("CircleCollider2D")) r.Add<CircleCollider2D>("CircleCollider2D");
    if (!r.Find("MeshRenderer")) r.Add<MeshRenderer>("MeshRenderer");
    r.Add<Game::Mower>("Mower");
    r.Add<Game::MowerPartModel>("MowerPartModel");
    r.Add<Game::MowerPartBody>("MowerPartBody");
    r.Add<Game::MowerPartCutter>("MowerPartCutter");
    r.Add<Game::MowerPartHat>("MowerPartHat");
    r.Add<Game::MowerSpray>("MowerSpray");
    r.Add<Game::Rider>("Rider");
    r.Add<Game::MowBot>("MowBot");
    // The rider carries a perch for a pet bird.
    if (!r.Find("PerchPoint")) r.Add<Game::PerchPoint>("PerchPoint");
}

/// Plays the game root's part: answers the mower's questions from plain fields and records what it asks for.
class FakeHost : public Game::MowerHost {
public:
    PointerInput pointer;
    std::string state = "mowing";
    bool onEquip = false;
    bool startAllowed = true;
    bool gateClosed = true;
    bool levelComplete = false;
    Game::MowerOptions options;
    // Handed back as it stands, whatever position the mower asks from.
    std::vector<Vec2> exitPath;
    float roadY = -10.f;
    float centerX = 0.f;
    // The world's z points down, so -14 puts the camera above the lawn.
    Vec3 camera{0.f, -12.f, -14.f};
    std::map<std::string, std::string> equipped;
    bool hasMowBot = false;
    // Answers CutGrass. The volume comes by reference, so a handler can add to it; with no handler
    // the answer is 0 and the volume stays untouched.
    std::function<int(const Collider2D&, float&)> cut;
    std::function<std::unique_ptr<Game::MowBotGrass>()> grass;
    // Group names in the order they were asked for, repeats included, which is what Count relies
    // on. Nothing here empties the list, so counts run from the start of the test.
    std::vector<std::string> sounds;
    std::vector<std::string> particles;
    std::vector<Object*> tutorialTriggers;
    // Seconds, moved on by Frames. The mower sees this value only while audio is null.
    double audioClock = 0.0;
    /// When set, sounds really play (silently, on its clock), so loops can be watched.
    AudioSystem* audio = nullptr;

    PointerInput* Pointer() override { return &pointer; }
    std::string_view CurrentStateId() const override { return state; }
    bool IsOnEquip() const override { return onEquip; }
    // Answers before returning, so the mower's callback runs inside its own call and no frame
    // passes between the question and the answer.
    void TryStartMowing(std::function<void(bool)> done) override { done(startAllowed); }
    int CutGrass(const Collider2D& c, float& volume) override { return cut ? cut(c, volume) : 0; }
    std::unique_ptr<Game::MowBotGrass> CreateMowBotGrass() override { return grass ? grass() : nullptr; }
    bool IsLevelComplete() const override { return levelComplete; }
    bool IsBottomGateClosed() const override { return gateClosed; }
    std::vector<Vec2> CalcExitPath(Vec2) override { return exitPath; }
    float LevelCenterX() const override { return centerX; }
    float MowerPathY() const override { return roadY; }
    Vec3 CameraPosition() const override { return camera; }
    void OnTutorialTrigger(Object& trigger) override { tutorialTriggers.push_back(&trigger); }
    Game::MowerOptions Options() const override { return options; }
    // A slot that is not in the map gives an empty path, not the default one.
    std::string EquippedPartPath(std::string_view slot) override {
        auto it = equipped.find(std::string(slot));
        return it == equipped.end() ? std::string() : it->second;
    }
    std::string DefaultPartPath(std::string_view slot) override {
        // The transparent comparator lets find take the string_view directly; the equipped map
        // lacks it and needs a string made first.
        static const std::map<std::string, std::string, std::less<>> defaults = {
            {"body", "Body/Classic/body.classic"},       {"cutter", "Cutter/Classic/cutter.classic"},
            {"seat", "Seat/Classic/seat.classic"},       {"steering", "Steering/Classic/steering.classic"},
            {"wheels", "Wheels/Classic/wheels.classic"}, {"hat", "Hat/Cap/hat.cap"}};
        auto it = defaults.find(slot);
        return it == defaults.end() ? std::string() : it->second;
    }
    bool HasMowBotGadget() override { return hasMowBot; }
    // The request is recorded whether or not it is played. Without an audio system the caller gets
    // a default Voice.
    Voice PlaySound(std::string_view group, const PlayOptions& options) override {
        sounds.emplace_back(group);
        return audio ? audio->Play(group, options) : Voice();
    }
    double AudioClockSeconds() const override { return audio ? audio->ClockSeconds() : audioClock; }
    void SpawnParticle(std::string_view name, Vec3) override { particles.emplace_back(name); }

    int Count(const std::string& sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }
};

/// Drives the mower as the game root does: its physics step each fixed step, its frame update each frame.
class MowerDriver : public Component {
public:
    // Empty until MakeMower fills it, so frames run before that do nothing to a mower.
    Ref<Mower> mower;

protected:
    void OnFixedUpdate() override {
        if (mower) mower->MowerUpdateFixed();
    }
    void OnUpdate() override {
        if (mower) mower->UpdateMower();
    }
};

// A derived fixture that overrides SetUp must call this one first, since the types, content and
// physics world are needed before it builds anything of its own.
class MowerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterMowerTypes();
        TestEnv::UseGameContent(Resources::Shared());
        m_scene.AddSystem<PhysicsWorld2D>();
        // Swipe relies on these numbers: it starts at (270, 585), the middle of this screen, and
        // flips y with 1170. Change them together.
        host.pointer.SetScreenSize({540, 1170});
        Object& driver = m_scene.CreateObject("driver");
        m_driver = &driver.AddComponent<MowerDriver>();
    }

    // Members are destroyed in reverse order, host before m_scene. Clearing the scene here removes
    // the mower while the host it was given still exists.
    void TearDown() override { m_scene.Clear(); }

    // A negative rider leaves SetRider uncalled. The driver receives the mower last, after Init
    // and SetRider. A second call points the driver and m_mower at the new mower and leaves the
    // earlier one in the scene, no longer driven.
    Mower& MakeMower(int rider = static_cast<int>(Game::Rider::RiderCharacter::MARV)) {
        Object* o = Templates::Shared().Instantiate(m_scene, "Mower/mower");
        EXPECT_NE(o, nullptr);
        Mower* m = o->GetComponent<Mower>();
        m->Init(host);
        if (rider >= 0) m->SetRider(rider);
        m_driver->mower = m;
        m_mower = m;
        return *m;
    }

    /// The mower on open lawn at the origin, heading north, under the player's control and moving.
    Mower& MowingNorth() {
        Mower& m = MakeMower();
        m.InitSession();
        m.SetPosition(0.f, 0.f);
        m.SetDirectionImmidiate(Mower::MowerDirection::NORTH);
        m.SetMoveVector({0.f, 1.f});
        m.StartMower();
        m.SetControlState(Mower::ControlStateType::PLAYER_CONTROL);
        return m;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The pointer advances before the tick, so input given since the last frame is taken
            // in first. The audio clock moves after it, so during a tick the mower reads the time
            // at which the frame began.
            host.pointer.Advance();
            m_scene.Tick();
            host.audioClock += FrameTime::TICK_SECONDS;
            if (host.audio) host.audio->Update(FrameTime::TICK_SECONDS);
        }
    }
    // Counts 60 frames to the second and rounds to the nearest: 0.33 s is 19.8 frames, which
    // becomes 20 where plain truncation would give 19.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

    /// A finger drawn across the screen in a direction (y up) over a few frames, then lifted.
    void Swipe(Vec2 direction, float pixels = 120.f) {
        Vec2 start{270.f, 585.f};
        Vec2 d = glm::normalize(direction);
        // The pointer measures y from the top of the screen. A 120 pixel swipe north climbs from
        // 585 to 705 and is passed on as 585 down to 465.
        auto fromTop = [](Vec2 p) { return Vec2(p.x, 1170.f - p.y); };
        host.pointer.PointerDown(fromTop(start));
        Frames(1);
        // Four equal moves, one frame each. With the press and the lift a swipe takes six frames,
        // which counts towards any timing in the test. The direction must not be zero, as it is
        // normalized.
        for (int i = 1; i <= 4; ++i) {
            host.pointer.PointerMove(fromTop(start + d * (pixels * i / 4.f)));
            Frames(1);
        }
        host.pointer.PointerUp(fromTop(start + d * pixels));
        Frames(1);
    }
    // Degrees run counter-clockwise from the right: 0 swipes right, 90 swipes up.
    void SwipeAngle(float degrees, float pixels = 120.f) {
        float r = degrees * DEG_TO_RAD;
        Swipe({std::cos(r), std::sin(r)}, pixels);
    }

    /// Runs frames until the mower has no turn pending (or a limit is reached).
    void FinishTurn(int limit = 600) {
        // Reaching the limit is not reported, so a test that needs the turn finished has to check
        // that itself. At 60 frames a second, 600 frames are ten seconds.
        for (int i = 0; i < limit && m_mower && m_mower->IsTurning(); ++i)
            Frames(1);
    }

    // Degrees from 0 up to 360, counter-clockwise from east, taken from the mower's own x axis,
    // which points ahead. North gives 90; south comes out of atan2 as -90 and is returned as 270.
    static float Heading(const Mower& m) {
        Vec3 right = m.GetObject().Right();
        float a = std::atan2(right.y, right.x) * RAD_TO_DEG;
        return a < 0.f ? a + 360.f : a;
    }

    Scene m_scene;
    FakeHost host;
    MowerDriver* m_driver = nullptr;
    Ref<Mower> m_mower;
};

} // namespace MowerTest
