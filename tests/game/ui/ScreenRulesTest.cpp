// The small rules of the screens, each a table: the face a yard's rating earns, the chime of each icon at a
// street's end, the instruction of each tutorial step, and where a found critter's label may stand.

#include "game/screens/UIFoundCritter.h"
#include "game/screens/UIHouseBubble.h"
#include "game/screens/UIStreetProg.h"
#include "game/screens/UITutorial.h"
#include "game/world/TutorialYard.h"

#include <gtest/gtest.h>

using namespace Game;

TEST(ScreenRules, ARatingEarnsItsShareOfTheFacesAndASeasonalSetWins) {
    const std::vector<std::string> faces{"f0", "f1", "f2", "f3", "f4"};
    struct Case {
        float rating;
        const char* face;
    };
    for (Case c : {Case{-1.f, "f0"}, Case{0.f, "f0"}, Case{0.19f, "f0"}, Case{0.5f, "f2"}, Case{0.99f, "f4"},
                   Case{1.f, "f4"}, Case{3.f, "f4"}})
        EXPECT_EQ(UIHouseBubble::PickFace(faces, {}, c.rating), c.face) << c.rating;
    EXPECT_EQ(UIHouseBubble::PickFace(faces, {"sun"}, 0.f), "sun");
    EXPECT_EQ(UIHouseBubble::PickFace({}, {}, 0.5f), "");
}

TEST(ScreenRules, EachIconChimesUpTheScaleAndTheLastRingsTheTop) {
    // Streets of three and of six yards: the last always rings the top note; past the fourth only the last rings.
    struct Case {
        int yards;
        std::vector<std::string> chimes;
    };
    for (const Case& c :
         {Case{3, {"dingC", "dingD", "dingG"}}, Case{6, {"dingC", "dingD", "dingE", "dingF", "", "dingG"}}}) {
        std::vector<std::string> heard;
        for (int i = 0; i < c.yards; ++i)
            heard.push_back(UIStreetProg::ChimeFor(i, c.yards - 1));
        EXPECT_EQ(heard, c.chimes) << c.yards << " yards";
    }
}

TEST(ScreenRules, EveryTutorialStepNamesItsDirectionAndTheLastHandsOver) {
    TutorialYard yard;
    using D = TutorialYard::Direction;
    for (D d : {D::NORTH, D::EAST, D::SOUTH, D::WEST, D::NORTH}) {
        TutorialYard::Step step;
        step.m_requiredDirection = d;
        yard.m_steps.push_back(step);
    }
    const std::vector<std::string> terms{"ONBOARDING/TUTORIAL_NORTH", "ONBOARDING/TUTORIAL_EAST",
                                         "ONBOARDING/TUTORIAL_SOUTH", "ONBOARDING/TUTORIAL_WEST",
                                         "ONBOARDING/TUTORIAL_DONE"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(UITutorial::StepTerm(yard, i), terms[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(UITutorial::StepTerm(yard, 5), "");
}

TEST(ScreenRules, ACrittersLabelStaysOnScreenAndShrinksWhenTooWide) {
    const Engine::Vec2 canvas{720.f, 1280.f};
    const float margin = 0.025f * canvas.x;
    struct Case {
        Engine::Vec2 at;
        float width;
        Engine::Vec2 anchored;
        float shrunk;
    };
    const Case cases[] = {
        // In the middle it stands over the critter, lifted by 5 % of the height.
        {{0.5f, 0.5f}, 200.f, {0.f, 0.05f * canvas.y}, 0.f},
        // At the far left its left edge keeps the margin from the screen's edge.
        {{0.f, 0.5f}, 200.f, {margin + 100.f - 360.f, 0.05f * canvas.y}, 0.f},
        {{1.f, 0.5f}, 200.f, {360.f - margin - 100.f, 0.05f * canvas.y}, 0.f},
        // Near the top it goes no higher than 80 % of the height, plus the lift.
        {{0.5f, 1.f}, 200.f, {0.f, 0.8f * canvas.y - 640.f + 0.05f * canvas.y}, 0.f},
        // Wider than the screen less both margins: centred and shrunk to fit.
        {{0.2f, 0.5f}, 700.f, {0.f, 0.05f * canvas.y}, canvas.x - 2.f * margin},
    };
    for (const Case& c : cases) {
        const UIFoundCritter::Placement p = UIFoundCritter::Place(c.at, canvas, c.width);
        EXPECT_NEAR(p.anchored.x, c.anchored.x, 0.01f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(p.anchored.y, c.anchored.y, 0.01f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(p.shrunkWidth, c.shrunk, 0.01f) << c.at.x << "," << c.at.y;
    }
}
