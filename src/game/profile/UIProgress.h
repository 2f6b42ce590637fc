#pragma once
/// The membership card: the player's rank number and name, a bar toward the next rank with the streets
/// still to go, and card colours that change with the rank. The profile book keeps one; after a street the
/// rank tally makes a fresh one, fills its bar and, on a rank-up, sweeps a shine across it and throws it off
/// the top of the screen. A bar never shows less than empty or more than full, whatever it is given.

#include "engine/base/Gradient.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "game/flow/ProgressInfo.h"
#include "game/ui/common/UIPanel.h"

#include <string>
#include <vector>

namespace Engine {
class ParticleSystem;
class RectTransform;
class UIImage;
class UIText;
} // namespace Engine

namespace Game {

class UIProgress : public UIPanel {
public:
    static constexpr const char* RANK_TERM = "GAME/RANK";
    static constexpr const char* RANK_NAME_PREFIX = "RANKS/";
    static constexpr const char* STREETS_TO_GO_TERM = "GAME/STREETS_TO_GO";
    static constexpr const char* RIGHT_NOW_TERM = "GAME/RIGHT_NOW";
    /// English reads better without the plural machinery for one street.
    static constexpr const char* ONE_STREET_ENGLISH = "1 Street";
    static constexpr int MAX_NAMED_RANK = 20;
    static constexpr float BAR_FILL_SECONDS = 1.f;
    static constexpr float TALLY_SETTLE_SECONDS = 0.5f;
    static constexpr float TALLY_FILLED_SECONDS = 1.25f;
    static constexpr float TALLY_READ_SECONDS = 1.f;
    static constexpr float LEVEL_UP_PAUSE_SECONDS = 0.5f;
    static constexpr float LEVEL_UP_SHINE_SECONDS = 1.5f;
    static constexpr float FLY_AWAY_Y = 700.f;
    static constexpr float FLY_AWAY_SECONDS = 0.5f;
    static constexpr float WHOOSH_DELAY = 0.15f;
    static constexpr float WHOOSH_VOLUME = 0.3f;
    static constexpr float FLOWN_SECONDS = 1.f;
    static constexpr float STREET_TEXT_VOLUME = 0.6f;
    static constexpr float SHINE_SECONDS = 1.f;
    static constexpr float SHINE_STRETCH_SECONDS = 0.5f;
    static constexpr float SHINE_STRETCH = 2.f;
    static constexpr float SHINE_SOUND_DELAY = 0.2f;
    static constexpr float SHINE_SOUND_VOLUME = 0.4f;
    static constexpr int TILT_MIN_DEGREES = 2;
    static constexpr int TILT_MAX_DEGREES = 4; // exclusive
    // Where each part of the card reads its colour along the rank's gradient.
    static constexpr float RANK_NUMBER_AT = 0.6f;
    static constexpr float RANK_NAME_AT = 0.3f;
    static constexpr float CARD_AT = 0.5f;
    static constexpr float BAR_AT = 0.6f;
    static constexpr float NEXT_PROMO_AT = 0.2f;
    static constexpr float OFFICIAL_AT = 0.7f;

    /// How much of the bar a progress fills: 0 to 1, with anything undefined (a street before the first
    /// rank has no target to measure by) as empty.
    static float BarFraction(float progressToNextRank);
    /// The line under the bar for `streetsRemaining`, in the language `languageCode`.
    static std::string StreetsToGoText(int streetsRemaining, const std::string& languageCode);
    /// The card gradient of a rank among `count` gradients; ranks past the last wrap round.
    static int ColorIndexForRank(int rank, int count);

    void Init() override;
    void SetInfo(const ProgressInfo& progress);
    void SetRank(int rank);
    void SetRankName(int rank);
    void SetProgressBar(float width);
    void SetProgressBarText(int streetsRemaining, bool animate);
    void SetColors(const Engine::Gradient& colors);
    void MoveProgBar(float to);
    void DoShine();
    Engine::Routine SequenceProgressTally(ProgressInfo oldProgress, ProgressInfo newProgress);
    Engine::Routine SequenceLevelUp(int newRank);

    float ProgressSize() const { return m_progsize; }
    float ProgressBarWidth() const;
    float CardTilt() const { return m_cardTilt; }
    const std::vector<Engine::Gradient>& CardColors() const { return m_cardColors; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void TiltCard();

    Engine::Ref<Engine::UIImage> m_card;
    Engine::Ref<Engine::UIText> m_rankNumber;
    Engine::Ref<Engine::UIText> m_rankName;
    Engine::Ref<Engine::UIImage> m_progressBar;
    Engine::Ref<Engine::UIText> m_officialText;
    Engine::Ref<Engine::UIText> m_nextPromoText;
    Engine::Ref<Engine::UIText> m_streetCount;
    Engine::Ref<Engine::RectTransform> m_progressBarRect;
    Engine::Ref<Engine::ParticleSystem> m_streetSparkles;
    Engine::Ref<Engine::ParticleSystem> m_shineParticles;
    Engine::Ref<Engine::ParticleSystem> m_progSparkle;
    Engine::Ref<Engine::RectTransform> m_shine;
    Engine::Ref<Engine::UIImage> m_shineImage;
    /// The card's colours by rank, first for rank 1 (and 0).
    std::vector<Engine::Gradient> m_cardColors;
    float m_initialShinePos = 0.f;
    float m_progsize = 0.f;
    float m_cardTilt = 0.f;
};

} // namespace Game
