/*
 * Shows a marker by scale and turns the host's presses into one callback. Init hides it, stores
 * the callback and subscribes to the taps; UpdateSelector then has to be called every frame to
 * place and grow it, and OnTap reads the size it left. Despawn ends the subscription along with
 * the object.
 */
#include "game/world/critters/CritterSelector.h"

#include "game/world/critters/CritterHost.h"

#include "engine/physics/Collider3D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Game {

void CritterSelector::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRefs(v, "m_shines", m_shines);
    v.Field("m_winterColor", m_winterColor);
    v.Field("m_commonColor", m_commonColor);
    v.Field("m_rareColor", m_rareColor);
}

void CritterSelector::Init(std::function<void()> onTap, bool isRare) {
    m_onTap = std::move(onTap);
    GetObject().SetLocalScale(Engine::Vec3(0.f));
    m_showSize = 0.f;
    m_targetShowing = false;
    // Init may run more than once; dropping the old subscription first keeps one press from
    // calling back twice.
    Unsubscribe();
    if (CritterHost* host = CritterHost::Get())
        if (CritterHost::TapEvent* taps = host->DownTappable())
            m_subscription =
                taps->Subscribe(*this, [this](int n, const std::vector<Engine::RayHit3D>& hits) { OnTap(n, hits); });
    for (auto& shine : m_shines)
        if (Engine::SpriteRenderer* s = shine.Get()) s->SetColor(isRare ? m_rareColor : m_commonColor);
}

void CritterSelector::OnTap(int hitCount, const std::vector<Engine::RayHit3D>& hits) {
    // The exact comparison works because UpdateSelector caps the size at 1.f itself.
    if (GetObject().IsDestroyed() || m_showSize != 1.f) return;
    if (hitCount <= 0 || hits.empty()) return;
    const Engine::Collider3D* first = hits.front().collider.Get();
    if (first && &first->GetObject() == &GetObject() && m_onTap) m_onTap();
}

void CritterSelector::UpdateSelector(bool tappable, Engine::Vec3 position) {
    m_targetShowing = tappable;
    Engine::Object& self = GetObject();
    self.SetPosition(position - Engine::Vec3(0.f, 0.f, LIFT_TOWARD_CAMERA));
    if (m_targetShowing) {
        m_showSize = std::min(1.f, m_showSize + GetScene().Time().DeltaTime());
        const float turn = SHINE_DEGREES_PER_SECOND * GetScene().Time().DeltaTime();
        for (size_t i = 0; i < m_shines.size(); ++i)
            if (Engine::SpriteRenderer* s = m_shines[i].Get())
                s->GetObject().Rotate({0.f, 0.f, 1.f}, i % 2 == 0 ? turn : -turn);
    } else {
        // Growth restarts from nothing, so after any break the marker needs another full second
        // before it accepts a press.
        m_showSize = 0.f;
    }
    self.SetLocalScale(Engine::Vec3(m_showSize));
}

void CritterSelector::Unsubscribe() {
    if (m_subscription == 0) return;
    if (CritterHost* host = CritterHost::Get())
        if (CritterHost::TapEvent* taps = host->DownTappable()) taps->Unsubscribe(m_subscription);
    // Zero means no subscription, and it is set even when the host is already gone.
    m_subscription = 0;
}

void CritterSelector::Despawn() {
    Unsubscribe();
    GetObject().Destroy();
}

} // namespace Game
