#pragma once
/// The rate-us dialog: rate now, later or never, applied to the rating feature's record.

#include "features/common/FeatureDialogs.h"

#include <functional>

namespace Tarn {

class FeatureManager;

class AppRatingDialogExtentions {
public:
    /// "Later" (OTHER) sets the next reminder from the tracked statistic, NO declines, YES rates and
    /// opens the review once; then `onResult` hears the answer. Invalid settings answer OTHER at once.
    static void ShowRateAppDialog(FeatureManager& features, FeatureDialogs& dialogs,
                                  std::function<void(DialogAnswer)> onResult = {});
};

} // namespace Tarn
