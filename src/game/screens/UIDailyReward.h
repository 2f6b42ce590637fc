#pragma once
/// The panel that pays the daily reward: a vertical reel of coin prizes that spins and stops on a prize
/// chosen in advance from the player's own repeatable order, with the jackpot standing out, and the count
/// of days in a row. The post-lawn sequence runs it whenever the lawn earned a daily reward.

#include "engine/base/Gradient.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "features/ads/AdOfferTimingConfig.h"
#include "game/economy/DailyRewardInfo.h"
#include "game/screens/UIDailyRewardSlot.h"
#include "game/ui/common/UIPanel.h"

#include <optional>
#include <vector>

namespace Engine {
class ParticleSystem;
class UIText;
} // namespace Engine

namespace Game {

class UIButtonMowing;

class UIDailyReward : public UIPanel {
public:
    static constexpr float SLOT_HEIGHT = 70.f;
    static constexpr float SLOT_HALF_HEIGHT = 35.f;
    static constexpr const char* GEM_SPRITE = "<sprite=0>";
    static constexpr int MAX_PRIZES = 32;
    static constexpr int MAX_AMOUNT = 5000;
    static constexpr int SPIN_CELLS = 32;
    static constexpr float JACKPOT_FONT_SIZE = 70.f;
    static constexpr float SMALLEST_FONT_SIZE = 50.f;
    static constexpr float LARGEST_FONT_SIZE = 60.f;
    static constexpr const char* CONSECUTIVE_DAYS = "GAME/CONSECUTIVE_DAYS";
    static constexpr const char* NEW_STREAK = "GAME/NEW_STREAK";
    static constexpr const char* STAT_TOTAL_SPINS = "totalDailySpins";
    static constexpr const char* DOUBLE_PLACEMENT = "dailyDoubleRewarded";
    static constexpr const char* ADS_CONDITION = "readyForAdsRewarded";
    static constexpr int MAX_DOUBLED_PRIZE = 300;
    static constexpr const char* ADVERT_INCOMING = "GAME/ADVERT_INCOMING";
    static constexpr const char* ADVERT_SUCCESS = "GAME/ADVERT_SUCESSFULL";
    static constexpr const char* ADVERT_FAILED = "GAME/OFFER_ADVERT_FAILED";

    struct Looks {
        Engine::Color jackpotBacking;
        Engine::Gradient backing;
        DailyRewardTextLook basic;
        DailyRewardTextLook jackpot;
    };
    /// The prizes for these coin amounts, or none when the table cannot be used: fewer than 1 or more
    /// than 32 amounts, or any outside 0 to 5000.
    static std::optional<std::vector<DailyPrizeDefinition>> BuildPrizes(const std::vector<int32_t>& amounts,
                                                                        const Looks& looks);
    /// Whole turns of the reel for a spin over `prizes` prizes: 32 cells' worth, rounded half away from zero.
    static int TurnsFor(int prizes);

    /// The panel of the running interface, or null.
    static UIDailyReward* Get() { return s_current; }
    ~UIDailyReward() override;
    void Init() override;

    Engine::Routine DoDailyRewardSequence(DailyRewardInfo::DailyReward kind);
    bool SetupPrizes(DailyRewardInfo::DailyReward kind);
    void ShowConsecutiveDays(int days);
    const std::vector<DailyPrizeDefinition>& Prizes() const { return m_prizes; }
    /// The prize the last spin stopped on, or -1.
    int LastPrize() const { return m_lastPrize; }
    float HolderHeight() const;

    /// The doubling offer: the player's answer, then (on YES) the advert; `doubled` is set when it completed.
    Engine::Routine ShowRewardedOfferDouble(bool* doubled);
    // The steps of the reel, in their order.
    void ResetPanel();
    /// The prizes on the reel's cells, the first jackpot in view.
    void LayOutReel();
    /// The charge, the spin with its overshoot, and the settle on the won prize.
    Engine::Routine SequenceSpin(int won, int turns);
    /// The doubling offer, when an advert is due and ready and the prize is small enough.
    Engine::Routine SequenceOfferDouble(int prize, bool* doubled);
    void AnimateSucessIcon();
    void AnimateFailIcon();
    void HideDoubleAdPanel();
    /// The doubling buttons are wired by the offer itself while it waits for an answer.
    void OnTapAcceptDoubler() {}
    void OnTapDeclineDoubler() {}

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetHolderHeight(float y);
    void WrapCells();
    void HighlightPrize(int prize, int cell);
    void ShowResultIcon(Engine::Object* icon);

    std::vector<Engine::Ref<UIDailyRewardSlot>> m_rewards;
    Engine::Ref<Engine::Object> m_holder;
    Engine::Ref<Engine::ParticleSystem> m_rewardParticle;
    Engine::Ref<Engine::ParticleSystem> m_confetti;
    Engine::Ref<Engine::UIText> m_consecutiveDays;
    Engine::Ref<Engine::ParticleSystem> m_consecutiveParticle;
    Engine::Color m_jackpotBackingColor = Engine::Colors::WHITE;
    Engine::Gradient m_backingColors;
    DailyRewardTextLook m_basicRewardFont;
    DailyRewardTextLook m_jackpotRewardFont;
    Engine::Ref<UIPanel> m_doubleRewardPanel;
    Engine::Ref<Engine::Object> m_doubleRewardIndicator;
    Engine::Ref<Engine::Object> m_failIcon;
    Engine::Ref<Engine::Object> m_sucessIcon;
    Engine::Ref<Engine::Object> m_loadingIcon;
    Engine::Ref<Engine::UIText> m_adStatusText;
    Engine::Ref<UIButtonMowing> m_buttonAcceptDoubler;
    Engine::Ref<UIButtonMowing> m_buttonDeclineDoubler;
    Engine::Ref<Engine::UIText> m_coinDoubleAmountText;
    Engine::Ref<Engine::UIText> m_coinDoubleAmountTextNegative;

    std::vector<DailyPrizeDefinition> m_prizes;
    float m_slotHalfHeight = SLOT_HALF_HEIGHT;
    bool m_updateRewardPositions = false;
    int m_lastPrize = -1;
    Tarn::AdOfferTimingConfig::TimingSlot* m_doubleSlot = nullptr;
    static inline UIDailyReward* s_current = nullptr;
};

} // namespace Game
