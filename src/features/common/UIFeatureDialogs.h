#pragma once
/// The feature modules' dialogs over the framework's dialog queue: generic and custom dialogs, the
/// waiting blocker, texts and dates, all through the UI root of the running game. Before the game has
/// a UI root nothing can be asked, and FindFeatureDialogs answers null.

#include "features/common/FeatureDialogs.h"

namespace Tarn {

class FeatureManager;

class UIFeatureDialogs final : public FeatureDialogs {
public:
    void ShowGeneric(GenericDialog dialog) override;
    void ShowCustom(const std::string& templateName, const std::string& title,
                    std::function<void(DialogAnswer)> onResult) override;
    void ShowWaiting(bool show) override;
    std::string LongDate(int64_t epochMs) override;
    std::string Localise(const std::string& key) override;

    /// Whether a UI root exists to show dialogs on.
    static bool IsAvailable();
};

/// The dialogs published as "featureDialogs", else those of the game's UI root, else null.
FeatureDialogs* FindFeatureDialogs(const FeatureManager& features);

} // namespace Tarn
