/*
 * Keeps road under the mower by moving sections in a ring, each checked against the next in the
 * list. Positions live in the scene objects, so a world shift only has to move the sections.
 */
#include "game/world/Street.h"

#include "engine/scene/Object.h"
#include "game/world/StreetSection.h"

namespace Game {

void Street::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRefs(v, "m_sections", m_sections);
    Engine::LinkRef(v, "m_intersection", m_intersection);
    Engine::LinkRef(v, "m_markerMower", m_markerMower);
}

void Street::UpdateScroll(float mowerX) {
    const size_t count = m_sections.size();
    for (size_t i = 0; i < count; ++i) {
        StreetSection* section = m_sections[i].Get();
        StreetSection* next = m_sections[(i + 1) % count].Get();
        // A lone section is its own neighbour and has nowhere to leap.
        if (!section || !next || section == next) continue;
        Engine::Object& here = section->GetObject();
        Engine::Object& other = next->GetObject();
        const Engine::Vec3 at = here.Position();
        // Half of each width makes the edges meet. Two 30-wide sections at 0 and -30 with the
        // mower at 1: the second moves to 30. Driving left mirrors this.
        const float step = (section->Width() + next->Width()) * 0.5f;
        const float otherX = other.Position().x;
        if (mowerX > at.x && otherX < at.x)
            other.SetPosition(at + Engine::Vec3(step, 0.f, 0.f));
        else if (mowerX < at.x && otherX > at.x)
            other.SetPosition(at - Engine::Vec3(step, 0.f, 0.f));
    }
}

void Street::WorldShift(Engine::Vec3 shift) {
    for (const auto& section : m_sections)
        if (section) section->GetObject().Translate(shift, true);
}

void Street::ShowIntersection() {
    if (m_intersection) m_intersection->SetActive(true);
}

void Street::HideIntersection() {
    if (m_intersection) m_intersection->SetActive(false);
}

float Street::GetIntersectionPosX() const {
    return m_intersection ? m_intersection->Position().x : 0.f;
}

// Falls back to 0 when no marker is linked.
float Street::GetMowerPathY() const {
    return m_markerMower ? m_markerMower->Position().y : 0.f;
}

} // namespace Game
