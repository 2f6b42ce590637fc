/*
 * Picks the custom or the generic rate-us dialog from the settings and passes the answer to the
 * rating feature before the caller's callback hears it. Both dialogs and the invalid-settings path
 * share one `apply` function, so an answer changes the record in the same way wherever it comes
 * from.
 */
#include "features/rating/AppRatingDialogExtentions.h"

#include "features/rating/AppRatingFeature.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/Logging.h"
#include "framework/core/StatsFeature.h"

namespace Tarn {

namespace {
void Apply(FeatureManager& features, DialogAnswer answer, const std::function<void(DialogAnswer)>& onResult) {
    if (AppRatingFeature* rating = features.GetFeature<AppRatingFeature>()) {
        if (answer == DialogAnswer::OTHER) {
            StatsFeature* stats = features.GetFeature<StatsFeature>();
            // The next reminder is counted from the statistic's present value; without a stats
            // feature it is counted from 0.
            float value = stats ? stats->GetStatPersistent(rating->Settings().trackedStat) : 0.f;
            rating->SetRateUsReminder(value);
        } else if (answer == DialogAnswer::NO) {
            rating->DeclineRating();
        } else {
            // The review opens here and nowhere else: the caller only hears the answer.
            rating->AcceptAppRating();
        }
    }
    if (onResult) onResult(answer);
}
} // namespace

void AppRatingDialogExtentions::ShowRateAppDialog(FeatureManager& features, FeatureDialogs& dialogs,
                                                  std::function<void(DialogAnswer)> onResult) {
    const AppRatingSettings& settings = features.GetSettings<AppRatingSettings>();
    // `features` is held by reference and must outlive the open dialog; `onResult` is copied, so
    // the caller's own object may go.
    auto apply = [&features, onResult](DialogAnswer answer) { Apply(features, answer, onResult); };
    if (settings.rateUsDialogMode == AppRatingSettings::DialogMode::CUSTOM) {
        if (!settings.rateUsCustomDialog.IsValid()) {
            // An incomplete dialog counts as "later", which moves the reminder on by one interval.
            apply(DialogAnswer::OTHER);
            return;
        }
        dialogs.ShowCustom(settings.rateUsCustomDialog.dialogAsset, settings.rateUsCustomDialog.title, apply);
        return;
    }
    const AppRatingSettings::RateUsStrings& texts = settings.rateUsStrings;
    if (!texts.IsValid()) {
        apply(DialogAnswer::OTHER);
        return;
    }
    GenericDialog dialog{texts.title, texts.message, texts.buttonOk, texts.buttonNo, texts.buttonLater};
    dialog.onResult = apply;
    dialogs.ShowGeneric(std::move(dialog));
}

} // namespace Tarn
