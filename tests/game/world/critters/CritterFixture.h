/*
 * Gives each critter test a scene, an inventory read from CATALOGUE over a temporary store, and a
 * host it can steer. Components are registered once per suite; each SetUp then builds the
 * inventory and installs m_host as the global CritterHost, through which critter code asks about
 * the game and reports back. A test sets the host's fields, builds a yard with MakeYard, acts, and
 * reads what the host recorded. Fields that decide which critters a yard gets, such as choice,
 * have to be set before MakeYard, because the yard is populated while it is built.
 */
#pragma once
// Shared by the critter tests: the lawn's content and components plus the critters', a host whose state,
// mower, inventory and statistics the test sets by hand, and a small catalogue with a critter of each kind.

#include "framework/TempStore.h"
#include "framework/core/GameSave.h"
#include "game/lawn/LawnFixture.h"

#include "engine/animation/Animator.h"
#include "engine/model/ModelView.h"
#include "engine/physics/SphereCollider3D.h"
#include "engine/records/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Event.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/world/WorldSprite.h"
#include "game/world/critters/AnimatorSound.h"
#include "game/world/critters/CollectionManager.h"
#include "game/world/critters/CritterBird.h"
#include "game/world/critters/CritterButterfly.h"
#include "game/world/critters/CritterCat.h"
#include "game/world/critters/CritterCrawler.h"
#include "game/world/critters/CritterDog.h"
#include "game/world/critters/CritterHopper.h"
#include "game/world/critters/CritterHorse.h"
#include "game/world/critters/CritterHost.h"
#include "game/world/critters/CritterLivestock.h"
#include "game/world/critters/CritterPoultry.h"
#include "game/world/critters/CritterSelector.h"
#include "game/world/critters/CritterSkinned.h"
#include "game/world/critters/CritterWanderer.h"
#include "game/world/critters/HiddenObject.h"
#include "game/world/critters/HiddenObjectPlacement.h"
#include "game/world/critters/LevelCritters.h"
#include "game/world/critters/PerchPoint.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CritterTest {

using namespace Game;

// A critter of each seated kind and wanderers of the first two sets; rare ones in three sets.
inline constexpr const char* CATALOGUE = R"({"m_catalog": [
  {"ItemId": "butterfly", "ItemClass": "critter", "CustomData": "{\"dist\":0,\"set\":\"butterfly\",\"perchType\":0}"},
  {"ItemId": "butterflyBlue", "ItemClass": "critter", "CustomData": "{\"dist\":0,\"set\":\"butterfly\",\"perchType\":0}"},
  {"ItemId": "butterflyPink", "ItemClass": "critter", "CustomData": "{\"dist\":1,\"set\":\"butterfly\",\"perchType\":0}"},
  {"ItemId": "robin", "ItemClass": "critter", "CustomData": "{\"dist\":0,\"set\":\"bird\",\"perchType\":1}"},
  {"ItemId": "sparrow", "ItemClass": "critter", "CustomData": "{\"dist\":0,\"set\":\"bird\",\"perchType\":1}"},
  {"ItemId": "bluebird", "ItemClass": "critter", "CustomData": "{\"dist\":1,\"set\":\"bird\",\"perchType\":1}"},
  {"ItemId": "cat", "ItemClass": "critter", "CustomData": "{\"dist\":0,\"set\":\"cat\",\"perchType\":2}"},
  {"ItemId": "catBlack", "ItemClass": "critter", "CustomData": "{\"dist\":0,\"set\":\"cat\",\"perchType\":2}"},
  {"ItemId": "dog", "ItemClass": "critter", "CustomData": "{\"dist\":0,\"set\":\"dog\",\"perchType\":3}"},
  {"ItemId": "hen", "ItemClass": "critter", "CustomData": "{\"dist\":0,\"set\":\"farm\",\"perchType\":4}"},
  {"ItemId": "cow", "ItemClass": "critter", "CustomData": "{\"dist\":0,\"set\":\"farm\",\"perchType\":5}"},
  {"ItemId": "horse", "ItemClass": "critter", "CustomData": "{\"dist\":0,\"set\":\"farm\",\"perchType\":6}"},
  {"ItemId": "goat", "ItemClass": "critter", "CustomData": "{\"dist\":1,\"set\":\"farm\",\"perchType\":5}"},
  {"ItemId": "part.summer1", "ItemClass": "mowerPart", "CustomData": "{\"dist\":403,\"set\":\"body\"}"},
  {"ItemId": "part.summer2", "ItemClass": "mowerPart", "CustomData": "{\"dist\":403,\"set\":\"body\"}"}
]})";

// Puts the critter components into the shared registry on top of the lawn's own content, which is
// set up first.
inline void RegisterCritterComponents() {
    LawnTest::SetUpContent();
    Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
    // Added only when the name is still free, since the registry is shared and outlives a single
    // suite.
    if (!c.Find("ModelView")) c.Add<Engine::ModelView>("ModelView");
    c.Add<Engine::Animator>("Animator");
    c.Add<Engine::SpriteRenderer>("SpriteRenderer");
    c.Add<Engine::SphereCollider3D>("SphereCollider3D");
    c.Add<WorldSprite>("WorldSprite");
    c.Add<PerchPoint>("PerchPoint");
    c.Add<CritterSelector>("CritterSelector");
    c.Add<AnimatorSound>("AnimatorSound");
    c.Add<CritterBird>("CritterBird");
    c.Add<CritterButterfly>("CritterButterfly");
    c.Add<CritterCrawler>("CritterCrawler");
    c.Add<CritterHopper>("CritterHopper");
    c.Add<CritterCat>("CritterCat");
    c.Add<CritterDog>("CritterDog");
    c.Add<CritterHorse>("CritterHorse");
    c.Add<CritterLivestock>("CritterLivestock");
    c.Add<CritterPoultry>("CritterPoultry");
    c.Add<LevelCritters>("LevelCritters");
    c.Add<HiddenObject>("HiddenObject");
    c.Add<HiddenObjectPlacement>("HiddenObjectPlacement");
}

// Answers queries from public fields and records calls in others. LookAt and SpawnParticle do
// nothing, so a test cannot observe them.
class FakeHost : public CritterHost {
public:
    // Not owned. MakeYard points it at the yard it has just built, so with two yards the host
    // knows the later one.
    Level* level = nullptr;
    // Also answers IsCritterSelectorVisible, so a test cannot stop the mowing and keep the
    // selectors visible.
    bool mowing = true;
    bool paused = false;
    // Independent of mowerPos: MowerPosition returns the position even while this is false.
    bool mower = false;
    Engine::Vec3 mowerPos{0.f};
    Engine::Object* rider = nullptr;
    /// What the camera sees: x from 0 to this (everything when negative).
    float screenRight = -1.f;
    TapEvent taps;
    CollectionManager collection;
    InventoryLawnMower* inventory = nullptr;
    // Given for whichever level is asked about, as CritterChoiceFor ignores its argument.
    YardChoice choice;
    // Stands apart from m_save: strings and stats written through the host stay in these maps and
    // end with the test, as GoogleTest makes a new fixture for each one.
    std::map<std::string, std::string> saved;
    std::map<std::string, float> stats;
    int rank = 0;
    // Group names in the order they were played, repeats included; the float passed along is
    // dropped.
    std::vector<std::string> sounds;
    std::vector<std::string> tapped;
    /// The critters the first-critter pointer was shown for.
    std::vector<std::string> pointedAt;
    // Counts each tap on a hidden object, including those refused because acceptHidden is false.
    int hiddenTaps = 0;
    bool acceptHidden = true;

    Level* CurrentLevel() const override { return level; }
    bool IsMowing() const override { return mowing; }
    bool IsPaused() const override { return paused; }
    bool IsCritterSelectorVisible() const override { return mowing; }
    bool HasMower() const override { return mower; }
    Engine::Vec3 MowerPosition() const override { return mowerPos; }
    bool IsOnScreen(Engine::Vec3 world) const override {
        // Looks at x alone, both ends included: with screenRight at 5, x = 0 and x = 5 are on
        // screen, while -0.1 and 5.1 are not.
        return screenRight < 0.f || (world.x >= 0.f && world.x <= screenRight);
    }
    Engine::Object* RiderObject() const override { return rider; }
    void LookAt(Engine::Object&) override {}
    void PlaySound(std::string_view group, float) override { sounds.emplace_back(group); }
    void SpawnParticle(std::string_view, Engine::Vec3, float) override {}
    TapEvent* DownTappable() override { return &taps; }
    const CollectionManager* Collection() const override { return &collection; }
    InventoryLawnMower* Inventory() const override { return inventory; }
    void TappedCritter(CritterBase& critter) override { tapped.push_back(critter.Id()); }
    void ShowCritterTutorial(Engine::Object& critter) override { pointedAt.push_back(critter.Name()); }
    bool TappedHiddenObject(HiddenObject&, float) override {
        ++hiddenTaps;
        return acceptHidden;
    }
    YardChoice CritterChoiceFor(const Level&) const override { return choice; }
    std::string GetSavedString(const std::string& key) const override {
        auto it = saved.find(key);
        // Uses find because the method is const and operator[] would insert. An unknown key gives
        // an empty string; GetStat gives 0 in the same way.
        return it == saved.end() ? std::string() : it->second;
    }
    void SetSavedString(const std::string& key, const std::string& value) override { saved[key] = value; }
    float GetStat(const std::string& key) const override {
        auto it = stats.find(key);
        return it == stats.end() ? 0.f : it->second;
    }
    void SetStat(const std::string& key, float value) override { stats[key] = value; }
    int PlayerRank() const override { return rank; }
};

class CritterFixture : public LawnTest::LawnFixture {
protected:
    static void SetUpTestSuite() { RegisterCritterComponents(); }
    void SetUp() override {
        LawnFixture::SetUp();
        m_inventory = std::make_unique<InventoryLawnMower>();
        ASSERT_TRUE(Engine::FromJson(CATALOGUE, *m_inventory, Engine::ReadMode::Strict));
        // The store has to be bound before Init, which is handed this save.
        m_save.Bind(&m_store.Store());
        m_inventory->Init(&m_save);
        m_host.inventory = m_inventory.get();
        // Street 0 gets no critters at all, so 1 is the lowest street on which a yard can be
        // tested with them.
        m_host.choice.streetNumber = 1;
        // Installed last, when the inventory and the street are already in place for the first
        // caller.
        CritterHost::Install(&m_host);
    }
    void TearDown() override {
        // The lawn goes first, while the host is still installed, so anything torn down there can
        // still reach it. The global pointer is cleared afterwards because m_host dies with the
        // fixture.
        LawnFixture::TearDown();
        CritterHost::Install(nullptr);
    }

    // Awards one of each to the inventory the host hands out, so critter code that asks the host
    // sees them as owned.
    void Own(std::initializer_list<const char*> ids) {
        for (const char* id : ids)
            m_inventory->AwardItem(id, 1);
    }
    /// A level with its critters, built for street 1 unless the host says otherwise.
    Level& MakeYard(LevelSize size = LevelSize::LARGE, int seed = 7) {
        // Builds the level in the test's scene. LevelCritters is attached and the host's level is
        // set before Init, so whatever asks for either during the build finds it. Calling it again
        // adds a second yard; clear the scene first if the old one should go.
        Engine::Object& o = m_scene.CreateObject("Level");
        Level& level = o.AddComponent<Level>();
        o.AddComponent<LevelCritters>();
        m_host.level = &level;
        level.Init(true, Engine::Vec3(0.f), LawnTest::DefaultPlan(size, seed), LawnTest::Settings());
        return level;
    }
    // Needs a level whose object carries a LevelCritters, as MakeYard arranges.
    static LevelCritters& Critters(Level& level) { return *level.GetObject().GetComponent<LevelCritters>(); }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            m_scene.Tick();
    }

    // The order matters on destruction, which runs backwards: the host goes before the inventory
    // it points to, and the save before the store it is bound to.
    TempStore m_store;
    Tarn::GameSave m_save;
    std::unique_ptr<InventoryLawnMower> m_inventory;
    FakeHost m_host;
};

} // namespace CritterTest
