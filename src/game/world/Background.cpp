/*
 * Keeps a finite set of panels and clouds around the camera and stages what appears at a street's
 * end and at sunrise. OnCreate prepares the lists and the recycling distance, and nothing follows
 * the camera until Init supplies the host, whose camera x steers both panels and clouds. Each
 * update then drifts the clouds, tests one of them and moves at most one panel. The sunrise takes
 * the clouds over for a while through m_updateClouds, so that drift and tweens don't both write
 * their positions.
 */
#include "game/world/Background.h"

#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/toolkit/ExtensionsFloat.h"
#include "game/flow/GameDefines.h"
#include "game/world/CrossPromoBillboard.h"
#include "game/world/StreetEndItem.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldShiftingBgElement.h"

#include <algorithm>
#include <cmath>

namespace Game {

void Background::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRefs(v, "m_panels", m_panels);
    Engine::LinkRef(v, "m_sun", m_sun);
    v.Field("m_width", m_width);
    Engine::LinkRefs(v, "m_clouds", m_clouds);
    v.Field("m_horizonColor", m_horizonColor);
    v.Field("m_ambientSound", m_ambientSound);
    Engine::LinkRefs(v, "m_streetEndItems", m_streetEndItems);
    v.Field("m_chanceToAppearStreetEndItems", m_chanceToAppearStreetEndItems);
}

void Background::OnCreate() {
    HideSun();
    // Half the row's length: four panels of width 20 give 40, so a panel is moved from just over
    // 40 behind the camera to just under 40 ahead.
    m_cycleWidth = m_width * static_cast<float>(m_panels.size()) * 0.5f;
    m_updateClouds = true;
    // Dropping empty links here is what lets the next loop and Init use each item without a check.
    std::erase_if(m_streetEndItems, [](const Engine::Ref<StreetEndItem>& item) { return !item; });
    for (const auto& item : m_streetEndItems)
        item->GetObject().SetActive(false);
    m_worldShiftingItems.clear();
    for (WorldShiftingBgElement* e : GetObject().GetComponentsInChildren<WorldShiftingBgElement>(true))
        m_worldShiftingItems.emplace_back(e);
}

void Background::Init(WorldHost& host) {
    // The host must be set before the clouds are placed, because PositionCloud centres them on
    // CameraX, which is 0 without a host.
    m_host = &host;
    for (int i = 0; i < static_cast<int>(m_clouds.size()); ++i)
        PositionCloud(i, true, 0.f);
    for (const auto& item : m_streetEndItems)
        if (CrossPromoBillboard* board = item->crossPromoBillboard()) board->Init(host);
}

// Returns null when no Background lies above the object or when Init has not run yet, so callers
// must check.
WorldHost* Background::HostOf(const Engine::Object& object) {
    const Background* background = object.GetComponentInParent<Background>(true);
    return background ? background->Host() : nullptr;
}

float Background::CameraX() const {
    return m_host ? m_host->CameraPosition().x : 0.f;
}

void Background::OnUpdate() {
    if (!m_host) return;
    CyclePanels();
}

void Background::CyclePanels() {
    // Clouds go first so that a backdrop without panels still moves them.
    if (m_updateClouds) UpdateClouds();
    if (m_panels.empty()) return;
    m_leftMostIndex %= static_cast<int>(m_panels.size());
    Engine::Object* leftMost = m_panels[static_cast<size_t>(m_leftMostIndex)].Get();
    if (leftMost && CameraX() - leftMost->Position().x > m_cycleWidth) {
        leftMost->Translate({m_width * static_cast<float>(m_panels.size()), 0.f, 0.f}, true);
        // The next index becomes the leftmost, which holds only if m_panels is listed from left to
        // right. After a long camera jump the row catches up one panel per call.
        m_leftMostIndex = (m_leftMostIndex + 1) % static_cast<int>(m_panels.size());
    }
}

void Background::UpdateClouds() {
    if (m_clouds.empty()) return;
    const float dt = GetScene().Time().DeltaTime();
    for (const auto& cloud : m_clouds) {
        if (!cloud) continue;
        Engine::Object& o = cloud->GetObject();
        Engine::Vec3 p = o.LocalPosition();
        // Clouds lie at negative z, so they all drift right, the higher ones faster.
        p.x += -CLOUD_DRIFT * p.z * dt;
        o.SetLocalPosition(p);
    }
    m_cloudChecker %= static_cast<int>(m_clouds.size());
    const int index = m_cloudChecker;
    // Advanced before the empty-link test, so a missing cloud cannot hold up the turn of the
    // others.
    m_cloudChecker = (m_cloudChecker + 1) % static_cast<int>(m_clouds.size());
    const Engine::SpriteRenderer* cloud = m_clouds[static_cast<size_t>(index)].Get();
    if (!cloud) return;
    const float away = cloud->GetObject().Position().x - CameraX();
    // A cloud past the right limit re-enters at the left one and the reverse: 41 ahead of the
    // camera becomes 40 behind it.
    if (std::abs(away) > CLOUD_X_RANGE) PositionCloud(index, false, away > 0.f ? -1.f : 1.f);
}

void Background::PositionCloud(int cloudNumber, bool randomXPos, float direction) {
    const int count = static_cast<int>(m_clouds.size());
    if (cloudNumber < 0 || cloudNumber >= count || !m_clouds[static_cast<size_t>(cloudNumber)]) return;
    Engine::Random& random = Engine::SharedRandom();
    const float xOffset = randomXPos ? random.Range(-CLOUD_X_RANGE, CLOUD_X_RANGE) : direction * CLOUD_X_RANGE;
    // This one roll ties height, depth, size and tint together: 0 gives y 108, z -8, size factor 3
    // and the strongest haze; 1 gives y 100.5, z -18, factor 6 and the weakest.
    const float a = random.Value();
    const float c = std::clamp(a, 0.f, 1.f);
    // Cloud 0 wraps round to the last one. Only this neighbour is compared, so other clouds may
    // still share a height.
    const Engine::SpriteRenderer* previous = m_clouds[static_cast<size_t>((cloudNumber + count - 1) % count)].Get();
    const float below = previous ? previous->GetObject().Position().y : 0.f;

    Engine::SpriteRenderer& cloud = *m_clouds[static_cast<size_t>(cloudNumber)];
    Engine::Object& o = cloud.GetObject();
    o.SetLocalScale(CLOUD_SCALE * (3.f * c + 3.f) * random.Range(0.8f, 1.2f));
    float y = CLOUD_MAX_Y - (CLOUD_MAX_Y - CLOUD_MIN_Y) * c;
    // With the neighbour at 104, a roll of 104.3 becomes 105 and one of 103.8 becomes 103. The
    // push is not clamped, so y can end slightly outside the range.
    if (std::abs(y - below) < CLOUD_MIN_GAP_Y) y = y > below ? below + CLOUD_MIN_GAP_Y : below - CLOUD_MIN_GAP_Y;
    o.SetPosition({CameraX() + xOffset, y, (CLOUD_MIN_Z - CLOUD_MAX_Z) * c + CLOUD_MAX_Z});
    // The far, small clouds take on the horizon's haze.
    const float t = std::clamp(0.7f - 0.5f * a, 0.f, 1.f);
    cloud.SetColor({1.f + (m_horizonColor.r - 1.f) * t, 1.f + (m_horizonColor.g - 1.f) * t,
                    1.f + (m_horizonColor.b - 1.f) * t, 1.f + (m_horizonColor.a - 1.f) * t});
}

void Background::OnYardComplete() {
    for (const auto& item : m_streetEndItems)
        if (item) item->GetObject().SetActive(false);
}

void Background::OnStreetComplete(bool vanWillShow, float xPosCulDeSac) {
    // Rolled once for the whole street, so the plain items appear together or not at all;
    // billboards ignore it.
    const bool appear = Tarn::ExtensionsFloat::FractionChance(m_chanceToAppearStreetEndItems);
    for (const auto& item : m_streetEndItems) {
        if (!item) continue;
        Engine::Object& o = item->GetObject();
        const auto moveThere = [&o, xPosCulDeSac] {
            Engine::Vec3 p = o.Position();
            p.x = xPosCulDeSac;
            o.SetPosition(p);
        };
        if (item->IsCrossPromoBillboard()) {
            if (vanWillShow || !m_host || !item->ShouldShowCrossPromoBillboard(*m_host)) {
                o.SetActive(false);
                // Counts the streets that passed without the board; ChooseGameToPromote sets the
                // count back to 0.
                if (m_host)
                    m_host->SetStat(StatDefines::STREETS_SINCE_X_PROMO,
                                    m_host->GetStat(StatDefines::STREETS_SINCE_X_PROMO) + 1.f);
            } else {
                moveThere();
                o.SetActive(true);
            }
            continue;
        }
        moveThere();
        o.SetActive(appear);
    }
}

// The sun is not shifted here; DoSunrise gives it a fresh world x each time.
void Background::WorldShift(Engine::Vec3 shift) {
    for (const auto& panel : m_panels)
        if (panel) panel->Translate(shift, true);
    for (const auto& cloud : m_clouds)
        if (cloud) cloud->GetObject().Translate(shift, true);
    for (const auto& item : m_streetEndItems)
        if (item) item->GetObject().Translate(shift, true);
    for (const auto& element : m_worldShiftingItems)
        if (element) element->GetObject().Translate(shift, true);
}

void Background::DoSunrise() {
    if (m_sun) {
        Engine::Object& sun = *m_sun;
        Engine::Vec3 local = sun.LocalPosition();
        local.z = SUN_START_Z;
        sun.SetLocalPosition(local);
        // Read after the local z is set, so that writing the world position back keeps the new
        // depth. The sun is activated only once it is in place.
        Engine::Vec3 world = sun.Position();
        world.x = SUN_X;
        sun.SetPosition(world);
        sun.SetActive(true);
        Tweens()
            .MoveLocalAxis(sun, 2, SUN_RISEN_Z, SUNRISE_SECONDS)
            .Ease(Engine::Ease::OutElastic)
            .Overshoot(SUNRISE_OVERSHOOT)
            .Delay(SUNRISE_DELAY);
    }
    // Drift must stop while the tweens below own the clouds' x. It resumes after 2 seconds, one
    // second after those tweens end.
    m_updateClouds = false;
    const float sunX = m_sun ? m_sun->Position().x : SUN_X;
    for (const auto& cloud : m_clouds) {
        if (!cloud) continue;
        Engine::Object& o = cloud->GetObject();
        const float x = o.Position().x;
        // Parts the clouds around the sun: with it at 15, a cloud at 18 goes to 24 and one at 12
        // goes to 6.
        Tweens()
            .MoveAxis(o, 0, x + (x > sunX ? SUNRISE_CLOUD_PART : -SUNRISE_CLOUD_PART), SUNRISE_CLOUD_SECONDS)
            .Ease(Engine::Ease::InOutCubic);
    }
    Tweens().DelayedCall(*this, SUNRISE_CLOUD_PAUSE, [this] { m_updateClouds = true; });
}

void Background::HideSun() {
    if (m_sun) m_sun->SetActive(false);
}

CrossPromoBillboard* Background::GetCrossPromoBillboard() const {
    for (const auto& item : m_streetEndItems)
        if (item && item->IsCrossPromoBillboard() && item->crossPromoBillboard()) return item->crossPromoBillboard();
    return nullptr;
}

// Reads the item's own active flag, the one OnStreetComplete sets.
bool Background::ShowingCrossPromoBillboard() const {
    for (const auto& item : m_streetEndItems)
        if (item && item->IsCrossPromoBillboard() && item->GetObject().IsActiveSelf()) return true;
    return false;
}

} // namespace Game
