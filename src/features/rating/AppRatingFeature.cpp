/*
 * Decides when the rate-us prompt is due and keeps the answer in a saved record. LoadSettings must
 * succeed first, because Init and the answers work on the container it creates. Init then
 * completes a new record and takes the interval from the settings.
 */
#include "features/rating/AppRatingFeature.h"

#include "framework/core/GameSave.h"
#include "framework/core/SharedFeatureKeys.h"

namespace Tarn {

bool AppRatingFeature::LoadSettings() {
    m_settings = &Features().LoadSettings<AppRatingSettings>(AppRatingSettings::RESOURCE_PATH);
    m_saveStateContainer = StateSaveContainer<RatingData>::CreateFromSettings(m_settings, Features());
    if (m_saveStateContainer) m_saveStateContainer->LoadState();
    return m_saveStateContainer != nullptr;
}

void AppRatingFeature::Init() {
    // Only a record without a threshold gets the initial one; a loaded record keeps its own.
    if (State().nextRatingPrompt == RatingData::UNDETERMINED) {
        State().nextRatingPrompt = m_settings->numToInitialPrompt;
        State().state = RatingData::AppRatingState::REMIND_ME;
    }
    m_promptInterval = m_settings->numToPromptInterval;
}

bool AppRatingFeature::IsTimeForRatingReminder(float trackedStatValue) const {
    // The comparison is strict: with a threshold of 20 the prompt is due above 20, not at 20.
    return State().state == RatingData::AppRatingState::REMIND_ME && State().nextRatingPrompt < trackedStatValue;
}

void AppRatingFeature::SetRateUsReminder(float currentStatValue) {
    State().state = RatingData::AppRatingState::REMIND_ME;
    // With an interval of 20 and the statistic at 33, the next threshold is 53.
    State().nextRatingPrompt = m_promptInterval + currentStatValue;
    Save();
}

void AppRatingFeature::Save() {
    m_saveStateContainer->SaveState();
    GameSave* save = nullptr;
    if (Features().GetSharedProperty<GameSave*>(SharedFeatureKeys::GAME_SAVE, save) && save) save->ForceWrite();
}

void AppRatingFeature::DeclineRating() {
    State().state = RatingData::AppRatingState::DONT_RATE;
    Save();
}

void AppRatingFeature::AcceptAppRating() {
    State().state = RatingData::AppRatingState::RATED;
    Save();
    PlatformShowAppRating();
}

} // namespace Tarn
