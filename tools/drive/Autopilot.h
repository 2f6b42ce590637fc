#pragma once
/// The driver's player: it mows yards as a person would, by swipes alone. It reads the grass the way the game's
/// own searches do (which cells of the lawn are still uncut, where the mower is and which way it heads), picks the
/// nearest patch it can drive at, and steers there with short drags through the same pointer path as a finger.
/// It looks at the yard as a player does, too: where props and walls stand, so that it drives at a blade beside
/// one along a lane where the mower fits, goes round a prop in its way and turns out of a jam where there is room.
/// At home it swipes up to start; between yards it waits. Whatever the interface asks in between it answers by
/// taps: an adult's age at the first start's age gate and yes to the consent questions, a rider and OK on
/// the first game's rider card, the one button that an onboarding step lifts above the
/// darkened screen, and a tap to carry on past an onboarding note. It keeps no
/// state of the game's but its own aim and its map of the yard.

#include "engine/base/Math.h"
#include "engine/input/PointerScript.h"

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Engine {
class Camera;
}

namespace Game {
class CritterBase;
class Game;
class GrassMesh;
class Level;
class Mower;
} // namespace Game

namespace Drive {

class Autopilot {
public:
    /// Seconds an aim may take before the autopilot gives up on it for a while.
    static constexpr float AIM_PATIENCE = 12.f;
    static constexpr float SHUNNED_SECONDS = 40.f;
    /// A stretch of road that led nowhere (a pocket the mower cannot turn out of) stays closed this long, this wide.
    static constexpr float CLOSED_ROAD_SECONDS = 60.f;
    static constexpr float CLOSED_ROAD_RADIUS = 0.45f;
    /// A mower that moves less than this in STALL_SECONDS is stuck against something.
    static constexpr float STALL_DISTANCE = 0.04f;
    static constexpr float STALL_SECONDS = 0.6f;
    /// When no blade has fallen for WANDER_AFTER seconds, the aims keep leading into the same pocket: the mower
    /// then wanders for WANDER_FOR seconds, a random way every WANDER_EVERY, and comes at the last blades from a
    /// side that no aim tried.
    static constexpr float WANDER_AFTER = 25.f;
    static constexpr float WANDER_FOR = 12.f;
    static constexpr float WANDER_EVERY = 1.5f;
    /// Between two start swipes at home.
    static constexpr float START_RETRY_SECONDS = 1.f;
    /// A critter tapped without effect is tried again after this long.
    static constexpr float CRITTER_RETRY_SECONDS = 2.f;

    /// The age the autopilot gives at the age gate, and the consent question it says yes to besides the server's.
    static constexpr int ADULT_AGE = 30;
    static constexpr const char* ADVERT_CONSENT_DIALOG = "dialogAdvertisingConsentScreen";

    /// Seconds between two looks at the interface for something to answer.
    static constexpr float ANSWER_SECONDS = 0.25f;

    struct Button {
        std::string name;
        Engine::Vec2 fromTop; // where a tap reaches it, in pixels from the top left
    };
    /// The buttons that a tap would reach now.
    using ButtonFinder = std::function<std::vector<Button>()>;

    Autopilot(Engine::PointerScript& script, Engine::Vec2i screen, ButtonFinder buttons)
        : m_script(script), m_screen(screen), m_buttons(std::move(buttons)) {}

    /// Looks at the game and queues this frame's gesture, if one is due. Call once a frame, before the frame.
    void Decide(float frameSeconds);
    /// Forgets the aim (a new yard).
    void Reset();

private:
    struct Shunned {
        Engine::Vec2 world;
        float until;
    };

    /// Where the named button of those in reach stands, if it is one of them.
    using FindButton = std::function<std::optional<Engine::Vec2>(const std::string&)>;

    /// Taps the answer to what the interface asks now; false when it asks nothing. Each step below answers
    /// one kind of question and says whether it tapped.
    bool AnswerInterface();
    /// The age gate and the consent questions, answered as a consenting adult; false when none is up.
    bool AnswerConsent(const FindButton& find);
    /// The buttons that move a question on (a rider, OK, "not now", Done, ...), one a look.
    bool AnswerPlainButtons(const FindButton& find);
    /// The van's wares, a chest for coins and the need for coins are declined; the van's keeper is tapped on
    /// and its counter closed.
    bool AnswerVan(const FindButton& find);
    /// Gifts are taken, advert offers and the no-ads offer declined, an admired picture and a notice tapped
    /// away, a guide's step answered.
    bool AnswerGiftsAndNotices(const FindButton& find, const std::vector<Button>& buttons);
    /// Anything else off the home screen is left by the back key.
    bool LeaveByBack();
    /// Queues a tap on the named button when it is in reach.
    bool TapIfThere(const FindButton& find, const std::string& name);
    /// The swipe that starts a yard, or that a step of the first yard's guide asks for.
    void DecideStartSwipe(Game::Mower& mower);
    void DecideMowing(Game::Game& game, Game::Level& level, Game::Mower& mower);
    /// Keeps the blade aimed at while it is worth it, else picks another; false when none is left to aim at.
    bool KeepOrPickAim(const Game::Level& level, const Game::GrassMesh& grass, Engine::Vec2 pos, Engine::Vec2 forward);
    /// The line along which the mower can drive up to the blade at `target`.
    void FindLane(const Game::Level& level, Engine::Vec2 target, Engine::Vec2 pos, Engine::Vec2 forward);
    /// Taps the marker of a critter in view, as a player who spots one would; true when it tapped.
    bool TapCritterInView(Game::Level& level);
    /// A hidden object of the hunt in view is tapped as a player would, at most as often as a critter.
    bool TapHiddenObjectInView(Game::Level& level);
    /// Taps where a world point shows on screen, when it is in view; true when it tapped.
    bool TapInView(const Engine::Camera& camera, Engine::Vec3 world);
    std::optional<Engine::Vec2i> PickAim(const Game::Level& level, Engine::Vec2 pos, Engine::Vec2 forward) const;
    bool IsShunned(Engine::Vec2 world) const;
    /// Takes the road map's cells around a point off the map for a while, and puts back those whose time is up.
    void CloseRoad(Engine::Vec2 world);
    void ReopenRoads();
    /// Gives up on the aim for a while; a detour that was leading to it is closed with it.
    void GiveUpAim(Engine::Vec2 aimWorld);
    /// How far the mower's body could drive from pos along a direction before it meets a prop or a wall.
    static float Clearance(const Game::Level& level, Engine::Vec2 pos, Engine::Vec2 direction);
    /// Whether the mower's body, centred there and heading that way, stands clear of props and walls.
    static bool BodyFits(const Game::Level& level, Engine::Vec2 centre, Engine::Vec2 heading);
    /// The sideways shift from a blade to the nearest lane along which a mower heading that way can cut it.
    static std::optional<float> LaneShift(const Game::Level& level, Engine::Vec2 target, Engine::Vec2 heading);
    static std::optional<float> LaneShift(const Game::Level& level, Engine::Vec2 target, Engine::Vec2 heading,
                                          float step, float reach);
    /// The map of where the mower's centre can go in this yard, made once per yard.
    void MapRoads(const Game::Level& level);
    Engine::Vec2i RoadCell(Engine::Vec2 world) const;
    Engine::Vec2 RoadPoint(Engine::Vec2i cell) const;
    bool IsRoad(Engine::Vec2i cell) const;
    /// Whether driving on and then turning toward target keeps to open road.
    bool RouteIsClear(const Game::Level& level, Engine::Vec2 pos, Engine::Vec2 forward, Engine::Vec2 target);
    /// A point a short way along open road from pos toward target, or none when no road leads there.
    std::optional<Engine::Vec2> Detour(const Game::Level& level, Engine::Vec2 pos, Engine::Vec2 target);
    /// Of the ways a stuck mower can turn (either side or back), the one with the most room, leaning to toward.
    Engine::Vec2 RoomiestWay(const Game::Level& level, Engine::Vec2 pos, Engine::Vec2 forward,
                             Engine::Vec2 toward) const;
    /// Drives toward a point: on along the mower's way and turning onto the point's line, round props by road.
    void SteerTo(const Game::Level& level, const Game::Mower& mower, Engine::Vec2 pos, Engine::Vec2 forward,
                 Engine::Vec2 goal);
    /// True while the mower wanders (see WANDER_AFTER); swipes it a random way when one is due.
    bool Wander(const Game::Mower& mower, int grassLeft);
    /// A short drag from the screen's centre toward a world direction.
    void SwipeToward(Engine::Vec2 direction);

    Engine::PointerScript& m_script;
    Engine::Vec2i m_screen;
    ButtonFinder m_buttons;
    float m_time = 0.f;
    float m_lastAnswerLook = -1e9f;
    std::string m_lastAnswer;
    float m_lastStartSwipe = -1e9f;
    float m_lastCritterTap = -1e9f;
    std::optional<Engine::Vec2i> m_aim;
    float m_aimSince = 0.f;
    std::vector<Shunned> m_shunned;
    Engine::Vec2 m_stallFrom{0.f};
    float m_stallSince = 0.f;
    float m_lastTurn = -1e9f;
    int m_lastUTurnSide = 1;
    /// Where the last frame's detour led, and the road closed after detours that led nowhere.
    std::optional<Engine::Vec2> m_detourStep;
    struct ClosedRoad {
        float until;
        std::vector<int> cells; // road map cells taken off until then
    };
    std::vector<ClosedRoad> m_closedRoads;
    Engine::Vec2i m_laneFor{-1};
    Engine::Vec2 m_laneAxis{0.f};
    Engine::Vec2 m_lane{0.f};
    Engine::Vec2 m_laneHeading{0.f, 1.f};
    const Game::Level* m_roadsOf = nullptr;
    Engine::Vec2 m_roadsOrigin{0.f};
    Engine::Vec2 m_roadsArea{0.f};
    Engine::Vec2i m_roadsSize{0};
    std::vector<unsigned char> m_roads;
    int m_grassLeft = -1;
    float m_lastCut = 0.f;
    float m_wanderUntil = -1.f;
    float m_lastWander = -1e9f;
    std::minstd_rand m_wanderWays{20261229};
};

} // namespace Drive
