/*
 * Gives the rider the face-part setting that fits its body under this hat, and keeps the hat's
 * extra render props hidden from creation until ShowRenderProps turns them on.
 */
#include "game/lawn/MowerPartHat.h"

#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "game/lawn/Rider.h"

namespace Game {

void MowerPartHat::Fields(Engine::FieldVisitor& v) {
    v.Field("m_activeFaceParts", m_activeFaceParts);
    v.Field("m_activeFacePartsMaisey", m_activeFacePartsMaisey);
    Engine::LinkRef(v, "m_renderProps", m_renderProps);
}

void MowerPartHat::OnCreate() {
    ShowRenderProps(false);
}

// Bodies other than MAISIE share m_activeFaceParts.
int MowerPartHat::GetActiveFaceParts(int riderBody) const {
    return riderBody == static_cast<int>(Rider::RiderCharacter::MAISIE) ? m_activeFacePartsMaisey : m_activeFaceParts;
}

void MowerPartHat::ShowRenderProps(bool show) {
    if (Engine::Object* props = m_renderProps.Get()) props->SetActive(show);
}

} // namespace Game
