/*
 * Runs a prize wheel whose result is fixed before it turns. Init fills pools of pegs and wedges,
 * InitSession lays out one set of prizes and picks the resting angle, and DoSpinSequence starts
 * the spin, waits for it to end and pays out. In between, OnUpdate drives Step, which moves the
 * wheel from FAST through SLOW to COMPLETE and then bends the flipper to match. Angles are in
 * degrees, m_currentRot falls as the wheel turns forward, and m_rotateSpeed is the turn per frame,
 * not per second.
 */
#include "game/screens/wheel/UISpinner.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/resources/Templates.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/core/GameSave.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/ui/Sound.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/flow/Game.h"
#include "game/screens/UI.h"
#include "game/screens/wheel/UISpinnerWedge.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
constexpr float WIN_WAIT = 1.f;

// Zero counts as positive, so a wheel at rest is treated as moving forward.
float Sign(float x) {
    return x >= 0.f ? 1.f : -1.f;
}
} // namespace

void UISpinner::Fields(Engine::FieldVisitor& v) {
    v.Field("m_spinSpeed", m_spinSpeed);
    v.Field("m_pegSpringForce", m_pegSpringForce);
    v.Field("m_pegWidth", m_pegWidth);
    v.Field("m_flipperWidth", m_flipperWidth);
    v.Field("m_flipperReturnSpeed", m_flipperReturnSpeed);
    v.Field("m_flipperRange", m_flipperRange);
    Engine::LinkRef(v, "m_rotator", m_rotator);
    Engine::LinkRef(v, "m_flipper", m_flipper);
    // m_peg and m_wedge are template names that Init instantiates, unlike the links around them.
    v.Field("m_peg", m_peg);
    v.Field("m_wedge", m_wedge);
    Engine::LinkRef(v, "m_pegHolder", m_pegHolder);
}

float UISpinner::Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330.
    float r = std::fmod(degrees, 360.f);
    return r < 0.f ? r + 360.f : r;
}

void UISpinner::Init() {
    // The pools are built once and reused by later sessions. If a template fails they stay short,
    // which InitSession checks against.
    if (!m_pegs.empty() || !m_wedges.empty()) return;
    Engine::Templates& templates = Engine::Templates::Shared();
    if (Engine::Object* holder = m_pegHolder.Get()) {
        for (int i = 0; i < MAX_PEGS; ++i) {
            Engine::Object* peg = templates.Instantiate(GetScene(), m_peg, holder);
            Engine::UIImage* image = peg ? peg->GetComponent<Engine::UIImage>() : nullptr;
            if (!image) {
                Tarn::Logging::LogError("UISpinner: no peg template " + m_peg);
                if (peg) peg->Destroy();
                break;
            }
            if (i == 0)
                if (const Engine::RectTransform* rect = Engine::RectTransform::Of(*peg))
                    m_pegPos = rect->AnchoredPosition().x;
            peg->SetActive(false);
            m_pegs.emplace_back(image);
        }
    }
    if (Engine::Object* rotator = m_rotator.Get()) {
        for (int i = 0; i < MAX_WEDGES; ++i) {
            Engine::Object* object = templates.Instantiate(GetScene(), m_wedge, rotator);
            UISpinnerWedge* wedge = object ? object->GetComponent<UISpinnerWedge>() : nullptr;
            if (!wedge) {
                Tarn::Logging::LogError("UISpinner: no wedge template " + m_wedge);
                if (object) object->Destroy();
                break;
            }
            object->SetActive(false);
            m_wedges.emplace_back(wedge);
        }
    }
}

// Lays out a wheel and aims it at winningIndex. The checks come before any peg or wedge is
// changed, so a refused set of prizes leaves the old layout in place, though the state, angle and
// speed have already been reset.
bool UISpinner::InitSession(const StreetCompletePrizes& basicPrizes, int winningIndex) {
    m_state = SpinnerState::IDLE;
    m_currentRot = 0.f;
    m_rotateSpeed = 0.f;
    const int count = static_cast<int>(basicPrizes.m_prizes.size());
    if (count < MIN_PRIZES || count > MAX_WEDGES || count > static_cast<int>(m_wedges.size())) {
        Tarn::Logging::LogError("UISpinner: a wheel takes 2 to 9 prizes, not " + std::to_string(count));
        return false;
    }
    std::vector<UISpinnerPrizeDefinition> prizes;
    int jackpots = 0;
    for (const UISpinnerPrize& prize : basicPrizes.m_prizes) {
        prizes.push_back(prize.GetSpinnerPrizeDefinition());
        if (prizes.back().isJackpot) ++jackpots;
    }
    const int others = count - jackpots;
    // Each jackpot adds one peg, and the table adds pegs according to the number of other wedges.
    int pegs = jackpots;
    if (others >= 1 && others <= static_cast<int>(PEGS_FOR_OTHERS.size()))
        pegs += PEGS_FOR_OTHERS[static_cast<size_t>(others - 1)];
    // Nine ordinary wedges have no peg count of their own and would leave the rim bare.
    if (pegs < 1 || pegs > static_cast<int>(m_pegs.size())) {
        Tarn::Logging::LogError("UISpinner: no peg ring fits these prizes (" + std::to_string(pegs) + " pegs)");
        return false;
    }
    if (winningIndex < 0 || winningIndex >= count) {
        Tarn::Logging::LogError("UISpinner: the winning wedge " + std::to_string(winningIndex) +
                                " is not on the wheel");
        return false;
    }

    for (auto& ref : m_wedges)
        if (UISpinnerWedge* wedge = ref.Get()) wedge->ReclaimItems();
    m_numWedges = count;
    // The order matters from here on: the pegs set m_pegGap, which the spans need; the wedges set
    // the starts that AimAt reads; and the spokes mix colours the wedges must already have.
    PlacePegs(pegs);
    // A jackpot wedge spans one gap between pegs; the other wedges share what is left.
    const float otherSpan = others > 0 ? (360.f - m_pegGap * static_cast<float>(jackpots)) / others : 0.f;
    PlaceWedges(prizes, otherSpan);
    const float winSpan = prizes[static_cast<size_t>(winningIndex)].isJackpot ? m_pegGap : otherSpan;
    AimAt(m_wedgeStarts[static_cast<size_t>(winningIndex)], winSpan);
    DressWedges(prizes);

    // Whole turns less half a gap put the flipper midway between two pegs. With 3 rotations and a
    // gap of 30 this is 1065, which wraps to 345 and lies 15 into its gap, so the offset in Step
    // is 0.
    m_currentRot = static_cast<float>(m_maxRotations) * 360.f - m_pegHalfGap;
    TurnWheel();
    if (Engine::Object* flipper = m_flipper.Get()) flipper->SetLocalEuler({0.f, 0.f, 0.f});
    m_flipperTouching = false;
    return true;
}

// The first `count` pegs stand evenly round the rim, each turned to face the hub.
void UISpinner::PlacePegs(int count) {
    m_numPegs = count;
    for (int b = 0; b < static_cast<int>(m_pegs.size()); ++b) {
        Engine::UIImage* peg = m_pegs[static_cast<size_t>(b)].Get();
        if (!peg) continue;
        Engine::Object& o = peg->GetObject();
        o.SetActive(b < m_numPegs);
        if (b >= m_numPegs) continue;
        const float angle = static_cast<float>(b) / static_cast<float>(m_numPegs) * 360.f;
        const float radians = glm::radians(angle);
        if (Engine::RectTransform* rect = Engine::RectTransform::Of(o))
            rect->SetAnchoredPosition({-std::sin(radians) * m_pegPos, std::cos(radians) * m_pegPos});
        o.SetLocalEuler({0.f, 0.f, angle});
        o.SetLocalScale(Engine::Vec3(1.f));
    }
    m_pegGap = 360.f / static_cast<float>(m_numPegs);
    m_pegHalfGap = m_pegGap * 0.5f;
    // How far the flipper can be from the middle of a gap before it touches a peg. A gap of 30
    // with widths of 4 and 6 leaves 15 - 5 = 10 degrees either way.
    m_halfWiggleRoom = m_pegHalfGap - (m_pegWidth + m_flipperWidth) * 0.5f;
}

void UISpinner::PlaceWedges(const std::vector<UISpinnerPrizeDefinition>& prizes, float otherSpan) {
    const int count = static_cast<int>(prizes.size());
    m_wedgeStarts.assign(static_cast<size_t>(count), 0.f);
    float start = 0.f;
    for (int i = 0; i < static_cast<int>(m_wedges.size()); ++i) {
        UISpinnerWedge* wedge = m_wedges[static_cast<size_t>(i)].Get();
        if (!wedge) continue;
        wedge->GetObject().SetActive(i < count);
        if (i >= count) continue;
        const UISpinnerPrizeDefinition& prize = prizes[static_cast<size_t>(i)];
        const float span = prize.isJackpot ? m_pegGap : otherSpan;
        // Each start is the sum of the spans before it, so spans of 75, 30 and 75 start at 0, 75
        // and 105. WedgeUnderFlipper relies on this rising order.
        m_wedgeStarts[static_cast<size_t>(i)] = start;
        wedge->GetObject().SetLocalEuler({0.f, 0.f, start});
        wedge->SetupWedge(prize, span);
        start += span;
    }
}

// Where in the winning wedge the wheel stops: now and then close to an edge, for a near miss.
void UISpinner::AimAt(float winStart, float winSpan) {
    Engine::Random& random = Engine::SharedRandom();
    const float r = random.Range(0.f, 1.f);
    float fraction;
    if (r < EDGE_CHANCE)
        fraction = random.Range(EDGE_NEAR, EDGE_FAR);
    else if (r > 1.f - EDGE_CHANCE)
        fraction = random.Range(1.f - EDGE_FAR, 1.f - EDGE_NEAR);
    else
        fraction = random.Range(EDGE_FAR, 1.f - EDGE_FAR);
    // The wheel must turn by the negative of the spot that should come under the flipper, hence
    // 360 minus it. A start of 60, a span of 30 and a fraction of 0.4 give the spot 72 and the
    // target 288.
    m_targetRot = 360.f - (winStart + winSpan * fraction);
    // The travel left after the target until a peg reaches the flipper, which happens at multiples
    // of the gap. For 288 and a gap of 30 it is 18, with the peg at 270.
    m_distanceFromTargetToNextPeg = std::fmod(m_targetRot, m_pegGap);
}

void UISpinner::DressWedges(const std::vector<UISpinnerPrizeDefinition>& prizes) {
    Engine::Object* rotator = m_rotator.Get();
    if (!rotator) return;
    if (UISpinnerWedge* first = Wedge(0)) first->SetupSpokeDraw(*rotator);
    for (int i = 0; i < static_cast<int>(prizes.size()); ++i)
        if (UISpinnerWedge* wedge = Wedge(i)) {
            wedge->SetSpokeColor(GetSpokeColor(i));
            if (prizes[static_cast<size_t>(i)].isJackpot) wedge->SetupIconDraw(*rotator);
        }
}

UISpinnerWedge* UISpinner::Wedge(int i) const {
    if (i < 0 || i >= static_cast<int>(m_wedges.size())) return nullptr;
    return m_wedges[static_cast<size_t>(i)].Get();
}

void UISpinner::UpgradePrize(int number, const UISpinnerPrizeDefinition& prize) {
    // Also keeps the modulo below from dividing by zero when no wheel has been laid out.
    if (number < 0 || number >= m_numWedges) return;
    if (UISpinnerWedge* wedge = Wedge(number)) wedge->UpgradeWedge(prize);
    // A wedge's colour shows in the spokes on both its sides. On a wheel of 6, changing wedge 5
    // recolours spokes 5 and 0.
    for (int i : {number, (number + 1) % m_numWedges})
        if (UISpinnerWedge* wedge = Wedge(i)) wedge->SetSpokeColor(GetSpokeColor(i));
}

Engine::Color UISpinner::GetSpokeColor(int i) const {
    if (m_numWedges < 1) return Engine::Colors::WHITE;
    const UISpinnerWedge* here = Wedge(((i % m_numWedges) + m_numWedges) % m_numWedges);
    // Adding the count before the second modulo handles negative indices: for i = 0 of 6, -1
    // becomes 5, the last wedge.
    const UISpinnerWedge* before = Wedge(((i - 1) % m_numWedges + m_numWedges) % m_numWedges);
    if (!here || !before) return Engine::Colors::WHITE;
    return Engine::LerpColor(here->GetColor(), before->GetColor(), 0.5f);
}

Engine::Vec2 UISpinner::GetWedgeIconPos(int number) const {
    const UISpinnerWedge* wedge = number >= 0 && number < m_numWedges ? Wedge(number) : nullptr;
    if (!wedge) {
        Tarn::Logging::LogError("Invalid wedge selection.");
        return {0.f, 0.f};
    }
    return wedge->GetIconPos();
}

float UISpinner::FlipperAngle() const {
    const Engine::Object* flipper = m_flipper.Get();
    if (!flipper) return 0.f;
    const float g = Wrap360(flipper->LocalEuler().z);
    // Turns 0 to 360 into a signed angle, so 350 reads as -10 and decays towards zero the short
    // way.
    return g >= 180.f ? g - 360.f : g;
}

int UISpinner::WedgeUnderFlipper() const {
    if (m_numWedges < 1) return -1;
    // The flipper stands at the wheel's angle 0; a turn of the wheel by rot brings the wheel's -rot under it.
    const float under = Wrap360(-m_currentRot);
    // Searched from the end because the last start not beyond the angle is the right one. With
    // starts 0, 30, 60 and 90 and a rotation of 288, the angle is 72 and the answer is wedge 2.
    for (int i = m_numWedges - 1; i >= 0; --i)
        if (under >= m_wedgeStarts[static_cast<size_t>(i)]) return i;
    return 0;
}

void UISpinner::TurnWheel() {
    // The pegs hang on a holder of their own, so both must turn together or they would part from
    // the wedges.
    for (Engine::Object* o : {m_rotator.Get(), m_pegHolder.Get()})
        if (o) o->SetLocalEuler({0.f, 0.f, m_currentRot});
}

// Needs a successful InitSession first, which supplies the target and the pegs that Step works
// with.
void UISpinner::StartSpin() {
    m_state = SpinnerState::FAST;
    m_rotateSpeed = m_spinSpeed;
}

void UISpinner::OnUpdate() {
    Step(GetScene().Time().DeltaTime());
}

// Advances the wheel by one frame. It finds where the flipper is between two pegs, chooses a speed
// for the current state, applies it, and passes the same offset to StepFlipper.
void UISpinner::Step(float dt) {
    // A paused or stalled frame would divide by its length below; it moves nothing anyway.
    if (dt <= 0.f || m_numPegs < 1) return;
    const Engine::Object* rotator = m_rotator.Get();
    const float rot = Wrap360(rotator ? rotator->LocalEuler().z : m_currentRot);
    // Zero in the middle of a gap. As the wheel moves forward this falls, so a negative value
    // means the next peg is approaching and a positive one that a peg has just passed.
    const float offset = std::fmod(rot, m_pegGap) - m_pegHalfGap;
    const float remaining = m_currentRot - m_targetRot;
    const bool pressed = std::abs(offset) > m_halfWiggleRoom;
    const float frames = 60.f * dt;

    float speed = m_rotateSpeed;
    switch (m_state) {
    case SpinnerState::FAST:
        // Speed falls in proportion to the distance left, and FAST_CRAWL keeps the wheel moving as
        // that shrinks. With 3 rotations and 777 degrees left, the share is 777 / 1080, about
        // 0.72.
        speed = (std::min(std::abs(remaining) / (static_cast<float>(m_maxRotations) * 360.f), 1.f) * FAST_RANGE +
                 FAST_CRAWL) *
                dt;
        m_rotateSpeed = speed;
        if (remaining < SLOW_AT) m_state = SpinnerState::SLOW;
        break;
    case SpinnerState::SLOW:
    case SpinnerState::COMPLETE: {
        if (pressed) {
            const float k = m_state == SpinnerState::SLOW && remaining < 0.f ? m_pegSpringForce * PAST_TARGET_SPRING
                                                                             : m_pegSpringForce;
            // A peg ahead gives a negative sign and slows the wheel or pushes it back; a peg just
            // passed gives a positive one and pushes it on. With 10 degrees of free play, an
            // offset of -13 pushes back with a strength of 3 times k.
            speed = m_rotateSpeed + dt * k * Sign(offset) * (std::abs(offset) - m_halfWiggleRoom);
        } else {
            // The exponent counts frames at 60 a second, so the damping over a given time is the
            // same at other frame rates.
            speed = m_rotateSpeed * std::pow(FREE_DAMPING, frames);
        }
        m_rotateSpeed = speed;
        if (m_state == SpinnerState::SLOW) {
            // Before the target the wheel may not stall or roll back, or it would come to rest
            // short of its prize.
            if (remaining > 0.f && speed < MIN_SLOW_SPEED) speed = m_rotateSpeed = MIN_SLOW_SPEED;
            // The peg after the target has been reached. The wheel is put back just inside the
            // gap: for a target of 288 and 18 to the peg, at 270 plus the margin.
            if (remaining < -m_distanceFromTargetToNextPeg) {
                speed = m_rotateSpeed = 0.f;
                m_state = SpinnerState::COMPLETE;
                m_currentRot = m_targetRot - m_distanceFromTargetToNextPeg + REST_MARGIN;
            } else if (speed < 0.f || (remaining < 0.f && speed < REST_SPEED)) {
                // Past its stop a wheel may also die away in the free play before the next peg; at rest it is done.
                m_state = SpinnerState::COMPLETE;
            }
        } else if (remaining < -m_distanceFromTargetToNextPeg) {
            speed = m_rotateSpeed = 0.f;
            m_currentRot = m_targetRot - m_distanceFromTargetToNextPeg + REST_MARGIN;
        } else if (remaining > m_pegGap - m_distanceFromTargetToNextPeg) {
            speed = m_rotateSpeed = 0.f;
            m_currentRot = m_targetRot + (m_pegGap - m_distanceFromTargetToNextPeg) - REST_MARGIN;
        }
        break;
    }
    case SpinnerState::IDLE:
        break;
    }

    m_currentRot -= speed;
    TurnWheel();
    StepFlipper(dt, offset);
}

void UISpinner::StepFlipper(float dt, float offset) {
    Engine::Object* flipper = m_flipper.Get();
    if (!flipper) return;
    const float g = FlipperAngle();
    // Degrees per second. The division is sound because Step, the caller, returns early unless dt
    // is above zero.
    const float v = m_rotateSpeed / dt;
    const bool pressed = std::abs(offset) > m_halfWiggleRoom;
    float angle;
    if (v > FLIPPER_RACING_SPEED && g < FLIPPER_HELD_BELOW) {
        // The faster the wheel, the smaller p and the further the flipper leans, from one range up
        // to two. A speed ratio of 0.5 gives p = 0.125 and a lean of 1.875 ranges.
        const float p = std::clamp(std::pow(1.f - (m_rotateSpeed - FLIPPER_SPEED_OFFSET) / m_spinSpeed, 3.f), 0.f, 1.f);
        angle = m_flipperRange * (2.f - p);
    } else if (v <= FLIPPER_RACING_SPEED && pressed &&
               (Sign(m_rotateSpeed) != Sign(offset) || m_state == SpinnerState::IDLE ||
                m_state == SpinnerState::COMPLETE)) {
        angle = std::clamp(std::atan(-Sign(offset) * (std::abs(offset) - m_halfWiggleRoom)) * m_flipperRange,
                           -FLIPPER_MAX_PUSH, FLIPPER_MAX_PUSH);
    } else {
        // Free of pegs, the flipper keeps a fixed share of its angle per sixtieth of a second,
        // whatever the frame rate.
        angle = g * std::pow(m_flipperReturnSpeed, 60.f * dt);
    }
    flipper->SetLocalEuler({0.f, 0.f, angle});

    // A knock on each peg the flipper meets, once the wheel is slow enough for them to be told apart.
    const bool touching = pressed && v <= FLIPPER_RACING_SPEED;
    // Sounds only on the frame where contact begins; m_flipperTouching holds it silent until the
    // flipper has come free again.
    if (touching && !m_flipperTouching && m_state != SpinnerState::IDLE) Tarn::Sound::Play(PEG_SOUND, PEG_SOUND_VOLUME);
    m_flipperTouching = touching;
}

// Pays from the list passed in, while the wheel stops where InitSession aimed it, so both must
// name the same winning wedge. The list is a copy, so it lasts through the waits.
Engine::Routine UISpinner::DoSpinSequence(StreetCompletePrizes upgradedPrizes) {
    StartSpin();
    // Step makes this change during the component's updates, so the wheel must keep being updated
    // for the sequence to go on.
    while (m_state != SpinnerState::COMPLETE)
        co_await Engine::NextFrame{};
    co_await Engine::WaitSeconds(WIN_WAIT);
    const int won = upgradedPrizes.m_winningIndex;
    if (won < 0 || won >= static_cast<int>(upgradedPrizes.m_prizes.size())) {
        Tarn::Logging::LogError("UISpinner: the winning wedge is not on the wheel");
        co_return;
    }
    if (UISpinnerWedge* wedge = Wedge(won)) wedge->WinWedge();
    Tarn::Sound::Play("reward0");
    const UISpinnerPrizeDefinition prize =
        upgradedPrizes.m_prizes[static_cast<size_t>(won)].GetSpinnerPrizeDefinition();
    if (prize.isJackpot) Tarn::Sound::Play("fanfare2");
    if (InventoryLawnMower* inventory = Game::Inventory()) inventory->EarnCash(prize.value);
    // The cash is earned and written out before the tally is shown, so the payout does not depend
    // on the animation finishing.
    if (Tarn::GameTarn* root = Tarn::GameTarn::InstanceTarn()) root->SaveGame(false);
    if (Tarn::GameSave* save = Tarn::GameTarn::Save()) save->ForceWrite();
    if (UI* ui = UI::Get()) co_await ui->SequenceShowAndTallyCash(true, false);
}

} // namespace Game
