#include "CritterFixture.h"

#include "engine/resources/Templates.h"

using namespace CritterTest;

namespace {

class SpeciesTest : public CritterFixture {
protected:
    template <class T>
    T& Make(const char* path, Level* level, bool pet = false, Engine::Object* parent = nullptr) {
        Engine::Object* o = Engine::Templates::Shared().Instantiate(m_scene, path, parent);
        if (!o) throw std::runtime_error(path);
        T* t = o->GetComponent<T>();
        if (!t) throw std::runtime_error(std::string(path) + ": wrong species");
        t->Init(level, pet);
        return *t;
    }
};

} // namespace

// The in-game scale sets how a bird hops: small birds up to eight times on a ground perch, large ones four.
TEST_F(SpeciesTest, BirdHopLimitsFollowTheirSize) {
    struct Case {
        float scale;
        float hopScale;
        int hops;
    };
    for (const Case& c : {Case{0.3f, 0.5f, 8}, Case{0.45f, 0.5f, 8}, Case{0.9f, 1.2f, 4}, Case{1.5f, 1.2f, 4}}) {
        const auto v = CritterBird::ValuesForScale(c.scale);
        EXPECT_FLOAT_EQ(v.hopScale, c.hopScale) << c.scale;
        int allowed = 0;
        while (static_cast<float>(allowed) < CritterBird::MAX_HOPS / v.hopScale)
            ++allowed;
        EXPECT_EQ(allowed, c.hops) << c.scale;
    }
    EXPECT_FLOAT_EQ(CritterBird::ValuesForScale(0.45f).flapFrequency, 6.f);
    EXPECT_FLOAT_EQ(CritterBird::ValuesForScale(0.45f).speedSmoothing, 0.9f);
}

// A pet made before any yard exists runs its species without one, and a pet bird never ends up in a yard or on
// one of its perches, so a yard's despawn cannot take it.
TEST_F(SpeciesTest, PetsNeedNoYardAndKeepOutOfYards) {
    Engine::Object& home = m_scene.CreateObject("petHome");
    m_host.level = nullptr;
    m_host.mowing = false;
    Make<CritterButterfly>("Butterfly/butterfly", nullptr, true, &home);
    Make<CritterHopper>("Butterfly/frog", nullptr, true, &home);
    Make<CritterCrawler>("Butterfly/ladybird", nullptr, true, &home);
    CritterBird& bird = Make<CritterBird>("Bird/robin", nullptr, true, &home);
    Tick(120);
    Level& yard = MakeYard(LevelSize::SMALL);
    m_host.mowing = true;
    Tick(600);
    EXPECT_FALSE(bird.GetObject().IsChildOf(yard.GetObject())) << "the bird stays with its home";
    yard.Despawn();
    Tick();
    EXPECT_EQ(home.ChildCount(), 4u) << "every pet lives on";
}

// Hops start from where the hopper stands in its parent, so shifting the parent moves it along, one hop
// (0.6) at most from there.
TEST_F(SpeciesTest, HopsStartFromTheLocalPosition) {
    Level& yard = MakeYard(LevelSize::SMALL);
    m_host.mowing = false;
    Engine::Object& holder = m_scene.CreateObject("holder", &yard.GetObject());
    CritterHopper& frog = Make<CritterHopper>("Butterfly/frog", &yard, false, &holder);
    Tick(30);
    const Engine::Vec3 start = frog.GetObject().LocalPosition();
    holder.SetPosition({-30.f, 0.f, 0.f});
    // Long enough to rest once (3 s) and hop on again.
    for (int i = 0; i < 420; ++i) {
        const Engine::Vec3 before = frog.GetObject().LocalPosition();
        Tick();
        const Engine::Vec3 local = frog.GetObject().LocalPosition();
        ASSERT_LT(glm::length(Engine::Vec2(local - before)), CritterHopper::HOP_DISTANCE) << "frame " << i;
    }
    EXPECT_LE(glm::length(Engine::Vec2(frog.GetObject().LocalPosition() - start)),
              static_cast<float>(frog.HopCount()) * CritterHopper::HOP_DISTANCE + 0.01f)
        << "it hopped on from where it stood";
    EXPECT_GT(frog.HopCount(), 1);
}

// A crawler on uncut grass turns steadily one way, twenty degrees a step, until it is clear.
TEST_F(SpeciesTest, ACrawlerTurnsAwayFromLongGrass) {
    Level& yard = MakeYard(LevelSize::SMALL);
    CritterCrawler& bug = Make<CritterCrawler>("Butterfly/ladybird", &yard);
    Engine::Vec2 spot{-1.f};
    for (float y = 1.f; y < 10.f && spot.x < 0.f; y += 0.5f)
        for (float x = 1.f; x < 5.f && spot.x < 0.f; x += 0.5f)
            if (yard.IsUncutGrassAtPos({x, y}) && yard.IsUncutGrassAtPos({x + 1.f, y}) &&
                yard.IsUncutGrassAtPos({x, y + 1.f}))
                spot = {x, y};
    ASSERT_GE(spot.x, 0.f) << "a patch of long grass";
    bug.GetObject().SetPosition({spot.x, spot.y, 0.f});
    Tick();
    ASSERT_TRUE(bug.IsWandering());
    const float rate = bug.TurnRate();
    EXPECT_EQ(std::abs(rate), CritterCrawler::TURN_RATE);
    for (int i = 0; i < 10; ++i) {
        Tick();
        EXPECT_EQ(bug.TurnRate(), rate) << "the same way each blocked step";
    }
}

// Seated animals take the poses the level asks for, by their animation names.
TEST_F(SpeciesTest, SeatedPosesPlayTheirStates) {
    CritterCat& cat = Make<CritterCat>("Cat/cat", nullptr);
    CritterDog& dog = Make<CritterDog>("Dog/dog", nullptr);
    CritterHorse& horse = Make<CritterHorse>("Farm/horse", nullptr);
    CritterPoultry& hen = Make<CritterPoultry>("Farm/hen", nullptr);
    auto state = [](CritterBase& c) {
        return c.GetObject().GetComponentInChildren<Engine::Animator>(true)->CurrentState();
    };
    EXPECT_EQ(state(dog), "Armature|standingBarking");
    EXPECT_EQ(state(horse), "standing");
    for (int p = 0; p < static_cast<int>(CritterCat::CatPoses::TOTAL); ++p) {
        cat.SetPerchPose(static_cast<CritterCat::CatPoses>(p));
        EXPECT_EQ(state(cat), std::string("Armature|") + CritterCat::PoseName(static_cast<CritterCat::CatPoses>(p)));
    }
    for (int p = 0; p < static_cast<int>(CritterDog::DogPoses::TOTAL); ++p) {
        dog.SetPerchPose(static_cast<CritterDog::DogPoses>(p));
        EXPECT_EQ(state(dog), std::string("Armature|") + CritterDog::PoseName(static_cast<CritterDog::DogPoses>(p)));
    }
    horse.SetPerchPose(CritterHorse::Poses::barn);
    EXPECT_EQ(state(horse), "barn");
    const float t = horse.GetObject().GetComponentInChildren<Engine::Animator>(true)->NormalizedTime();
    EXPECT_GE(t, 0.01f);
    EXPECT_LE(t, 0.95f);
    hen.SetPerchPose(CritterPoultry::Poses::poultrySitting);
    EXPECT_EQ(state(hen), "poultrySitting");
    dog.Vocalise(true);
    EXPECT_EQ(m_host.sounds.back(), "mediumDog");
}

// Cries fall on the loop's points: two points cry twice a loop, and a frame that jumps past both cries once,
// the second following on the next update.
TEST_F(SpeciesTest, AnimatorSoundCriesOnItsPoints) {
    CritterDog& dog = Make<CritterDog>("Dog/dog", nullptr);
    Engine::Object& model = *dog.GetObject().FindChild("model");
    AnimatorSound& cries = model.AddComponent<AnimatorSound>();
    cries.SetPoints({0.2f, 0.6f});
    auto barks = [&] { return std::count(m_host.sounds.begin(), m_host.sounds.end(), "mediumDog"); };
    m_host.sounds.clear();
    cries.OnStateEnter(0.f);
    for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f, 1.1f, 1.3f, 1.7f})
        cries.OnStateUpdate(t);
    EXPECT_EQ(barks(), 4) << "two a loop over two loops";
    m_host.sounds.clear();
    cries.OnStateUpdate(2.1f);
    cries.OnStateUpdate(2.7f);
    EXPECT_EQ(barks(), 1);
    cries.OnStateUpdate(2.75f);
    EXPECT_EQ(barks(), 2);
}

// Outside the yard while mowing goes on, a hopper's hop always heads for the middle of the lawn, whichever
// way it faced.
TEST_F(SpeciesTest, AHopperOutsideTheYardHopsTowardItsMiddle) {
    Level& yard = MakeYard(LevelSize::SMALL);
    const Engine::Vec2 centre = yard.GetLevelCenter();
    const Engine::Vec2 area = yard.GetLevelArea();
    const Engine::Vec2 spots[] = {
        {-2.f, 1.f}, {area.x + 2.f, area.y - 1.f}, {1.f, -3.f}, {area.x * 0.5f, area.y + 2.f}};
    for (const Engine::Vec2 spot : spots) {
        Engine::Object* o = Engine::Templates::Shared().Instantiate(m_scene, "Butterfly/frog");
        ASSERT_NE(o, nullptr);
        o->SetPosition({spot.x, spot.y, 0.f});
        o->SetEuler({0.f, 0.f, 135.f});
        o->GetComponent<CritterHopper>()->Init(&yard, false);
        const Engine::Vec2 facing(o->Right());
        const Engine::Vec2 wanted = glm::normalize(centre - spot);
        EXPECT_GT(glm::dot(glm::normalize(facing), wanted), 0.999f) << spot.x << ", " << spot.y;
        o->Destroy();
    }
}
