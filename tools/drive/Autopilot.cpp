#include "drive/Autopilot.h"

#include "engine/base/Log.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "features/consent/UIDialogAgeGate.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/UIDialogBase.h"
#include "game/dialogs/UIDialogChest.h"
#include "game/dialogs/UIDialogCoinsNeeded.h"
#include "game/dialogs/UIDialogConsumable.h"
#include "game/flow/Game.h"
#include "game/flow/GameCamera.h"
#include "game/flow/GameStateHome.h"
#include "game/flow/GameStateMowing.h"
#include "game/lawn/GrassMesh.h"
#include "game/lawn/LawnLayers.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/screens/UI.h"
#include "game/screens/UIOnboarding.h"
#include "game/world/critters/CritterBase.h"
#include "game/world/critters/CritterSelector.h"
#include "game/world/critters/HiddenObject.h"
#include "game/world/critters/LevelCritters.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Drive {

namespace {

using Engine::Vec2;
using Engine::Vec2i;
using Game::Mower;

/// The lateral distance within which an aim counts as in the mower's lane (the cutter is far wider).
constexpr float LANE = 0.12f;
/// How far ahead of a wall the mower must turn so that its arc stays on the lawn.
constexpr float WALL_MARGIN = 0.12f;
/// The mower's body keeps its centre this far inside the lawn's edges.
constexpr float EDGE_LINE = 0.2f;
/// A cell this close to a shunned one is shunned with it.
constexpr float SHUN_RADIUS = 0.35f;
/// Behind the mower costs this much more than ahead: it needs a U-turn.
constexpr float BEHIND_COST = 1.5f;
constexpr float SIDE_COST = 1.3f;
constexpr float TURN_COOLDOWN = 0.2f;
constexpr float SWIPE_PIXELS = 90.f;
constexpr int SWIPE_FRAMES = 3;
/// How far ahead a way out is looked along, in steps, and how much the aim's side weighs against room.
constexpr float CLEARANCE_LOOK = 2.f;
constexpr float CLEARANCE_STEP = 0.1f;
constexpr float TOWARD_WEIGHT = 0.3f;
/// The mower's body, from its centre: how far its front reaches and half its width.
constexpr float BODY_FRONT = 0.21f;
constexpr float BODY_HALF_WIDTH = 0.31f;
constexpr float BODY_HALF_LENGTH = 0.52f;
constexpr float BODY_CIRCLE_SPREAD = 0.21f;
/// The cutter's centre stands this far ahead of the body's; a blade this near it is cut (a little inside its
/// radius, since the mower drifts).
constexpr float CUTTER_AHEAD = 0.05f;
constexpr float CUT_REACH = 0.56f;
/// The cut-off corners: a blade this near a lawn's corner (across plus up) lies on one's edge.
constexpr float CORNER_SPAN = 1.3f;
constexpr float CORNER_REACH = 0.59f;
/// Lanes and stops are tried this far apart, this many each way; the way in is checked over a body length.
constexpr float LANE_STEP = 0.05f;
constexpr float APPROACH_STEP = 0.3f;
constexpr int APPROACH_STEPS = 3;
/// The road map: points this far apart where a disc as wide as a turning mower stands clear of props and walls.
constexpr float ROAD_STEP = 0.1f;
constexpr float ROAD_RADIUS = 0.4f;
constexpr int ROAD_SEARCH = 8;
/// A detour is driven toward the road point this many steps on, with a looser lane.
constexpr int DETOUR_STRETCH = 10;
constexpr float DETOUR_LANE = 0.25f;
/// The end of a route beside a prop is left to the lane search.
constexpr float LAST_STRETCH = 0.6f;
/// A lane across the mower's way is turned onto this far before its blade, from this near that point.
constexpr float LANE_START = 1.f;
constexpr float LANE_START_NEAR = 0.3f;
/// A U-turn's swipe leans this far to the side it turns by.
constexpr float UTURN_LEAN = 0.35f;

Vec2 Forward(Mower::MowerDirection d) {
    switch (d) {
    case Mower::MowerDirection::NORTH:
        return {0.f, 1.f};
    case Mower::MowerDirection::EAST:
        return {1.f, 0.f};
    case Mower::MowerDirection::SOUTH:
        return {0.f, -1.f};
    case Mower::MowerDirection::WEST:
        return {-1.f, 0.f};
    default:
        return {0.f, 1.f};
    }
}

float SignOf(float v) {
    return v < 0.f ? -1.f : 1.f;
}

} // namespace

void Autopilot::Reset() {
    m_aim.reset();
    m_laneFor = Vec2i(-1);
    m_shunned.clear();
    m_closedRoads.clear();
    m_detourStep.reset();
    m_grassLeft = -1;
    m_wanderUntil = -1.f;
}

void Autopilot::Decide(float frameSeconds) {
    m_time += frameSeconds;
    Game::Game* game = Game::Game::Instance();
    Game::GameStateMachine* machine = Game::Game::State();
    Mower* mower = game ? game->GetMower() : nullptr;
    if (!machine || !mower || !m_script.IsIdle()) return;
    // The hunt's notes pause the game mid-lawn with the mower still in the player's hands; at the van the mower
    // may still count as driven while the counter waits for an answer.
    const Game::UI* ui = Game::UI::Get();
    const bool atVan = ui && ((ui->ConsumablesVan() && ui->ConsumablesVan()->IsShowing()) || ui->ConsumablesVanIntro());
    if ((!mower->IsPlayerInControl() || game->IsPaused() || atVan) && m_time - m_lastAnswerLook >= ANSWER_SECONDS) {
        m_lastAnswerLook = m_time;
        if (AnswerInterface()) return;
    }
    const std::string state = machine->CurrentStateID();
    const auto control = mower->GetControlState();
    const bool guided = control == Mower::ControlStateType::NORTH || control == Mower::ControlStateType::EAST ||
                        control == Mower::ControlStateType::SOUTH || control == Mower::ControlStateType::WEST;
    if (state == Game::GameStateHome::ID || guided) {
        // The guide's steps go on after its first swipe has started the mowing.
        DecideStartSwipe(*mower);
    } else if (state == Game::GameStateMowing::ID) {
        if (Game::Level* level = game->GetLevel()) DecideMowing(*game, *level, *mower);
    }
}

bool Autopilot::AnswerInterface() {
    const std::vector<Button> buttons = m_buttons();
    const FindButton find = [&](const std::string& name) {
        auto it = std::find_if(buttons.begin(), buttons.end(), [&](const Button& b) { return b.name == name; });
        return it == buttons.end() ? std::nullopt : std::optional<Vec2>(it->fromTop);
    };
    return AnswerConsent(find) || AnswerPlainButtons(find) || AnswerVan(find) || AnswerGiftsAndNotices(find, buttons) ||
           LeaveByBack();
}

bool Autopilot::TapIfThere(const FindButton& find, const std::string& name) {
    auto at = find(name);
    if (at) m_script.Tap(*at);
    return at.has_value();
}

bool Autopilot::AnswerPlainButtons(const FindButton& find) {
    // Some buttons only wake once another has been tapped: the rider card's OK after a rider, an age gate's
    // confirmation after an age. So the button answered last time gives way to any other that stands. The
    // question about our other games is answered "not now"; Done leaves the options screen and a desktop
    // stand-in's sheet; any other question is declined.
    const char* order[] = {"Rider1", "Ok", "NotNow", "Done", "Confirm", "Plus", "No"};
    std::optional<std::pair<const char*, Vec2>> repeat;
    for (const char* name : order) {
        auto at = find(name);
        if (!at) continue;
        if (m_lastAnswer == name) {
            repeat = {name, *at};
            continue;
        }
        m_script.Tap(*at);
        m_lastAnswer = name;
        return true;
    }
    if (repeat) {
        m_script.Tap(repeat->second);
        return true;
    }
    m_lastAnswer.clear();
    return false;
}

bool Autopilot::AnswerVan(const FindButton& find) {
    Game::UI* ui = Game::UI::Get();
    if (!ui) return false;
    // The van: its wares are declined, its keeper's lines wait for a tap anywhere and its counter is closed.
    const Tarn::UIDialogBase* dialog = ui->DialogManager().CurrentDialog();
    const std::string name = dialog ? dialog->GetObject().Name() : std::string();
    // Only while it answers: a tap on a dialog that is going would land on the ware beneath it.
    const Tarn::UIButton* decline = dialog ? dialog->Button(1) : nullptr;
    // A home chest offered for coins, to hurry or to open now, is declined too.
    const auto* chest = dynamic_cast<const Game::UIDialogChest*>(dialog);
    const bool chestForCoins = chest && (chest->Variation() == Game::UIDialogChest::Variations::PURCHASE_HURRY ||
                                         chest->Variation() == Game::UIDialogChest::Variations::PURCHASE_OPEN);
    if ((name == Game::UIDialogConsumable::RESOURCE || name == Game::UIDialogCoinsNeeded::RESOURCE || chestForCoins) &&
        decline && decline->Interactable() && decline->GetObject().IsActiveInHierarchy() && TapIfThere(find, "Second"))
        return true;
    if (ui->ConsumablesVanIntro() && ui->ConsumablesVanIntro()->IntroPanelIsShowing()) {
        m_script.Tap(Vec2(m_screen.x * 0.5f, m_screen.y * 0.5f));
        return true;
    }
    const bool guided = ui->Onboarding() && ui->Onboarding()->IsShowing();
    if (!guided && ui->ConsumablesVan() && ui->ConsumablesVan()->IsShowing() && TapIfThere(find, "Close")) return true;
    // The profile book, opened by a stray tap, is closed again: mowing starts from the home screen.
    return ui->Profile() && ui->Profile()->IsShowing() && TapIfThere(find, "Done");
}

bool Autopilot::AnswerGiftsAndNotices(const FindButton& find, const std::vector<Button>& buttons) {
    Game::UI* ui = Game::UI::Get();
    // A gift between lawns (a rank's hat, a won chest, a coin gift) waits for its one free button; elsewhere
    // (the shop) the same card would buy.
    const Tarn::UIDialogBase* dialog = ui ? ui->DialogManager().CurrentDialog() : nullptr;
    const std::string gift = dialog ? dialog->GetObject().Name() : std::string();
    const auto* home = Game::Game::State() ? Game::Game::State()->GetCurrentState<Game::GameStateHome>() : nullptr;
    const bool inShop = home && home->SubState() == Game::GameStateHome::SUB_STATE_SHOP;
    if (!inShop && (gift == "DialogItemOffer" || gift == "dialogChest" || gift == "dialogCurrencyGift") &&
        (TapIfThere(find, "Yes") || TapIfThere(find, "Main")))
        return true;
    // An advert offer (doubling the daily reward, coins after a lawn) is declined: the autopilot watches none.
    if (TapIfThere(find, "Decline")) return true;
    // The no-ads offer after an interstitial is closed unbought.
    if (gift == "DialogNoAds" && TapIfThere(find, "Close")) return true;
    // A finished picture lawn is admired until a press anywhere.
    if (ui && ui->LevelAdmire() && ui->LevelAdmire()->IsShown()) {
        m_script.Tap(Vec2(m_screen.x * 0.5f, m_screen.y * 0.5f));
        return true;
    }
    // A dialog with a single button (a notice such as "chest slots full") asks nothing but to be read.
    if (dialog && buttons.size() == 1) {
        m_script.Tap(buttons.front().fromTop);
        return true;
    }
    if (ui && ui->Onboarding() && ui->Onboarding()->IsShowing()) {
        // A step that waits for one button leaves only that one in reach; a note waits for a tap anywhere.
        m_script.Tap(buttons.size() == 1 ? buttons.front().fromTop : Vec2(m_screen.x * 0.5f, m_screen.y * 0.5f));
        return true;
    }
    return false;
}

bool Autopilot::LeaveByBack() {
    // Anything else between lawns (a screen off the home screen, an offer) is left by the back key, which
    // declines what it offers: the autopilot spends nothing.
    Game::UI* ui = Game::UI::Get();
    const auto* home = Game::Game::State() ? Game::Game::State()->GetCurrentState<Game::GameStateHome>() : nullptr;
    const bool dialogUp = ui && ui->DialogManager().IsDialogUp();
    if (home && home->IsIdle() && (home->SubState() != Game::GameStateHome::SUB_STATE_HOME || dialogUp)) {
        m_script.Back();
        return true;
    }
    return false;
}

bool Autopilot::AnswerConsent(const FindButton& find) {
    const Game::UI* ui = Game::UI::Get();
    const Tarn::UIDialogBase* dialog = ui ? ui->DialogManager().CurrentDialog() : nullptr;
    if (!dialog) return false;
    // The first start's age gate is answered as an adult, a year at a time; the consent questions after it yes.
    if (const auto* gate = dialog->GetObject().GetComponent<Tarn::UIDialogAgeGate>()) {
        const auto at = find(gate->SliderAge() < ADULT_AGE ? "Plus" : "Confirm");
        if (at) m_script.Tap(*at);
        return at.has_value();
    }
    const std::string& name = dialog->GetObject().Name();
    if (name != Game::GameStateHome::SERVER_CONSENT_DIALOG && name != ADVERT_CONSENT_DIALOG) return false;
    const auto at = find("Accept");
    if (at) m_script.Tap(*at);
    return at.has_value();
}

void Autopilot::DecideStartSwipe(Mower& mower) {
    // A yard starts with a swipe up; each step of the first yard's guide holds the mower until it is sent the
    // one way the step asks for.
    Engine::SwipeDirection way;
    switch (mower.GetControlState()) {
    case Mower::ControlStateType::PAUSED_WAITING_FOR_INPUT:
    case Mower::ControlStateType::NORTH:
        way = Engine::SwipeDirection::Up;
        break;
    case Mower::ControlStateType::EAST:
        way = Engine::SwipeDirection::Right;
        break;
    case Mower::ControlStateType::SOUTH:
        way = Engine::SwipeDirection::Down;
        break;
    case Mower::ControlStateType::WEST:
        way = Engine::SwipeDirection::Left;
        break;
    default:
        return;
    }
    if (m_time - m_lastStartSwipe < START_RETRY_SECONDS) return;
    m_lastStartSwipe = m_time;
    Reset();
    m_script.Swipe(way, m_screen);
}

bool Autopilot::TapCritterInView(Game::Level& level) {
    if (m_time - m_lastCritterTap < CRITTER_RETRY_SECONDS) return false;
    const Game::LevelCritters* critters = level.GetObject().GetComponent<Game::LevelCritters>();
    const Game::GameCamera* rig = Game::Game::GetCamera();
    const Engine::Camera* camera = rig ? rig->Camera() : nullptr;
    if (!critters || !camera) return false;
    std::vector<const Game::CritterBase*> seen;
    for (const auto& critter : critters->PerchedCritters())
        seen.push_back(critter.Get());
    for (const auto& spawn : critters->NonPerchedSpawns())
        seen.push_back(spawn.m_critter.Get());
    for (const Game::CritterBase* critter : seen) {
        const Game::CritterSelector* marker = critter ? critter->Selector() : nullptr;
        if (!marker || !marker->IsTakingTaps()) continue;
        if (TapInView(*camera, marker->GetObject().Position())) return true;
    }
    return false;
}

bool Autopilot::TapHiddenObjectInView(Game::Level& level) {
    if (m_time - m_lastCritterTap < CRITTER_RETRY_SECONDS) return false;
    const Game::GameCamera* rig = Game::Game::GetCamera();
    const Engine::Camera* camera = rig ? rig->Camera() : nullptr;
    if (!camera) return false;
    for (const Game::HiddenObject* object : level.GetObject().GetComponentsInChildren<Game::HiddenObject>()) {
        if (object->IsTapped() || !object->IsActiveAndEnabled()) continue;
        if (TapInView(*camera, object->GetObject().Position())) return true;
    }
    return false;
}

bool Autopilot::TapInView(const Engine::Camera& camera, Engine::Vec3 world) {
    const Engine::Vec3 at = camera.WorldToScreenPoint(world);
    const Engine::Rect view = camera.PixelRect();
    if (at.z <= 0.f || at.x < view.x || at.y < view.y || at.x > view.x + view.width || at.y > view.y + view.height)
        return false;
    // Screen points count up from the bottom; a finger's from the top.
    m_script.Tap({at.x, static_cast<float>(m_screen.y) - at.y});
    m_lastCritterTap = m_time;
    return true;
}

bool Autopilot::KeepOrPickAim(const Game::Level& level, const Game::GrassMesh& grass, Vec2 pos, Vec2 forward) {
    if (m_aim && (!grass.IsUncutGrassAtGrid(*m_aim) || IsShunned(grass.GridPosToWorld(*m_aim)))) m_aim.reset();
    if (m_aim && m_time - m_aimSince > AIM_PATIENCE) {
        GiveUpAim(grass.GridPosToWorld(*m_aim));
        m_aim.reset();
    }
    if (!m_aim) {
        m_aim = PickAim(level, pos, forward);
        if (!m_aim && !m_shunned.empty()) {
            // Everything left was given up on once: try it all again.
            m_shunned.clear();
            m_aim = PickAim(level, pos, forward);
        }
        m_aimSince = m_time;
    }
    return m_aim.has_value();
}

void Autopilot::FindLane(const Game::Level& level, Vec2 target, Vec2 pos, Vec2 forward) {
    // A blade beside a prop, a wall or a cut-off corner is cut from the nearest line along which the body
    // can drive up to it; the lane is found once per aim and way of driving: along the mower's axis
    // toward the blade first, and when no lane that way leads to it, across, from the side the mower is on.
    const Vec2 left{-forward.y, forward.x};
    const float toward = glm::dot(target - pos, forward) >= 0.f ? 1.f : -1.f;
    const float across = glm::dot(target - pos, left) >= 0.f ? 1.f : -1.f;
    const Vec2 headings[] = {forward * toward, left * across, -left * across};
    std::optional<float> shift;
    m_laneHeading = headings[0];
    for (Vec2 heading : headings)
        if ((shift = LaneShift(level, target, heading))) {
            m_laneHeading = heading;
            break;
        }
    m_laneFor = *m_aim;
    m_laneAxis = forward;
    const Vec2 side{-m_laneHeading.y, m_laneHeading.x};
    const Vec2 lawnMin = Vec2(level.Pos());
    const Vec2 lawnMax = lawnMin + level.GetLevelArea();
    m_lane = shift ? target + side * *shift : glm::clamp(target, lawnMin + Vec2(EDGE_LINE), lawnMax - Vec2(EDGE_LINE));
}

void Autopilot::DecideMowing(Game::Game&, Game::Level& level, Mower& mower) {
    Game::GrassMesh* grass = level.GetGrassMesh();
    if (!grass || !mower.IsPlayerInControl() || level.IsComplete()) return;
    if (TapCritterInView(level) || TapHiddenObjectInView(level)) return;
    MapRoads(level);
    ReopenRoads();
    if (Wander(mower, grass->NumGrassRemaining())) return;
    const Vec2 pos = mower.Pos();
    const Vec2 forward = Forward(mower.GetCurrentDirection());
    const Vec2 left{-forward.y, forward.x};
    if (glm::length(pos - m_stallFrom) > STALL_DISTANCE) {
        m_stallFrom = pos;
        m_stallSince = m_time;
    }
    const bool stalled = m_time - m_stallSince > STALL_SECONDS;
    if (mower.IsTurning() || m_time - m_lastTurn < TURN_COOLDOWN) {
        if (!stalled || m_time - m_lastTurn < TURN_COOLDOWN) return;
        // A turn that a prop holds up: head off where there is room.
        if (m_aim) GiveUpAim(grass->GridPosToWorld(*m_aim));
        m_aim.reset();
        SwipeToward(RoomiestWay(level, pos, forward, -forward));
        m_stallSince = m_time;
        return;
    }
    if (!KeepOrPickAim(level, *grass, pos, forward)) return;
    const Vec2 target = grass->GridPosToWorld(*m_aim);
    if (m_laneFor != *m_aim || m_laneAxis != forward) FindLane(level, target, pos, forward);
    // Stuck against a prop or a wall: give up on this aim for a while and turn away.
    if (stalled) {
        const Vec2 aimWay = target - pos;
        GiveUpAim(target);
        m_aim.reset();
        SwipeToward(RoomiestWay(level, pos, forward, aimWay));
        m_stallSince = m_time;
        return;
    }
    Vec2 goal = m_lane;
    const float along = glm::dot(m_laneHeading, forward);
    const Vec2 toLane = m_lane - pos;
    // A lane along the mower's way but too far aside to be stepped onto in the room left before its blade.
    const bool tooClose = along > 0.5f && std::fabs(glm::dot(toLane, left)) >= LANE &&
                          glm::dot(toLane, forward) < 2.f * mower.GetTurnRadius() + LANE_START_NEAR;
    if (std::fabs(along) < 0.5f || tooClose) {
        // The lane runs across the mower's way, or cannot be stepped onto from here: drive to where it starts,
        // then turn onto it.
        goal = m_lane - m_laneHeading * LANE_START;
        if (glm::length(goal - pos) < LANE_START_NEAR) {
            SwipeToward(m_laneHeading);
            return;
        }
    }
    SteerTo(level, mower, pos, forward, goal);
}

bool Autopilot::Wander(const Mower& mower, int grassLeft) {
    if (grassLeft != m_grassLeft) {
        m_grassLeft = grassLeft;
        m_lastCut = m_time;
        m_wanderUntil = -1.f;
        return false;
    }
    if (m_wanderUntil < 0.f && m_time - m_lastCut > WANDER_AFTER) m_wanderUntil = m_time + WANDER_FOR;
    if (m_wanderUntil < 0.f) return false;
    if (m_time > m_wanderUntil) {
        // Back to aiming, afresh: what was given up on may be reachable from where the wander left the mower.
        m_wanderUntil = -1.f;
        m_lastCut = m_time;
        m_shunned.clear();
        m_aim.reset();
        return false;
    }
    if (!mower.IsTurning() && m_time - m_lastWander > WANDER_EVERY) {
        static const Vec2 WAYS[] = {{0.f, 1.f}, {1.f, 0.f}, {0.f, -1.f}, {-1.f, 0.f}};
        m_lastWander = m_time;
        m_lastTurn = m_time;
        SwipeToward(WAYS[m_wanderWays() % std::size(WAYS)]);
    }
    return true;
}

void Autopilot::SteerTo(const Game::Level& level, const Mower& mower, Vec2 pos, Vec2 forward, Vec2 goal) {
    const Vec2 left{-forward.y, forward.x};
    const Vec2 lawnMin = Vec2(level.Pos());
    const Vec2 lawnMax = lawnMin + level.GetLevelArea();
    Vec2 reachable = goal;
    float lane = LANE;
    m_detourStep.reset();
    if (!RouteIsClear(level, pos, forward, goal)) {
        // A prop stands between: drive along a way round it, a short stretch at a time.
        if (std::optional<Vec2> step = Detour(level, pos, goal)) {
            reachable = *step;
            lane = DETOUR_LANE;
            m_detourStep = step;
        }
    }
    const Vec2 delta = reachable - pos;
    const float ahead = glm::dot(delta, forward);
    const float side = glm::dot(delta, left);
    const float radius = mower.GetTurnRadius();
    const Vec2 toWall = glm::max((lawnMax - pos) * forward, (lawnMin - pos) * forward);
    const float wallAhead = std::max(toWall.x, toWall.y);
    const bool mustTurn = wallAhead < radius + WALL_MARGIN;

    if (std::fabs(side) < lane) {
        if (ahead > -lane && !mustTurn) return;
        // Behind, or at the wall: a U-turn onto the neighbouring lane.
        const float s = std::fabs(side) > 0.05f ? SignOf(side) : static_cast<float>(m_lastUTurnSide);
        m_lastUTurnSide = -static_cast<int>(s);
        SwipeToward(-forward + left * (UTURN_LEAN * s));
        return;
    }
    if (ahead <= radius || mustTurn) SwipeToward(left * SignOf(side));
}

std::optional<Vec2i> Autopilot::PickAim(const Game::Level& level, Vec2 pos, Vec2 forward) const {
    const Game::GrassMesh* grass = level.GetGrassMesh();
    const Vec2i size = grass->SessionGridSize();
    const Vec2 left{-forward.y, forward.x};
    std::optional<Vec2i> best;
    float bestCost = std::numeric_limits<float>::max();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const Vec2i cell{x, y};
            if (!grass->IsUncutGrassAtGrid(cell)) continue;
            const Vec2 world = grass->GridPosToWorld(cell);
            if (IsShunned(world)) continue;
            const Vec2 d = world - pos;
            const float ahead = glm::dot(d, forward);
            const float cost =
                std::fabs(ahead) * (ahead < 0.f ? BEHIND_COST : 1.f) + std::fabs(glm::dot(d, left)) * SIDE_COST;
            if (cost < bestCost) {
                bestCost = cost;
                best = cell;
            }
        }
    return best;
}

float Autopilot::Clearance(const Game::Level& level, Vec2 pos, Vec2 direction) {
    Engine::PhysicsWorld2D* physics = const_cast<Game::Level&>(level).GetScene().GetSystem<Engine::PhysicsWorld2D>();
    if (!physics) return CLEARANCE_LOOK;
    const uint32_t solid = Engine::LayerMask(Game::LawnLayers::BLOCKER) | Engine::LayerMask(Game::LawnLayers::WALL);
    // The body's front sweeps a circle as wide as the mower along the way.
    for (float s = 0.f; s < CLEARANCE_LOOK; s += CLEARANCE_STEP)
        if (physics->OverlapCircle(pos + direction * (BODY_FRONT + s), BODY_HALF_WIDTH, solid)) return s;
    return CLEARANCE_LOOK;
}

bool Autopilot::BodyFits(const Game::Level& level, Vec2 centre, Vec2 heading) {
    Engine::PhysicsWorld2D* physics = const_cast<Game::Level&>(level).GetScene().GetSystem<Engine::PhysicsWorld2D>();
    if (!physics) return true;
    const uint32_t solid = Engine::LayerMask(Game::LawnLayers::BLOCKER) | Engine::LayerMask(Game::LawnLayers::WALL);
    const Vec2 side{-heading.y, heading.x};
    // Three circles fill the body's middle; its corners and the middles of its ends are tested as points.
    for (float along : {-BODY_CIRCLE_SPREAD, 0.f, BODY_CIRCLE_SPREAD})
        if (physics->OverlapCircle(centre + heading * along, BODY_HALF_WIDTH, solid)) return false;
    for (float a : {-BODY_HALF_LENGTH, BODY_HALF_LENGTH})
        for (float w : {-BODY_HALF_WIDTH, 0.f, BODY_HALF_WIDTH})
            if (physics->OverlapPoint(centre + heading * a + side * w, solid)) return false;
    return true;
}

std::optional<float> Autopilot::LaneShift(const Game::Level& level, Vec2 target, Vec2 heading) {
    if (std::optional<float> shift = LaneShift(level, target, heading, LANE_STEP, CUT_REACH)) return shift;
    // A blade on the edge of a cut-off corner is cut only with the mower pressed into the corner's one spot:
    // look closer there and trust the cutter's full reach.
    const Vec2 lawnMin = Vec2(level.Pos());
    const Vec2 lawnMax = lawnMin + level.GetLevelArea();
    const Vec2 fromCorner = glm::min(target - lawnMin, lawnMax - target);
    if (fromCorner.x + fromCorner.y > CORNER_SPAN) return std::nullopt;
    return LaneShift(level, target, heading, LANE_STEP * 0.5f, CORNER_REACH);
}

std::optional<float> Autopilot::LaneShift(const Game::Level& level, Vec2 target, Vec2 heading, float step,
                                          float reach) {
    const Vec2 side{-heading.y, heading.x};
    const int steps = static_cast<int>(std::ceil(reach / step));
    // Nearest lanes first, each side in turn; along each lane the cutter must come within reach of the blade
    // with the body clear, and the body must have come there along the lane.
    for (int i = 0; i <= 2 * steps; ++i) {
        const float shift = static_cast<float>((i + 1) / 2) * step * (i % 2 ? 1.f : -1.f);
        for (int j = -steps; j <= steps; ++j) {
            const float back = static_cast<float>(j) * step;
            if (shift * shift + back * back > reach * reach) continue;
            const Vec2 centre = target + side * shift - heading * (CUTTER_AHEAD + back);
            if (!BodyFits(level, centre, heading)) continue;
            bool cameAlong = true;
            for (int k = 1; k <= APPROACH_STEPS && cameAlong; ++k)
                cameAlong = BodyFits(level, centre - heading * (static_cast<float>(k) * APPROACH_STEP), heading);
            if (cameAlong) return shift;
        }
    }
    return std::nullopt;
}

void Autopilot::MapRoads(const Game::Level& level) {
    const Vec2 origin = Vec2(level.Pos());
    const Vec2 area = level.GetLevelArea();
    if (m_roadsOf == &level && m_roadsOrigin == origin && m_roadsArea == area) return;
    m_roadsOf = &level;
    m_closedRoads.clear();
    m_roadsOrigin = origin;
    m_roadsArea = area;
    m_roadsSize = Vec2i(glm::floor(area / ROAD_STEP)) + Vec2i(1);
    m_roads.assign(static_cast<size_t>(m_roadsSize.x * m_roadsSize.y), 0);
    Engine::PhysicsWorld2D* physics = const_cast<Game::Level&>(level).GetScene().GetSystem<Engine::PhysicsWorld2D>();
    if (!physics) return;
    const uint32_t solid = Engine::LayerMask(Game::LawnLayers::BLOCKER) | Engine::LayerMask(Game::LawnLayers::WALL);
    for (int y = 0; y < m_roadsSize.y; ++y)
        for (int x = 0; x < m_roadsSize.x; ++x)
            m_roads[static_cast<size_t>(x + y * m_roadsSize.x)] =
                physics->OverlapCircle(RoadPoint({x, y}), ROAD_RADIUS, solid) ? 0 : 1;
}

Vec2i Autopilot::RoadCell(Vec2 world) const {
    return glm::clamp(Vec2i(glm::round((world - m_roadsOrigin) / ROAD_STEP)), Vec2i(0), m_roadsSize - Vec2i(1));
}

Vec2 Autopilot::RoadPoint(Vec2i cell) const {
    return m_roadsOrigin + Vec2(cell) * ROAD_STEP;
}

bool Autopilot::IsRoad(Vec2i cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= m_roadsSize.x || cell.y >= m_roadsSize.y) return false;
    return m_roads[static_cast<size_t>(cell.x + cell.y * m_roadsSize.x)] != 0;
}

bool Autopilot::RouteIsClear(const Game::Level& level, Vec2 pos, Vec2 forward, Vec2 target) {
    MapRoads(level);
    // The mower drives on to the target's line, then turns along it: both legs must be open road.
    const Vec2 corner = pos + forward * glm::dot(target - pos, forward);
    auto open = [this](Vec2 from, Vec2 to) {
        const float length = glm::length(to - from);
        const int steps = static_cast<int>(length / ROAD_STEP);
        for (int i = 1; i <= steps; ++i) {
            const Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            // The last stretch may lie beside a prop, where the lane search has already placed the body.
            if (glm::length(to - p) < LAST_STRETCH) break;
            if (!IsRoad(RoadCell(p))) return false;
        }
        return true;
    };
    return open(pos, corner) && open(corner, target);
}

std::optional<Vec2> Autopilot::Detour(const Game::Level& level, Vec2 pos, Vec2 target) {
    MapRoads(level);
    auto nearestRoad = [this](Vec2i from) -> std::optional<Vec2i> {
        for (int r = 0; r < ROAD_SEARCH; ++r)
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if (std::max(std::abs(dx), std::abs(dy)) == r && IsRoad(from + Vec2i(dx, dy)))
                        return from + Vec2i(dx, dy);
        return std::nullopt;
    };
    const std::optional<Vec2i> start = nearestRoad(RoadCell(pos));
    const std::optional<Vec2i> goal = nearestRoad(RoadCell(target));
    if (!start || !goal) return std::nullopt;
    // A breadth-first search over open road from the goal, so that each cell knows its next step toward it.
    std::vector<int> next(m_roads.size(), -1);
    std::vector<int> open{goal->x + goal->y * m_roadsSize.x};
    next[static_cast<size_t>(open[0])] = open[0];
    const int startIndex = start->x + start->y * m_roadsSize.x;
    for (size_t head = 0; head < open.size() && next[static_cast<size_t>(startIndex)] < 0; ++head) {
        const Vec2i c{open[head] % m_roadsSize.x, open[head] / m_roadsSize.x};
        for (Vec2i d : {Vec2i(1, 0), Vec2i(0, 1), Vec2i(-1, 0), Vec2i(0, -1)}) {
            const Vec2i n = c + d;
            if (!IsRoad(n)) continue;
            const int ni = n.x + n.y * m_roadsSize.x;
            if (next[static_cast<size_t>(ni)] >= 0) continue;
            next[static_cast<size_t>(ni)] = open[head];
            open.push_back(ni);
        }
    }
    if (next[static_cast<size_t>(startIndex)] < 0) return std::nullopt;
    int at = startIndex;
    for (int walked = 0; walked < DETOUR_STRETCH && next[static_cast<size_t>(at)] != at; ++walked)
        at = next[static_cast<size_t>(at)];
    return RoadPoint({at % m_roadsSize.x, at / m_roadsSize.x});
}

Vec2 Autopilot::RoomiestWay(const Game::Level& level, Vec2 pos, Vec2 forward, Vec2 toward) const {
    const Vec2 left{-forward.y, forward.x};
    const Vec2 ways[3] = {left, -left, -forward};
    Vec2 best = -forward;
    float bestScore = -std::numeric_limits<float>::max();
    for (Vec2 way : ways) {
        // Room counts first; the aim's side breaks near ties.
        const float lean = glm::length(toward) > 0.f ? glm::dot(way, glm::normalize(toward)) : 0.f;
        const float score = Clearance(level, pos, way) + lean * TOWARD_WEIGHT;
        if (score > bestScore) {
            bestScore = score;
            best = way;
        }
    }
    return best;
}

void Autopilot::GiveUpAim(Vec2 aimWorld) {
    m_shunned.push_back({aimWorld, m_time + SHUNNED_SECONDS});
    if (m_detourStep) CloseRoad(*m_detourStep);
    m_detourStep.reset();
}

void Autopilot::CloseRoad(Vec2 world) {
    // The cells go off the map until the road opens again, so the searches pay nothing for it.
    ClosedRoad closed{m_time + CLOSED_ROAD_SECONDS, {}};
    const Vec2i centre = RoadCell(world);
    const int span = static_cast<int>(std::ceil(CLOSED_ROAD_RADIUS / ROAD_STEP));
    for (int dy = -span; dy <= span; ++dy)
        for (int dx = -span; dx <= span; ++dx) {
            const Vec2i cell = centre + Vec2i(dx, dy);
            if (!IsRoad(cell) || glm::length(RoadPoint(cell) - world) >= CLOSED_ROAD_RADIUS) continue;
            const int index = cell.x + cell.y * m_roadsSize.x;
            m_roads[static_cast<size_t>(index)] = 0;
            closed.cells.push_back(index);
        }
    m_closedRoads.push_back(std::move(closed));
}

void Autopilot::ReopenRoads() {
    auto open = std::stable_partition(m_closedRoads.begin(), m_closedRoads.end(),
                                      [this](const ClosedRoad& c) { return c.until > m_time; });
    for (auto it = open; it != m_closedRoads.end(); ++it)
        for (int index : it->cells)
            m_roads[static_cast<size_t>(index)] = 1;
    m_closedRoads.erase(open, m_closedRoads.end());
}

bool Autopilot::IsShunned(Vec2 world) const {
    for (const Shunned& s : m_shunned)
        if (s.until > m_time && glm::length(world - s.world) < SHUN_RADIUS) return true;
    return false;
}

void Autopilot::SwipeToward(Vec2 direction) {
    const Vec2 centre{static_cast<float>(m_screen.x) * 0.5f, static_cast<float>(m_screen.y) * 0.5f};
    const Vec2 d = glm::normalize(direction) * SWIPE_PIXELS;
    // Screen pixels run down the screen; the world's y runs up it.
    m_script.Drag(centre, centre + Vec2(d.x, -d.y), SWIPE_FRAMES);
    m_lastTurn = m_time;
}

} // namespace Drive
