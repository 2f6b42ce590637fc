/*
 * Creates objects from the game's templates in a scene and hands the test the component it asks
 * for, by type. The component names are registered before the first test of a suite, since Make
 * can only build a template whose components are known. Each test gets its own scene and its own
 * FakeHost, and passes the host to the components that need one.
 */
#pragma once
// Shared by the world tests: the content roots, the components the road and backdrop templates use, a scene,
// and a small host whose camera, mower, street and statistics the test sets by hand.

#include "TestPaths.h"

#include "engine/animation/Animator.h"
#include "engine/model/ModelView.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "game/world/AnimatePartRotation.h"
#include "game/world/AnimateRotateRange.h"
#include "game/world/AnimationRotate.h"
#include "game/world/Background.h"
#include "game/world/BackgroundFollowCamera.h"
#include "game/world/CrossPromoBillboard.h"
#include "game/world/Street.h"
#include "game/world/StreetEndItem.h"
#include "game/world/StreetSection.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldShiftingBgElement.h"
#include "game/world/WorldSprite.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace WorldTest {

using namespace Game;

inline void SetUpContent() {
    TestEnv::UseGameContent(Engine::Resources::Shared());
    // The registry is shared by the whole program, and this function runs again for each suite
    // built on the fixture.
    Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
    c.Add<Engine::MeshRenderer>("MeshRenderer");
    c.Add<Engine::SpriteRenderer>("SpriteRenderer");
    // This name is looked up first, so an entry that is already there is kept.
    if (!c.Find("ModelView")) c.Add<Engine::ModelView>("ModelView");
    c.Add<Engine::Animator>("Animator");
    c.Add<Street>("Street");
    c.Add<StreetSection>("StreetSection");
    c.Add<Background>("Background");
    c.Add<StreetEndItem>("StreetEndItem");
    c.Add<CrossPromoBillboard>("CrossPromoBillboard");
    c.Add<WorldSprite>("WorldSprite");
    c.Add<WorldShiftingBgElement>("WorldShiftingBgElement");
    c.Add<BackgroundFollowCamera>("BackgroundFollowCamera");
    c.Add<AnimationRotate>("AnimationRotate");
    c.Add<AnimatePartRotation>("AnimatePartRotation");
    c.Add<AnimateRotateRange>("AnimateRotateRange");
}

class FakeHost : public WorldHost {
public:
    Engine::Vec3 camera{0.f};
    Engine::Vec3 mower{0.f};
    int street = 0;
    bool noAds = false;
    bool music = true;
    std::map<std::string, float> stats;
    // Not owned: a test that sets it must keep the audio system alive while the scene uses it. It
    // is null until then.
    Engine::AudioSystem* audio = nullptr;

    Engine::Vec3 CameraPosition() const override { return camera; }
    Engine::Vec3 MowerPosition() const override { return mower; }
    int CurrentStreet() const override { return street; }
    bool HasPurchasedNoAds() const override { return noAds; }
    bool IsMusicOn() const override { return music; }
    float GetStat(const std::string& key) const override {
        // A key that was never set reads as 0, and looking it up with find does not add it to the
        // map.
        auto it = stats.find(key);
        return it == stats.end() ? 0.f : it->second;
    }
    void SetStat(const std::string& key, float value) override { stats[key] = value; }
    Engine::AudioSystem* Audio() override { return audio; }
};

class WorldFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SetUpContent(); }
    // m_host is declared after m_scene and so is destroyed first. Clearing the scene here lets its
    // objects go while the host still exists; an override must call this too.
    void TearDown() override { m_scene.Clear(); }

    template <class T>
    T& Make(const char* path) {
        Engine::Object* o = Engine::Templates::Shared().Instantiate(m_scene, path);
        // An ASSERT cannot be used in a function that returns a value, so a failure is recorded
        // here and the throw below ends the test. The throw covers both a missing object and a
        // missing component.
        EXPECT_NE(o, nullptr) << path;
        T* t = o ? o->GetComponent<T>() : nullptr;
        if (!t) throw std::runtime_error(std::string(path) + " has no such component");
        return *t;
    }

    Engine::Scene m_scene;
    FakeHost m_host;
};

} // namespace WorldTest
