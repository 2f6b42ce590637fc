/*
 * Drives an Animator through Play, CrossFade, Update and scene ticks, and checks what lands on the
 * objects it moves: position, rotation, scale, sprite colour and active flag. A clip holds tracks
 * addressed by child path, a state names a clip and adds looping and speed, and playing a state
 * poses the objects. The fixture supplies one clip and one state, and tests add more before
 * playing them. The last test takes the other way in: JSON templates are validated and
 * instantiated, and ticks alone run the default state.
 */
#include "engine/animation/Animator.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include "engine/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Engine;

namespace {

// Each inner vector is a time in seconds followed by the property's values, so {2, 0, 0, -2} puts
// a position of (0, 0, -2) at two seconds. How many values belong there depends on the property:
// the tests give one for a uniform scale or the active flag, three for a position or Euler angles,
// and three or four for a colour.
AnimationTrack Track(std::string path, AnimatedProperty property, std::vector<std::vector<float>> keys,
                     Ease ease = Ease::Linear) {
    AnimationTrack t;
    t.path = std::move(path);
    t.property = property;
    t.keys = std::move(keys);
    t.ease = ease;
    return t;
}

AnimationClip Clip(std::string name, std::vector<AnimationTrack> tracks) {
    AnimationClip c;
    c.name = std::move(name);
    c.tracks = std::move(tracks);
    return c;
}

AnimatorState State(std::string name, std::string clip, bool loop = true, float speed = 1.f) {
    AnimatorState s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.loop = loop;
    s.speed = speed;
    return s;
}

/// A character with a head that carries a sprite, and an animator on the root.
class AnimatorTest : public ::testing::Test {
protected:
    // Track paths start below the animator's own object, so the head is "Body/Head" and the root's
    // name does not appear.
    AnimatorTest() {
        root = &scene.CreateObject("Rider");
        head = &scene.CreateObject("Head", &scene.CreateObject("Body", root));
        sprite = &head->AddComponent<SpriteRenderer>();
        animator = &root->AddComponent<Animator>();
        // The clip lasts two seconds, the time of its latest key. The Active track ends at one
        // second and holds its last value from there on. The first colour key leaves out alpha,
        // which then counts as 1.
        animator->AddClip(
            Clip("nod", {
                            Track("Body/Head", AnimatedProperty::Position, {{0, 0, 0, 0}, {2, 0, 0, -2}}),
                            Track("Body/Head", AnimatedProperty::Scale, {{0, 1}, {2, 3}}),
                            Track("Body/Head", AnimatedProperty::Color, {{0, 1, 1, 1}, {2, 0, 0.5f, 1, 0}}),
                            Track("Body/Head", AnimatedProperty::Active, {{0, 1}, {1, 0}}),
                        }));
        // A one-shot; tests that need looping add another state over the same clip.
        animator->AddState(State("nod", "nod", false));
    }

    Scene scene;
    Object* root;
    Object* head;
    SpriteRenderer* sprite;
    Animator* animator;
};

} // namespace

TEST_F(AnimatorTest, PlaySamplesTheKeysAtANormalisedTime) {
    struct Case {
        float normalized;
        float z, scale, red, alpha;
        bool active;
    };
    // Normalised time covers the two-second clip, so 0.25 is 0.5 s: z is a quarter of the way to
    // -2, and scale is 1 + 2 * 0.25 = 1.5. The active flag steps instead of blending: it is still
    // on at 0.5 s and goes off exactly at its key at 1 s, the 0.5 row.
    const Case cases[] = {
        {0.f, 0.f, 1.f, 1.f, 1.f, true},      {0.25f, -0.5f, 1.5f, 0.75f, 0.75f, true},
        {0.5f, -1.f, 2.f, 0.5f, 0.5f, false}, {0.9f, -1.8f, 2.8f, 0.1f, 0.1f, false},
        {1.f, -2.f, 3.f, 0.f, 0.f, false},
    };
    for (const Case& c : cases) {
        // Play poses the objects at once, so the values can be read without an Update in between.
        animator->Play("nod", c.normalized);
        EXPECT_NEAR(head->LocalPosition().z, c.z, 1e-5f) << c.normalized;
        EXPECT_NEAR(head->LocalScale().y, c.scale, 1e-5f) << c.normalized;
        EXPECT_NEAR(sprite->GetColor().r, c.red, 1e-5f) << c.normalized;
        EXPECT_NEAR(sprite->GetColor().g, Lerp(1.f, 0.5f, c.normalized), 1e-5f) << c.normalized;
        EXPECT_NEAR(sprite->GetColor().a, c.alpha, 1e-5f) << c.normalized;
        EXPECT_EQ(head->IsActiveSelf(), c.active) << c.normalized;
        EXPECT_FLOAT_EQ(animator->NormalizedTime(), c.normalized);
    }
    EXPECT_EQ(animator->CurrentState(), "nod");
}

TEST_F(AnimatorTest, EasedTracksAndEulerRotationsBetweenKeys) {
    animator->AddClip(
        Clip("spin", {Track("Body", AnimatedProperty::Rotation, {{0, 0, 0, 0}, {1, 0, 0, 720}}),
                      Track("Body/Head", AnimatedProperty::Position, {{0, 0, 0, 0}, {1, 4, 0, 0}}, Ease::InQuad)}));
    animator->AddState(State("spin", "spin"));
    animator->Play("spin", 0.5f);
    // InQuad squares the fraction: 0.5 * 0.5 = 0.25, and a quarter of 4 is 1.
    EXPECT_NEAR(head->LocalPosition().x, 1.f, 1e-5f) << "a quarter of the way at half time";
    // 360 degrees by half time: a whole turn, not none.
    animator->Play("spin", 0.125f);
    // The Euler angles are interpolated as plain numbers, 0.125 * 720 = 90. Blending orientations
    // would show no movement, because 0 and 720 degrees are the same one.
    EXPECT_NEAR(root->FindChild("Body")->LocalEuler().z, 90.f, 1e-3f);
}

TEST_F(AnimatorTest, LoopingStatesGoRoundAndOneShotsHoldTheirEnd) {
    animator->AddState(State("nodLoop", "nod", true, 2.f));
    animator->Play("nodLoop");
    animator->Update(1.5f); // 3 seconds of a 2-second clip
    // A looping state's normalised time is not wrapped: 3 s / 2 s = 1.5 counts the finished pass,
    // while the pose uses the fraction 0.5 and so has z at -1.
    EXPECT_NEAR(animator->NormalizedTime(), 1.5f, 1e-5f);
    EXPECT_NEAR(head->LocalPosition().z, -1.f, 1e-5f);
    EXPECT_TRUE(animator->IsPlaying());

    animator->Play("nod", 0.5f);
    // From 1 s into the clip this would run to 6 s; a one-shot is clamped to 1, stops playing and
    // keeps its last pose.
    animator->Update(5.f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_NEAR(head->LocalPosition().z, -2.f, 1e-5f);
}

TEST_F(AnimatorTest, HooksGetTheNormalisedTime) {
    animator->AddState(State("loop", "nod", true));
    std::vector<std::pair<std::string, float>> heard;
    animator->Entered("loop").Subscribe(*animator, [&](float t) { heard.emplace_back("enter", t); });
    animator->Updated("loop").Subscribe(*animator, [&](float t) { heard.emplace_back("update", t); });
    animator->Entered("nod").Subscribe(*animator, [&](float t) { heard.emplace_back("enter nod", t); });

    // From here on only explicit Update calls move the animator, so the two scene ticks below must
    // add nothing to the heard list.
    animator->SetManualAdvance(true);
    animator->Play("loop", 0.25f);
    scene.Tick(0.5f);
    scene.Tick(0.5f);
    animator->Update(0.016f);
    animator->Update(3.f);
    ASSERT_EQ(heard.size(), 3u) << "ticks do not move a manually advanced animator";
    EXPECT_EQ(heard[0], std::make_pair(std::string("enter"), 0.25f));
    EXPECT_EQ(heard[1].first, "update");
    // 0.016 s of a two-second clip adds 0.008 to the starting 0.25, and 3 s adds another 1.5.
    // Hooks get the unwrapped time too.
    EXPECT_NEAR(heard[1].second, 0.258f, 1e-5f);
    EXPECT_NEAR(heard[2].second, 1.758f, 1e-5f);

    // A hook may move to another state; the new one's hooks run, the old one's stop.
    animator->Updated("loop").Subscribe(*animator, [&](float t) {
        if (t > 2.f) animator->Play("nod", 0.5f);
    });
    // Adds 0.25 to 1.758, giving 2.008, which just passes the threshold in the hook above.
    animator->Update(0.5f);
    EXPECT_EQ(animator->CurrentState(), "nod");
    EXPECT_EQ(heard.back(), std::make_pair(std::string("enter nod"), 0.5f));
    size_t count = heard.size();
    // Nothing listens to updates of "nod", so a new entry could only come from a hook of the state
    // that was left.
    animator->Update(0.1f);
    EXPECT_EQ(heard.size(), count);
}

TEST_F(AnimatorTest, UnscaledTimeIgnoresTheTimeScale) {
    animator->AddState(State("loop", "nod", true));
    scene.Time().SetTimeScale(0.f);
    animator->Play("loop");
    scene.Tick(0.5f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.f);
    animator->SetUnscaledTime(true);
    // The first tick passed no scaled time. This one counts its real 0.5 s, a quarter of the clip,
    // though the time scale is still zero.
    scene.Tick(0.5f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, CrossFadeBlendsFromThePoseOfTheMoment) {
    // The x values are constant within each clip, so any movement of the head comes from the blend
    // alone. A track with a single key simply holds its value.
    animator->AddClip(Clip("left", {Track("Body/Head", AnimatedProperty::Position, {{0, -4, 0, 0}, {1, -4, 0, 0}}),
                                    Track("Body", AnimatedProperty::Rotation, {{0, 0, 0, 0}})}));
    animator->AddClip(Clip("right", {Track("Body/Head", AnimatedProperty::Position, {{0, 4, 0, 0}, {1, 4, 0, 0}}),
                                     Track("Body", AnimatedProperty::Rotation, {{0, 0, 0, 90}}),
                                     Track("Body", AnimatedProperty::Scale, {{0, 3}})}));
    animator->AddState(State("left", "left"));
    animator->AddState(State("right", "right"));
    animator->Play("left");
    animator->CrossFade("right", 1.f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_NEAR(head->LocalPosition().x, -4.f, 1e-5f);

    // Halfway through the one-second fade: x is midway between -4 and 4, the angle midway between
    // 0 and 90. Only "right" has a scale track, so scale blends from the body's present 1 towards
    // 3 and reaches 2.
    animator->Update(0.5f);
    Object* body = root->FindChild("Body");
    EXPECT_NEAR(head->LocalPosition().x, 0.f, 1e-5f);
    EXPECT_NEAR(body->LocalEuler().z, 45.f, 1e-3f) << "rotations blend as rotations";
    EXPECT_NEAR(body->LocalScale().x, 2.f, 1e-5f) << "what only the new state moves starts from where it was";

    animator->Update(0.5f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(head->LocalPosition().x, 4.f, 1e-5f);
    EXPECT_NEAR(body->LocalScale().x, 3.f, 1e-5f);
}

TEST_F(AnimatorTest, AMissingStateChangesNothing) {
    animator->Play("nod", 0.5f);
    // An unknown name is ignored and does not reset the animator: the state already playing stays
    // current.
    animator->Play("dance");
    EXPECT_EQ(animator->CurrentState(), "nod");
    EXPECT_FALSE(animator->HasState("dance"));
}

TEST(AnimatorTemplateTest, AuthoredClipsPlayTheirDefaultStateAndFaultsNameTheirPlace) {
    EngineTest::TempFolder folder;
    // std::ofstream creates no directories, so the path must exist before the first write.
    std::filesystem::create_directories(folder / "content/templates/rigs");
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder / ("content/templates/rigs/" + name + ".json")) << text;
    };
    // The inside of a component object without its braces, so that each template below can wrap
    // the same text, or an altered copy, in its own.
    const std::string animator = R"("type": "Animator", "m_defaultState": "wave",
        "m_clips": [{"name": "wave", "tracks": [
            {"path": "Flag", "property": "position", "ease": "InOutSine", "keys": [[0, 0, 0, 0], [0.5, 0, 0, -1], [1, 0, 0, 0]]}
        ]}],
        "m_states": [{"name": "wave", "clip": "wave"}])";
    write("good", R"({"name": "Pole", "components": [{)" + animator + R"(}], "children": [{"name": "Flag"}]})");
    // The component is intact here, but there is no child for its track path to find.
    write("noFlag", R"({"name": "Pole", "components": [{)" + animator + R"(}]})");
    std::string badProperty = animator;
    // 10 is the length of the searched text with both quotes; the 15 used for the short key is
    // counted the same way. Both must change if the fragment's text does.
    badProperty.replace(badProperty.find("\"position\""), 10, "\"colour\"");
    write("badProperty",
          R"({"name": "Pole", "components": [{)" + badProperty + R"(}], "children": [{"name": "Flag"}]})");
    std::string shortKey = animator;
    shortKey.replace(shortKey.find("[0.5, 0, 0, -1]"), 15, "[0.5, -1]");
    write("shortKey", R"({"name": "Pole", "components": [{)" + shortKey + R"(}], "children": [{"name": "Flag"}]})");

    Resources resources;
    resources.AddContentDirectory(folder / "content");
    ComponentRegistry registry;
    // The name has to match the "type" in the JSON.
    registry.Add<Animator>("Animator");
    Templates templates(resources, registry);

    EXPECT_TRUE(templates.Validate("rigs/good").empty());
    struct Fault {
        const char* path;
        const char* says;
    };
    // Each template has one fault and must give exactly one error, naming both the problem and the
    // component's place. Keys are counted from zero, so key 1 is the shortened second one.
    for (Fault f : {Fault{"rigs/noFlag", "no object at 'Flag'"}, Fault{"rigs/badProperty", "unknown value 'colour'"},
                    Fault{"rigs/shortKey", "key 1 needs a time and 3 values"}}) {
        std::vector<std::string> errors = templates.Validate(f.path);
        ASSERT_EQ(errors.size(), 1u) << f.path;
        EXPECT_NE(errors[0].find(f.says), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("components/0"), std::string::npos) << errors[0];
    }

    Scene scene;
    Object* pole = templates.Instantiate(scene, "rigs/good");
    ASSERT_NE(pole, nullptr);
    // Nothing calls Play: the default state starts by itself. Two quarter-second ticks reach the
    // middle key at 0.5 s, where the easing no longer affects the value.
    scene.Tick(0.25f);
    scene.Tick(0.25f);
    EXPECT_NEAR(pole->FindChild("Flag")->LocalPosition().z, -1.f, 1e-4f);
    EXPECT_EQ(pole->GetComponent<Animator>()->CurrentState(), "wave");
}
