/*
 * Shows the player's rank, the streets left and a progress bar on a membership card, and plays the
 * tally that moves them on. Init measures the full bar width and the shine's starting place, which
 * the later methods rely on. SetInfo puts a state on the card at once, while SequenceProgressTally
 * starts from the old state and animates towards the new one, passing to SequenceLevelUp when the
 * rank differs. The sequences wait for the seconds that ShowPanel and HidePanel return, so their
 * steps follow one another.
 */
#include "game/profile/UIProgress.h"

#include "engine/base/Easing.h"
#include "engine/base/Random.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/Sound.h"
#include "framework/ui/StringTable.h"

#include <algorithm>
#include <cmath>

namespace Game {

using Tarn::StringTable;

namespace {
constexpr const char* PROGRESS_UP_SOUND = "progressUp";
constexpr const char* STREET_TEXT_SOUND = "reward2";
constexpr const char* WHOOSH_SOUND = "whoosh";
constexpr const char* SHINE_SOUND = "glockGlissUp";
constexpr const char* ENGLISH = "en";

void Colour(Engine::Graphic* graphic, const Engine::Gradient& colors, float at) {
    if (graphic) graphic->SetColor(colors.Evaluate(at));
}
} // namespace

void UIProgress::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    Engine::LinkRef(v, "m_card", m_card);
    Engine::LinkRef(v, "m_rankNumber", m_rankNumber);
    Engine::LinkRef(v, "m_rankName", m_rankName);
    Engine::LinkRef(v, "m_progressBar", m_progressBar);
    Engine::LinkRef(v, "m_officialText", m_officialText);
    Engine::LinkRef(v, "m_nextPromoText", m_nextPromoText);
    Engine::LinkRef(v, "m_streetCount", m_streetCount);
    Engine::LinkRef(v, "m_progressBarRect", m_progressBarRect);
    Engine::LinkRef(v, "m_streetSparkles", m_streetSparkles);
    Engine::LinkRef(v, "m_shineParticles", m_shineParticles);
    Engine::LinkRef(v, "m_progSparkle", m_progSparkle);
    Engine::LinkRef(v, "m_shine", m_shine);
    Engine::LinkRef(v, "m_shineImage", m_shineImage);
    v.Field("m_cardColors", m_cardColors);
}

// NaN needs its own test because std::clamp would hand it back unchanged, and it would end up as
// the bar's width.
float UIProgress::BarFraction(float progressToNextRank) {
    if (std::isnan(progressToNextRank)) return 0.f;
    return std::clamp(progressToNextRank, 0.f, 1.f);
}

// One street left has its own English wording; other languages use the counted term for 1 as well.
// Zero means the promotion is due now.
std::string UIProgress::StreetsToGoText(int streetsRemaining, const std::string& languageCode) {
    if (streetsRemaining == 1 && languageCode == ENGLISH) return ONE_STREET_ENGLISH;
    if (streetsRemaining != 0) return StringTable::LocaliseWithInsertions(STREETS_TO_GO_TERM, streetsRemaining);
    return StringTable::Localise(RIGHT_NOW_TERM);
}

// Ranks start at 1 and the colours repeat: with 5 gradients, rank 1 gives 0, rank 5 gives 4 and
// rank 6 gives 0 again. Ranks below 1 use the first, and -1 tells SetInfo there are no colours.
int UIProgress::ColorIndexForRank(int rank, int count) {
    if (count <= 0) return -1;
    return std::max(rank - 1, 0) % count;
}

void UIProgress::Init() {
    UIPanel::Init();
    // The width must be read before SetProgressBar first changes it. Running Init again after
    // SetInfo would take the partly filled width for the full one.
    if (Engine::RectTransform* bar = m_progressBarRect.Get()) m_progsize = bar->Size().x;
    if (Engine::RectTransform* shine = m_shine.Get()) m_initialShinePos = shine->GetObject().LocalPosition().x;
    if (Engine::UIImage* image = m_shineImage.Get()) image->SetEnabled(false);
}

float UIProgress::ProgressBarWidth() const {
    Engine::RectTransform* bar = m_progressBarRect.Get();
    return bar ? bar->Size().x : 0.f;
}

void UIProgress::SetInfo(const ProgressInfo& progress) {
    SetRank(progress.rank);
    SetProgressBarText(progress.streetsRemaining, false);
    SetProgressBar(BarFraction(progress.progressToNextRank) * m_progsize);
    // The name stops at MAX_NAMED_RANK, while the number set above goes on showing the true rank.
    SetRankName(std::min(progress.rank, MAX_NAMED_RANK));
    const int index = ColorIndexForRank(progress.rank, static_cast<int>(m_cardColors.size()));
    if (index >= 0) SetColors(m_cardColors[static_cast<size_t>(index)]);
    TiltCard();
}

// Draws the angle first and then its side with even odds, so the card leans left as often as
// right. Each SetInfo tilts it afresh.
void UIProgress::TiltCard() {
    Engine::Random& random = Engine::SharedRandom();
    float degrees = static_cast<float>(random.Range(TILT_MIN_DEGREES, TILT_MAX_DEGREES));
    if (random.Value() < 0.5f) degrees = -degrees;
    m_cardTilt = degrees;
    if (Engine::UIImage* card = m_card.Get()) card->GetObject().SetLocalEuler({0.f, 0.f, degrees});
}

void UIProgress::SetRank(int rank) {
    if (Engine::UIText* text = m_rankNumber.Get()) text->SetText(StringTable::LocaliseWithInsertions(RANK_TERM, rank));
}

void UIProgress::SetRankName(int rank) {
    if (Engine::UIText* text = m_rankName.Get())
        text->SetText(StringTable::Localise(std::string(RANK_NAME_PREFIX) + std::to_string(rank)));
}

void UIProgress::SetProgressBar(float width) {
    if (Engine::RectTransform* bar = m_progressBarRect.Get())
        bar->SetSizeWithCurrentAnchors(Engine::RectTransform::HORIZONTAL, std::max(width, 0.f));
}

void UIProgress::SetProgressBarText(int streetsRemaining, bool animate) {
    Engine::UIText* text = m_streetCount.Get();
    if (!text) return;
    text->SetText(StreetsToGoText(streetsRemaining, StringTable::GetLanguageCode()));
    if (!animate) return;
    Tarn::Sound::Play(STREET_TEXT_SOUND, STREET_TEXT_VOLUME);
    // The mesh has to be rebuilt first, or the width measured for the sparkles would be that of
    // the old text.
    text->ForceMeshUpdate();
    if (Engine::ParticleSystem* sparkles = m_streetSparkles.Get()) {
        sparkles->SetShapeWidth(text->MeasuredWidth());
        sparkles->Play();
    }
}

// One gradient colours the whole card: each part samples it at its own fixed point, so a rank
// needs only a single gradient.
void UIProgress::SetColors(const Engine::Gradient& colors) {
    Colour(m_rankNumber.Get(), colors, RANK_NUMBER_AT);
    Colour(m_rankName.Get(), colors, RANK_NAME_AT);
    Colour(m_card.Get(), colors, CARD_AT);
    Colour(m_progressBar.Get(), colors, BAR_AT);
    Colour(m_nextPromoText.Get(), colors, NEXT_PROMO_AT);
    Colour(m_officialText.Get(), colors, OFFICIAL_AT);
}

// Fills from the width the bar has now to a share of the full width: with a full width of 200, a
// target of 0.75 ends at 150. The sparkles stop when the fill ends.
void UIProgress::MoveProgBar(float to) {
    Tarn::Sound::Play(PROGRESS_UP_SOUND);
    Engine::Ref<UIProgress> self(this);
    Tweens()
        .Value(*this, ProgressBarWidth(), m_progsize * BarFraction(to), BAR_FILL_SECONDS,
               [self](float width) {
                   if (self) self->SetProgressBar(width);
               })
        .Ease(Engine::Ease::Linear);
    Engine::ParticleSystem* sparkle = m_progSparkle.Get();
    if (!sparkle) return;
    sparkle->Play();
    Engine::Ref<Engine::ParticleSystem> ref(sparkle);
    Tweens().DelayedCall(*this, BAR_FILL_SECONDS, [ref] {
        if (ref) ref->Stop();
    });
}

void UIProgress::DoShine() {
    Engine::RectTransform* shine = m_shine.Get();
    if (!shine) return;
    Engine::Object& object = shine->GetObject();
    if (Engine::UIImage* image = m_shineImage.Get()) image->SetEnabled(true);
    Engine::Vec3 pos = object.LocalPosition();
    // Goes back to the place Init recorded, since the last sweep left the shine at the far end.
    pos.x = m_initialShinePos;
    object.SetLocalPosition(pos);
    Engine::Ref<Engine::UIImage> image(m_shineImage.Get());
    Tweens()
        .MoveLocalAxis(object, 0, -m_initialShinePos, SHINE_SECONDS)
        .Ease(Engine::Ease::InOutCubic)
        .OnComplete([image] {
            if (image) image->SetEnabled(false);
        });
    const Engine::Vec3 scale = object.LocalScale();
    Tweens()
        .Scale(object, Engine::Vec3(SHINE_STRETCH, scale.y, scale.z), SHINE_STRETCH_SECONDS)
        .From(Engine::Vec3(1.f, scale.y, scale.z))
        .Ease(Engine::Ease::OutCubic)
        .PingPong(1);
    Tarn::Sound::Play(SHINE_SOUND, SHINE_SOUND_VOLUME, {}, SHINE_SOUND_DELAY);
    if (Engine::ParticleSystem* particles = m_shineParticles.Get()) particles->Play();
}

// Both states are taken by value because the routine outlives the call that starts it; references
// could dangle after the first wait.
Engine::Routine UIProgress::SequenceProgressTally(ProgressInfo oldProgress, ProgressInfo newProgress) {
    SetInfo(oldProgress);
    co_await Engine::WaitSeconds(ShowPanel(true));
    co_await Engine::WaitSeconds(TALLY_SETTLE_SECONDS);
    // Within the same rank the bar fills first, and the street count changes only after that wait.
    // A differing rank skips this block.
    if (newProgress.rank == oldProgress.rank) {
        MoveProgBar(newProgress.progressToNextRank);
        co_await Engine::WaitSeconds(TALLY_FILLED_SECONDS);
        SetProgressBarText(newProgress.streetsRemaining, true);
        co_await Engine::WaitSeconds(TALLY_READ_SECONDS);
        co_await Engine::WaitSeconds(HidePanel(true));
        co_return;
    }
    co_await SequenceLevelUp(newProgress.rank);
}

// The rank passed in is not used: the card fills up, announces the promotion and flies off still
// showing the old rank.
Engine::Routine UIProgress::SequenceLevelUp(int) {
    MoveProgBar(1.f);
    co_await Engine::WaitSeconds(TALLY_FILLED_SECONDS);
    // Zero streets selects the "right now" text in StreetsToGoText.
    SetProgressBarText(0, true);
    co_await Engine::WaitSeconds(LEVEL_UP_PAUSE_SECONDS);
    DoShine();
    co_await Engine::WaitSeconds(LEVEL_UP_SHINE_SECONDS);
    // Without a linked card image the whole panel object flies away instead.
    Engine::Object& card = m_card ? m_card->GetObject() : GetObject();
    Tweens().MoveLocalAxis(card, 1, FLY_AWAY_Y, FLY_AWAY_SECONDS).Ease(Engine::Ease::InBack);
    Tarn::Sound::Play(WHOOSH_SOUND, WHOOSH_VOLUME, 1.f, WHOOSH_DELAY);
    co_await Engine::WaitSeconds(FLOWN_SECONDS);
    co_await Engine::WaitSeconds(HidePanel(true));
}

} // namespace Game
