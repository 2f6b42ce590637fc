/*
 * Gives moving critters their senses and steering: tests against the yard, grass and mower, and
 * target angles fed to m_wander. The yard is looked up afresh through YardLevel, so a critter
 * created early picks one up as soon as the host has it. A derived species drives these methods
 * and must advance m_time, which Now hands to the steering and nothing here changes.
 */
#include "game/world/critters/CritterWanderer.h"

#include "game/lawn/Level.h"
#include "game/world/critters/CritterHost.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace Game {

namespace {
constexpr float STEER_LERP = 0.2f;
}

void CritterWanderer::Fields(Engine::FieldVisitor& v) {
    CritterBase::Fields(v);
    v.Field("m_wanderProps", m_wanderProps);
}

Level* CritterWanderer::YardLevel() const {
    if (Level* own = GetLevel()) return own;
    const CritterHost* host = CritterHost::Get();
    return host ? host->CurrentLevel() : nullptr;
}

bool CritterWanderer::IsOutsideLevelBounds() const {
    const Level* level = YardLevel();
    if (!level) return false;
    // Measured from the yard's position as its lower corner, edges counting as inside: with a yard
    // at (10, 5) and an area of 8 by 6, x = 18 is inside and 18.5 is outside.
    const Engine::Vec2 p = Engine::Vec2(GetObject().Position()) - Engine::Vec2(level->Pos());
    const Engine::Vec2 area = level->GetLevelArea();
    return p.x < 0.f || p.y < 0.f || p.x > area.x || p.y > area.y;
}

Engine::Vec2 CritterWanderer::LevelBoundsCentre() const {
    const Level* level = YardLevel();
    return level ? level->GetLevelCenter() : Engine::Vec2(GetObject().Position());
}

bool CritterWanderer::IsUncutGrassUnder() const {
    const Level* level = YardLevel();
    return level && level->IsUncutGrassAtPos(Engine::Vec2(GetObject().Position()));
}

bool CritterWanderer::IsMowerNear() const {
    const CritterHost* host = CritterHost::Get();
    if (!host || !host->HasMower()) return false;
    const Engine::Vec2 d = Engine::Vec2(host->MowerPosition()) - Engine::Vec2(GetObject().Position());
    return glm::dot(d, d) < MOWER_NEAR * MOWER_NEAR;
}

float CritterWanderer::Now() const {
    return m_time;
}

float CritterWanderer::Dt() const {
    return GetScene().Time().DeltaTime();
}

float CritterWanderer::Heading() const {
    const Engine::Vec3 r = GetObject().Right();
    return std::atan2(r.y, r.x) * Engine::RAD_TO_DEG;
}

void CritterWanderer::FaceAngle(float degrees, float bankDegrees) {
    GetObject().SetEuler({bankDegrees, 0.f, degrees});
}

void CritterWanderer::SteerHome(std::optional<Engine::Vec3>& suggested) {
    GetFollowState(suggested);
    // The suggestion is read as a direction, not a place, whereas the way home is worked out from
    // two positions.
    if (suggested)
        m_wander.ForceTargetAngle(std::atan2(suggested->y, suggested->x) * Engine::RAD_TO_DEG, STEER_LERP, Now());
    if (IsOutsideLevelBounds()) {
        const Engine::Vec2 to = LevelBoundsCentre() - Engine::Vec2(GetObject().Position());
        m_wander.ForceTargetAngle(std::atan2(to.y, to.x) * Engine::RAD_TO_DEG, STEER_LERP, Now());
    }
}

} // namespace Game
