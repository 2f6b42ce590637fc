/*
 * Runs the daily coin reel as one routine, from picking the prize to paying it. The winner is
 * fixed before the reel moves, and the spin is only steered to it. While the holder's height is
 * tweened, the per-frame update moves cells from one end of the reel to the other and gives them
 * new prizes, so a few cells stand in for an endless strip. The doubling offer comes between the
 * stop and the payout, and coins, acknowledgement and spin count are then saved together before
 * the closing effects.
 */
#include "game/screens/UIDailyReward.h"

#include "engine/base/Random.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "features/ads/AdProviderFeature.h"
#include "framework/core/Logging.h"
#include "framework/core/TimeManager.h"
#include "framework/toolkit/Ranges.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/flow/Game.h"
#include "game/flow/OnboardingManager.h"
#include "game/lawn/Level.h"
#include "game/screens/ScreenEconomy.h"
#include "game/screens/UI.h"
#include "game/ui/common/UIButtonMowing.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Game {

namespace {
constexpr float START_WAIT = 0.7f;
constexpr float MUSIC_FADE = 2.f;
constexpr float DIP = 20.f;
constexpr float DIP_SECONDS = 0.8f;
constexpr float SPIN_SECONDS = 4.5f;
constexpr float SPIN_EXTRA = 0.5f;
constexpr float OVERSHOOT_MIN = 7.f;
// Kept under half a slot (35), so even at the furthest overshoot the won cell is still the one
// nearest the middle.
constexpr float OVERSHOOT_MAX = 31.5f;
constexpr float OVERSHOOT_SCALE = 35.f;
constexpr float SETTLE_SECONDS = 0.8f;
// Shorter than the 0.8 second settle on purpose of the sequence: the highlight starts while the
// last 0.2 seconds of the settle still play.
constexpr float SETTLE_WAIT = 0.6f;
constexpr float HIGHLIGHT_SCALE = 1.2f;
constexpr float HIGHLIGHT_UP = 0.2f;
constexpr float HIGHLIGHT_DOWN = 1.f;
constexpr float PAID_WAIT = 0.3f;
constexpr float DAYS_WAIT = 1.1f;
constexpr float GLISS_VOLUME = 0.3f;
constexpr float ICON_DELAY = 0.5f;
constexpr float ICON_SECONDS = 0.3f;
constexpr float ICON_OVERSHOOT = 1.4f;
constexpr float PANEL_HIDE_DELAY = 2.f;
constexpr float INDICATOR_SECONDS = 1.f;
constexpr float DAYS_VOLUME = 0.6f;
} // namespace

UIDailyReward::~UIDailyReward() {
    // A newer panel may have registered itself since, and its pointer must survive the end of this
    // one.
    if (s_current == this) s_current = nullptr;
}

void UIDailyReward::Init() {
    UIPanel::Init();
    if (UIPanel* doubler = m_doubleRewardPanel.Get()) doubler->Init();
    s_current = this;
}

void UIDailyReward::OnCreate() {
    // Nothing in the root sets this panel up: it readies itself, hidden, as soon as it is built.
    Init();
}

void UIDailyReward::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    Engine::LinkRefs(v, "m_rewards", m_rewards);
    Engine::LinkRef(v, "m_holder", m_holder);
    Engine::LinkRef(v, "m_rewardParticle", m_rewardParticle);
    Engine::LinkRef(v, "m_confetti", m_confetti);
    Engine::LinkRef(v, "m_consecutiveDays", m_consecutiveDays);
    Engine::LinkRef(v, "m_consecutiveParticle", m_consecutiveParticle);
    v.Field("m_jackpotBackingColor", m_jackpotBackingColor);
    v.Field("m_backingColors", m_backingColors);
    v.Field("m_basicRewardFont", m_basicRewardFont);
    v.Field("m_jackpotRewardFont", m_jackpotRewardFont);
    Engine::LinkRef(v, "m_doubleRewardPanel", m_doubleRewardPanel);
    Engine::LinkRef(v, "m_doubleRewardIndicator", m_doubleRewardIndicator);
    Engine::LinkRef(v, "m_failIcon", m_failIcon);
    Engine::LinkRef(v, "m_sucessIcon", m_sucessIcon);
    Engine::LinkRef(v, "m_loadingIcon", m_loadingIcon);
    Engine::LinkRef(v, "m_adStatusText", m_adStatusText);
    Engine::LinkRef(v, "m_buttonAcceptDoubler", m_buttonAcceptDoubler);
    Engine::LinkRef(v, "m_buttonDeclineDoubler", m_buttonDeclineDoubler);
    Engine::LinkRef(v, "m_coinDoubleAmountText", m_coinDoubleAmountText);
    Engine::LinkRef(v, "m_coinDoubleAmountTextNegative", m_coinDoubleAmountTextNegative);
}

std::optional<std::vector<DailyPrizeDefinition>> UIDailyReward::BuildPrizes(const std::vector<int32_t>& amounts,
                                                                            const Looks& looks) {
    if (amounts.empty() || static_cast<int>(amounts.size()) > MAX_PRIZES) return std::nullopt;
    for (int32_t a : amounts)
        if (a < 0 || a > MAX_AMOUNT) return std::nullopt;
    const int jackpot = *std::max_element(amounts.begin(), amounts.end());
    const int smallest = *std::min_element(amounts.begin(), amounts.end());
    // The largest amount below the jackpot tops the colour and size scale, so one huge jackpot
    // doesn't squeeze the rest together. For 10, 30, 50 and 200 the span is 50 - 10 = 40, and 30
    // sits at 0.5 with font size 55.
    int largestOther = 0;
    for (int32_t a : amounts)
        if (a != jackpot) largestOther = std::max<int>(largestOther, a);
    const float span = static_cast<float>(largestOther - smallest);

    std::vector<DailyPrizeDefinition> prizes;
    for (size_t i = 0; i < amounts.size(); ++i) {
        DailyPrizeDefinition p;
        p.index = static_cast<int>(i);
        p.amount = amounts[i];
        p.amountText = std::string(GEM_SPRITE) + std::to_string(p.amount);
        // Each amount equal to the highest counts as a jackpot, so a table may hold several.
        p.isJackpot = p.amount == jackpot;
        if (p.isJackpot) {
            p.color = looks.jackpotBacking;
            p.textMaterial = looks.jackpot;
            p.fontSize = JACKPOT_FONT_SIZE;
        } else {
            // The span is 0 when the other prizes share one amount; they then take the low end of
            // the scale instead of dividing by zero.
            const float t = span > 0.f ? std::clamp((p.amount - smallest) / span, 0.f, 1.f) : 0.f;
            p.color = looks.backing.Evaluate(t);
            p.textMaterial = looks.basic;
            p.fontSize = SMALLEST_FONT_SIZE + (LARGEST_FONT_SIZE - SMALLEST_FONT_SIZE) * t;
        }
        prizes.push_back(std::move(p));
    }
    return prizes;
}

int UIDailyReward::TurnsFor(int prizes) {
    // Keeps the spin near 32 cells whatever the table's length: 10 prizes give 3.2, so 3 turns or
    // 30 cells, while 12 give 2.67, so 3 turns or 36 cells. Whole turns matter because they leave
    // the stopping prize unchanged.
    return prizes > 0 ? static_cast<int>(std::round(static_cast<double>(SPIN_CELLS) / prizes)) : 0;
}

bool UIDailyReward::SetupPrizes(DailyRewardInfo::DailyReward kind) {
    const InventoryLawnMower* inventory = Game::Inventory();
    if (!inventory) return false;
    // A completed week and a return after a long absence draw from the same table.
    const bool week = kind == DailyRewardInfo::DailyReward::WEEK_COMPLETE ||
                      kind == DailyRewardInfo::DailyReward::LONG_ABSENSE_REWARD;
    auto prizes = BuildPrizes(inventory->GetDailyRewards(week),
                              {m_jackpotBackingColor, m_backingColors, m_basicRewardFont, m_jackpotRewardFont});
    // A refused table leaves the previous prizes in place, so callers must check the result before
    // using them.
    if (!prizes) return false;
    m_prizes = std::move(*prizes);
    return true;
}

float UIDailyReward::HolderHeight() const {
    const Engine::Object* holder = m_holder.Get();
    const Engine::RectTransform* rect = holder ? Engine::RectTransform::Of(*holder) : nullptr;
    return rect ? rect->AnchoredPosition().y : 0.f;
}

void UIDailyReward::SetHolderHeight(float y) {
    Engine::Object* holder = m_holder.Get();
    if (Engine::RectTransform* rect = holder ? Engine::RectTransform::Of(*holder) : nullptr)
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void UIDailyReward::OnUpdate() {
    if (m_updateRewardPositions) WrapCells();
}

// Keeps the strip endless. A cell at height -70 * k shows prize k modulo the prize count, and each
// move must keep that true. Cell heights are relative to the holder, so a cell's place in view is
// its own height plus the holder's. Once that is more than half the reel's length from the middle,
// the cell jumps one whole reel length to the other end.
void UIDailyReward::WrapCells() {
    const int cells = static_cast<int>(m_rewards.size());
    const int prizes = static_cast<int>(m_prizes.size());
    if (cells == 0 || prizes == 0) return;
    const float holder = HolderHeight();
    const float reach = m_slotHalfHeight * cells;
    for (auto& ref : m_rewards) {
        UIDailyRewardSlot* cell = ref.Get();
        Engine::RectTransform* rect = cell ? cell->Rect() : nullptr;
        if (!rect) continue;
        Engine::Vec2 p = rect->AnchoredPosition();
        int shift = 0;
        if (p.y > reach - holder)
            shift = cells;
        else if (p.y < -holder - reach)
            shift = -cells;
        if (shift == 0) continue;
        // With 10 cells and 4 prizes, a holder at 420 puts the cell at height 0 above the reach of
        // 350. It drops to -700, which is place 10, and its prize goes from 0 to 10 % 4 = 2.
        rect->SetAnchoredPosition({p.x, p.y - SLOT_HEIGHT * shift});
        // The second remainder handles upward moves, as C++ keeps the sign: prize 1 moved by -10
        // among 4 prizes gives -9 % 4 = -1, then 3.
        const int next = ((cell->PrizeIndex() + shift) % prizes + prizes) % prizes;
        cell->SetPrize(m_prizes[static_cast<size_t>(next)]);
    }
}

void UIDailyReward::HighlightPrize(int prize, int cell) {
    for (size_t j = 0; j < m_rewards.size(); ++j) {
        UIDailyRewardSlot* slot = m_rewards[j].Get();
        // The landing cell is picked by position, and other cells showing the same prize pulse
        // along with it.
        if (!slot || (static_cast<int>(j) != cell && slot->PrizeIndex() != prize)) continue;
        Engine::UIText* text = slot->Text();
        if (!text) continue;
        Engine::Object& o = text->GetObject();
        Tweens().Scale(o, HIGHLIGHT_SCALE, HIGHLIGHT_UP).Ease(Engine::Ease::OutCubic);
        // Delayed by the length of the growth, so the two scale tweens run one after the other and
        // don't fight over the same object.
        Tweens().Scale(o, 1.f, HIGHLIGHT_DOWN).Ease(Engine::Ease::OutElastic).Delay(HIGHLIGHT_UP);
    }
}

void UIDailyReward::ShowConsecutiveDays(int days) {
    Engine::UIText* text = m_consecutiveDays.Get();
    if (!text) return;
    text->SetText(days > 1 ? Tarn::Localisation::LocaliseWithInsertions(CONSECUTIVE_DAYS, days)
                           : Tarn::Localisation::Localise(NEW_STREAK));
    text->GetObject().SetActive(true);
    if (Engine::ParticleSystem* particles = m_consecutiveParticle.Get()) {
        const Engine::RectTransform* rect = Engine::RectTransform::Of(text->GetObject());
        if (rect) particles->SetShapeWidth(rect->Size().x * 2.f);
        // ResetPanel switches this object off, so it has to be active again before it plays.
        particles->GetObject().SetActive(true);
        particles->Play();
    }
    Tarn::Sound::Play("reward2", DAYS_VOLUME);
}

// Each step relies on the one before: the prizes must exist before the reel is laid out, the reel
// must be laid out before it spins, and the doubling answer must be in before anything is paid.
// Missing services are tolerated; without the offer manager, for instance, the reel still spins
// but no coins are added.
Engine::Routine UIDailyReward::DoDailyRewardSequence(DailyRewardInfo::DailyReward kind) {
    ResetPanel();

    OfferManager* offers = ScreenEconomy::Offers();
    Game* game = Game::Instance();
    DailyRewardInfo* daily = offers && offers->IsInited() ? &offers->DailyRewards() : nullptr;
    const int days = daily ? daily->GetConsequtiveDays() : 0;
    if (Engine::UIText* text = m_consecutiveDays.Get()) {
        text->GetObject().SetActive(days > 1);
        // Starts on the previous count, so a fourth day shows 3 during the spin and
        // ShowConsecutiveDays raises it to 4 after the payout.
        if (days > 1) text->SetText(Tarn::Localisation::LocaliseWithInsertions(CONSECUTIVE_DAYS, days - 1));
    }

    // Leaves before the panel is shown and before anything is paid, acknowledged or counted.
    if (!SetupPrizes(kind)) {
        Tarn::Logging::LogError("Bad daily prizes!");
        co_return;
    }
    const int n = static_cast<int>(m_prizes.size());
    const int spins = game ? static_cast<int>(game->GetStat(STAT_TOTAL_SPINS)) : 0;
    const int seed = game ? game->GetPlayerData().PlayerSeed() : 0;
    // The pick depends on the stored spin count and the player's seed, and that count rises only
    // at payout. A sequence cut short before then therefore lands on the same prize next time,
    // given the same table.
    const int won = Tarn::ProcGen::RandomUtils::DeterministicSequenceGetIndex(spins, n, seed, true);

    LayOutReel();
    co_await Engine::WaitSeconds(ShowPanel());

    const int turns = TurnsFor(n);
    co_await SequenceSpin(won, turns);

    // Cells stop changing prizes from here, so the highlighted ones keep what they show while the
    // settle tween finishes.
    m_updateRewardPositions = false;
    const int cells = static_cast<int>(m_rewards.size());
    // A cell only ever moves by whole reel lengths, so the remainder finds the one at the stopping
    // place: prize 2 after 3 turns of 10 is place 32, which on 12 cells is cell 8.
    if (cells > 0) HighlightPrize(won, (won + turns * n) % cells);
    m_lastPrize = won;

    int prize = m_prizes[static_cast<size_t>(won)].amount;
    bool doubled = false;
    co_await SequenceOfferDouble(prize, &doubled);
    if (doubled) {
        // Only this local amount doubles; the prize list keeps the original value.
        prize *= 2;
        if (Engine::Object* indicator = m_doubleRewardIndicator.Get()) {
            indicator->SetActive(true);
            indicator->SetLocalScale(Engine::Vec3(0.f));
            Tweens().Scale(*indicator, 1.f, INDICATOR_SECONDS).Ease(Engine::Ease::InOutBounce);
        }
    }
    if (Engine::ParticleSystem* confetti = m_confetti.Get()) confetti->Play();
    // No wait separates the payout, the acknowledgement, the spin count and the save. Putting one
    // in between would let an interruption store some of them without the others, or pay the same
    // reward again.
    if (offers) offers->Inventory().CoinsWon(prize);
    if (daily) daily->AckReward();
    if (game) {
        game->SetStat(STAT_TOTAL_SPINS, static_cast<float>(spins + 1));
        if (offers) offers->Save();
        game->SaveGame(true);
    }
    Tarn::Sound::Play("reward0");
    Tarn::Sound::Play("glockGlissUp", GLISS_VOLUME);
    if (m_prizes[static_cast<size_t>(won)].isJackpot) Tarn::Sound::Play("fanfare2");
    if (Engine::ParticleSystem* particles = m_rewardParticle.Get()) particles->Play();
    if (game)
        if (Level* level = game->GetLevel()) level->OnFirstYardRewardReceived();
    co_await Engine::WaitSeconds(PAID_WAIT);

    // The tally is only display by now: the coins are already added.
    if (UI* ui = UI::Get()) co_await ui->SequenceShowAndTallyCash(false, false);
    ShowConsecutiveDays(days);
    co_await Engine::WaitSeconds(DAYS_WAIT);
    co_await Engine::WaitSeconds(HidePanel());
}

// The panel is reused between rewards, so whatever the last run left visible is cleared before it
// shows again.
void UIDailyReward::ResetPanel() {
    for (Engine::Object* o : {m_doubleRewardIndicator.Get(), m_failIcon.Get(), m_sucessIcon.Get(), m_loadingIcon.Get()})
        if (o) o->SetActive(false);
    if (UIPanel* doubler = m_doubleRewardPanel.Get()) doubler->SetDisabled();
    if (Engine::UIText* status = m_adStatusText.Get()) status->GetObject().SetActive(false);
    if (Engine::ParticleSystem* particles = m_consecutiveParticle.Get()) particles->GetObject().SetActive(false);
    m_updateRewardPositions = false;
    m_slotHalfHeight = SLOT_HALF_HEIGHT;
    m_lastPrize = -1;
}

// Sets up the rule WrapCells maintains: cell j at -70 * j with prize j modulo the count. Raising
// the holder by 70 per place brings the first jackpot to the middle: for index 3, 210 - 210 = 0.
// Needs at least one prize, since the count is a divisor.
void UIDailyReward::LayOutReel() {
    const size_t n = m_prizes.size();
    int firstJackpot = 0;
    for (const DailyPrizeDefinition& p : m_prizes)
        if (p.isJackpot) {
            firstJackpot = p.index;
            break;
        }
    SetHolderHeight(SLOT_HEIGHT * firstJackpot);
    for (size_t j = 0; j < m_rewards.size(); ++j)
        if (UIDailyRewardSlot* cell = m_rewards[j].Get()) {
            cell->SetPrize(m_prizes[j % n]);
            if (Engine::RectTransform* rect = cell->Rect())
                rect->SetAnchoredPosition({rect->AnchoredPosition().x, -SLOT_HEIGHT * static_cast<float>(j)});
        }
    m_updateRewardPositions = true;
}

Engine::Routine UIDailyReward::SequenceSpin(int won, int turns) {
    const int n = static_cast<int>(m_prizes.size());
    co_await Engine::WaitSeconds(START_WAIT);
    if (Tarn::Sound::IsMusicPlaying()) Tarn::Sound::PauseMusic(MUSIC_FADE);
    Tarn::Sound::Play("dailyCharge");
    const float start = HolderHeight();
    Tweens()
        .Value(*this, start, start - DIP, DIP_SECONDS, [this](float y) { SetHolderHeight(y); })
        .Ease(Engine::Ease::OutQuart);
    // The dip must finish before the spin begins, as both tweens write the holder's height.
    co_await Engine::WaitSeconds(DIP_SECONDS);

    Engine::Voice drumroll = Tarn::Sound::PlayAndRemember("dailyDrumroll");
    Tarn::Sound::Play("dailySpin");
    Engine::Random& random = Engine::SharedRandom();
    const float spinTime = SPIN_SECONDS + random.Range(0.f, SPIN_EXTRA);
    // Measured from height 0, not from where the reel now stands. Prize 2 with 3 turns of 10 gives
    // 140 + 2100 = 2240, place 32, which shows prize 2 again.
    const float target = SLOT_HEIGHT * won + SLOT_HEIGHT * turns * n;
    float overshoot = random.Range(OVERSHOOT_MIN, OVERSHOOT_MAX);
    // About half the spins stop short of the prize and half run past it, so the settle may pull
    // either way.
    if (random.Range(0.f, 1.f) < 0.5f) overshoot = -overshoot;
    Engine::TweenHandle spin =
        Tweens()
            .Value(*this, HolderHeight(), target + overshoot, spinTime, [this](float y) { SetHolderHeight(y); })
            .Ease(Engine::Ease::OutQuint);
    // The settle cuts in before the slow end of the spin. An overshoot of 7 cuts 0.9 seconds and
    // one of 31.5 cuts 0.55, so a wider miss gets more time to show.
    const float early = 1.f - 0.5f * std::min(std::abs(overshoot) / OVERSHOOT_SCALE, 1.f);
    co_await Engine::WaitSeconds(spinTime - early);

    drumroll.Stop();
    Tarn::Sound::Play("dailyDrumHit");
    // The old tween would otherwise keep writing the height against the settle, which starts from
    // wherever the reel is now.
    spin.Cancel();
    Tweens()
        .Value(*this, HolderHeight(), target, SETTLE_SECONDS, [this](float y) { SetHolderHeight(y); })
        .Ease(Engine::Ease::OutElastic);
    co_await Engine::WaitSeconds(SETTLE_WAIT);
}

// Leaves the caller's flag untouched when there is no offer, so it must start out false. The prize
// limit applies to the amount before doubling.
Engine::Routine UIDailyReward::SequenceOfferDouble(int prize, bool* doubled) {
    Tarn::AdProviderFeature* ads = Game::GetFeature<Tarn::AdProviderFeature>();
    const OnboardingManager* onboarding = Game::Onboarding();
    if (ads && prize <= MAX_DOUBLED_PRIZE && onboarding && onboarding->IsConditionMet(ADS_CONDITION)) {
        Tarn::AdOfferTimingConfig::TimingSlot* slot = ads->GetNextAdOffer(DOUBLE_PLACEMENT);
        Tarn::TimeManager* time = Game::TimeManager();
        if (slot && time && slot->IsDue(time->NowAntiTamper()) && ads->IsReadyToShow(slot->AdType())) {
            if (Engine::UIText* text = m_coinDoubleAmountText.Get())
                text->SetText(std::string(GEM_SPRITE) + std::to_string(prize));
            if (Engine::UIText* text = m_coinDoubleAmountTextNegative.Get())
                text->SetText(std::string(GEM_SPRITE) + std::to_string(prize * 2));
            slot->OnOfferShown();
            // Shared with ShowRewardedOfferDouble for the length of the offer, and cleared once
            // the advert is gone.
            m_doubleSlot = slot;
            co_await ShowRewardedOfferDouble(doubled);
            // The result can arrive while the advert is still up; waiting here keeps the payout
            // from playing behind it.
            while (ads->IsShowingAd(Tarn::AdOfferTypes::REWARDED))
                co_await Engine::NextFrame{};
            m_doubleSlot = nullptr;
        }
    }
}

Engine::Routine UIDailyReward::ShowRewardedOfferDouble(bool* doubled) {
    UIPanel* panel = m_doubleRewardPanel.Get();
    UIButtonMowing* accept = m_buttonAcceptDoubler.Get();
    UIButtonMowing* decline = m_buttonDeclineDoubler.Get();
    if (!panel || !accept || !decline) co_return;
    panel->ShowPanel();
    accept->GetObject().SetActive(true);
    decline->GetObject().SetActive(true);
    std::optional<bool> answer;
    // The handlers write to a local of this routine, so both must be removed before it returns.
    accept->OnClicked().Subscribe(*this, [&answer] { answer = true; });
    decline->OnClicked().Subscribe(*this, [&answer] { answer = false; });
    while (!answer)
        co_await Engine::NextFrame{};
    accept->OnClicked().Unsubscribe(*this);
    decline->OnClicked().Unsubscribe(*this);
    if (!*answer) {
        HideDoubleAdPanel();
        co_return;
    }

    Tarn::AdProviderFeature* ads = Game::GetFeature<Tarn::AdProviderFeature>();
    if (!ads) {
        HideDoubleAdPanel();
        co_return;
    }
    // The pause and the mute are lifted only in the advert's callback.
    if (Game* game = Game::Instance()) game->SetGamePaused(true);
    Tarn::Sound::MuteAll(true);
    if (m_doubleSlot) {
        m_doubleSlot->OnOfferShown();
        m_doubleSlot->ListenForComplete();
    }
    accept->GetObject().SetActive(false);
    decline->GetObject().SetActive(false);
    if (Engine::UIText* status = m_adStatusText.Get()) {
        status->SetText(Tarn::Localisation::Localise(ADVERT_INCOMING));
        status->GetObject().SetActive(true);
    }
    if (Engine::Object* loading = m_loadingIcon.Get()) loading->SetActive(true);
    // The advert answers in a later frame; the answer is kept apart from this routine, which may be gone by then.
    auto result = std::make_shared<std::optional<bool>>();
    Engine::Ref<UIDailyReward> self(this);
    ads->ShowAd(Tarn::AdOfferTypes::REWARDED, [self, result](const Tarn::AdOfferArgs& args) {
        const bool completed = args.showResult == Tarn::AdShowResult::AD_COMPLETED;
        *result = completed;
        Tarn::Sound::MuteAll(false);
        if (Game* game = Game::Instance()) game->SetGamePaused(false);
        UIDailyReward* reel = self.Get();
        // Sound and the pause belong to the whole game, so they are restored before this check,
        // even if the panel no longer exists.
        if (!reel) return;
        if (Engine::Object* loading = reel->m_loadingIcon.Get()) loading->SetActive(false);
        if (Engine::UIText* status = reel->m_adStatusText.Get())
            status->SetText(Tarn::Localisation::Localise(completed ? ADVERT_SUCCESS : ADVERT_FAILED));
        if (completed)
            reel->AnimateSucessIcon();
        else
            reel->AnimateFailIcon();
    });
    while (!result->has_value())
        co_await Engine::NextFrame{};
    *doubled = **result;
}

// Closes the offer 2.5 seconds after the result, with or without an icon. The main routine doesn't
// wait for this, so the payout can begin while the offer is still on screen.
void UIDailyReward::ShowResultIcon(Engine::Object* icon) {
    if (icon) {
        // Ends a pop left from an earlier offer before the scale goes back to zero.
        Tweens().Cancel(*icon);
        icon->SetLocalScale(Engine::Vec3(0.f));
        icon->SetActive(true);
        Tweens()
            .Scale(*icon, 1.f, ICON_SECONDS)
            .Ease(Engine::Ease::OutBack)
            .Overshoot(ICON_OVERSHOOT)
            .Delay(ICON_DELAY)
            .Unscaled();
    }
    Tweens().DelayedCall(*this, ICON_DELAY + PANEL_HIDE_DELAY, [this] { HideDoubleAdPanel(); }).Unscaled();
}

void UIDailyReward::AnimateSucessIcon() {
    ShowResultIcon(m_sucessIcon.Get());
}

void UIDailyReward::AnimateFailIcon() {
    ShowResultIcon(m_failIcon.Get());
}

void UIDailyReward::HideDoubleAdPanel() {
    if (UIPanel* panel = m_doubleRewardPanel.Get()) panel->HidePanel();
}

} // namespace Game
