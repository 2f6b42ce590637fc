#include "WorldFixture.h"

#include "game/flow/GameDefines.h"

#include <cmath>

using namespace WorldTest;

using BackgroundTest = WorldFixture;

namespace {

float LeftMostPanelX(const Background& bg) {
    float x = 1e9f;
    for (const auto& p : bg.Panels())
        x = std::min(x, p->Position().x);
    return x;
}

} // namespace

// As the camera travels the street, the leftmost panel jumps ahead, so the row always stands around the camera.
TEST_F(BackgroundTest, BackdropPanelsStayAroundTheCamera) {
    Background& bg = Make<Background>("background");
    bg.Init(m_host);
    ASSERT_EQ(bg.Panels().size(), 4u);
    EXPECT_FLOAT_EQ(bg.CycleWidth(), 60.f) << "4 panels of 30: half the row";
    for (float x = 0.f; x < 400.f; x += 0.5f) {
        m_host.camera.x = x;
        m_scene.Tick();
        const float left = LeftMostPanelX(bg);
        ASSERT_GE(left, x - 60.5f) << "camera at " << x;
        ASSERT_LE(left, x - 29.f) << "the row reaches as far right of the camera as left: " << x;
    }
}

// Clouds drift right, each at a speed by its height, so they move against one another; the backdrop's world
// shift carries them with the street.
TEST_F(BackgroundTest, CloudsDriftWithParallax) {
    Background& bg = Make<Background>("background");
    bg.Init(m_host);
    std::vector<Engine::Vec3> start;
    for (const auto& c : bg.Clouds()) {
        const Engine::Vec3 p = c->GetObject().Position();
        EXPECT_GE(p.y, Background::CLOUD_MIN_Y - 1.f);
        EXPECT_LE(p.y, Background::CLOUD_MAX_Y + 1.f);
        EXPECT_GE(p.z, Background::CLOUD_MIN_Z);
        EXPECT_LE(p.z, Background::CLOUD_MAX_Z);
        EXPECT_LE(std::abs(p.x), Background::CLOUD_X_RANGE);
        start.push_back(p);
    }
    constexpr int FRAMES = 120;
    for (int i = 0; i < FRAMES; ++i)
        m_scene.Tick();
    const float seconds = FRAMES * Engine::FrameTime::TICK_SECONDS;
    for (size_t i = 0; i < start.size(); ++i) {
        const float moved = bg.Clouds()[i]->GetObject().Position().x - start[i].x;
        EXPECT_NEAR(moved, -Background::CLOUD_DRIFT * start[i].z * seconds, 1e-3f) << "cloud " << i;
    }
    bg.WorldShift({-10.f, 0.f, 0.f});
    EXPECT_NEAR(bg.Clouds()[0]->GetObject().Position().x,
                start[0].x - Background::CLOUD_DRIFT * start[0].z * seconds - 10.f, 1e-3f);
}

// A cloud that has drifted out of range comes back on the far side of the camera, when its turn comes.
TEST_F(BackgroundTest, CloudsLeftBehindComeBackAhead) {
    Background& bg = Make<Background>("background");
    bg.Init(m_host);
    m_host.camera.x = 100.f;
    Engine::Object& cloud = bg.Clouds()[3]->GetObject();
    cloud.SetPosition({100.f - 41.f, 104.f, -12.f});
    for (size_t i = 0; i < bg.Clouds().size(); ++i)
        m_scene.Tick();
    EXPECT_NEAR(cloud.Position().x, 140.f, 0.5f) << "placed 40 right of the camera";
    for (const auto& c : bg.Clouds())
        EXPECT_LE(std::abs(c->GetObject().Position().x - 100.f), Background::CLOUD_X_RANGE + 0.5f);
}

// The sunrise parts the clouds and holds them still until 2 s have passed, then they drift again.
TEST_F(BackgroundTest, SunrisePausesTheClouds) {
    Background& bg = Make<Background>("background");
    bg.Init(m_host);
    Engine::Object* sun = m_scene.Find("background/sun");
    ASSERT_NE(sun, nullptr);
    EXPECT_FALSE(sun->IsActiveSelf()) << "the sun hides until a new day";
    bg.DoSunrise();
    EXPECT_TRUE(sun->IsActiveSelf());
    EXPECT_FALSE(bg.UpdatesClouds());
    for (int i = 0; i < 70; ++i)
        m_scene.Tick();
    const float parted = bg.Clouds()[0]->GetObject().Position().x;
    for (int i = 0; i < 40; ++i)
        m_scene.Tick();
    EXPECT_FLOAT_EQ(bg.Clouds()[0]->GetObject().Position().x, parted) << "still until the pause ends";
    for (int i = 0; i < 30; ++i)
        m_scene.Tick();
    EXPECT_TRUE(bg.UpdatesClouds());
    // Drifting on, or wrapped round to the far side once past the edge.
    EXPECT_NE(bg.Clouds()[0]->GetObject().Position().x, parted);
    EXPECT_LT(sun->LocalPosition().z, -10.f) << "risen over the hills";
    bg.HideSun();
    EXPECT_FALSE(sun->IsActiveSelf());
}

// At a street's end the street-end items move to the cul-de-sac; the billboard only when it is due.
TEST_F(BackgroundTest, StreetEndItemsAppearAtTheStreetsEnd) {
    struct Case {
        const char* what;
        int street;
        bool noAds;
        bool van;
        float seen;
        float streetsSince;
        bool shows;
    };
    // The authored board waits 3 streets, plus one for each answer to its panel, up to 8.
    const Case cases[] = {
        {"too early in the game", 3, false, false, 0, 10, false},
        {"due", 4, false, false, 0, 3, true},
        {"the gap not yet passed", 6, false, false, 0, 2, false},
        {"the gap grows with answers", 6, false, false, 2, 4, false},
        {"the grown gap passed", 6, false, false, 2, 5, true},
        {"the gap stops growing", 9, false, false, 20, 8, true},
        {"the van comes instead", 9, false, true, 0, 10, false},
        {"no-ads bought", 9, true, false, 0, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_scene.Clear();
        Background& bg = Make<Background>("background");
        m_host.street = c.street;
        m_host.noAds = c.noAds;
        m_host.stats = {{StatDefines::SEEN_X_PROMO, c.seen}, {StatDefines::STREETS_SINCE_X_PROMO, c.streetsSince}};
        bg.Init(m_host);
        ASSERT_FALSE(bg.ShowingCrossPromoBillboard()) << "hidden until a street ends";
        bg.OnStreetComplete(c.van, 37.5f);
        EXPECT_EQ(bg.ShowingCrossPromoBillboard(), c.shows);
        ASSERT_NE(bg.GetCrossPromoBillboard(), nullptr);
        if (c.shows) {
            EXPECT_FLOAT_EQ(bg.GetCrossPromoBillboard()->GetObject().Position().x, 37.5f);
            EXPECT_FLOAT_EQ(m_host.GetStat(StatDefines::STREETS_SINCE_X_PROMO), c.streetsSince);
        } else {
            EXPECT_FLOAT_EQ(m_host.GetStat(StatDefines::STREETS_SINCE_X_PROMO), c.streetsSince + 1.f);
        }
        bg.OnYardComplete();
        EXPECT_FALSE(bg.ShowingCrossPromoBillboard()) << "hidden again after the next yard";
    }
}
