#pragma once
/// The rate-us prompt's memory: whether the player rated the game, declined, or asked to be reminded,
/// and at which value of a tracked statistic the next reminder is due. Every answer is saved at once;
/// accepting is saved before the review opens, so a review that fails to open still counts as rated.

#include "features/rating/AppRatingSettings.h"
#include "framework/core/GameFeature.h"
#include "framework/core/RatingData.h"
#include "framework/core/StateSaveContainer.h"

#include <memory>

namespace Tarn {

class AppRatingFeature : public GameFeature {
public:
    using FeatureSlot = AppRatingFeature;

    static constexpr float DEFAULT_PROMPT_INTERVAL = 25.f;

    using GameFeature::GameFeature;

    bool LoadSettings() override;
    void Init() override;

    bool IsTimeForRatingReminder(float trackedStatValue) const;
    void SetRateUsReminder(float currentStatValue);
    void DeclineRating();
    /// Saves RATED, then opens the review; a failing review launcher throws after the save.
    void AcceptAppRating();
    RatingData& State() const { return m_saveStateContainer->State(); }
    const AppRatingSettings& Settings() const { return *m_settings; }

protected:
    virtual void PlatformShowAppRating() = 0;

private:
    /// Writes the record and flushes the store: the review may take the player out of the game.
    void Save();

    const AppRatingSettings* m_settings = nullptr;
    std::unique_ptr<StateSaveContainer<RatingData>> m_saveStateContainer;
    float m_promptInterval = DEFAULT_PROMPT_INTERVAL;
};

} // namespace Tarn
