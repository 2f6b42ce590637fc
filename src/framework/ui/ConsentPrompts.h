#pragma once
/// What the framework's dialog queue and options screen need of the privacy feature, which sits above
/// the framework: the requests for its age gate and consent dialog, and the two answers that decide
/// which of them the player is shown. The feature publishes itself under "consentPrompts".

#include "framework/ui/UIDialogManager.h"

#include <cstdint>
#include <memory>

namespace Tarn {

class FeatureManager;

class ConsentPrompts {
public:
    static constexpr const char* SHARED_PROPERTY = "consentPrompts";

    /// Which consent dialog: one answer asked for the first time, or both as switches.
    enum class Variations : int32_t { SERVER_TRACKING_INITIAL = 0, TARGETTED_ADS_INTIIAL = 1, COMBINED_OPTIONS = 2 };

    virtual ~ConsentPrompts() = default;
    /// A request for the age gate; the first-time gate has its own template.
    virtual std::shared_ptr<UIDialogManager::UIDialogSetupBase> MakeAgeGateRequest(bool firstTime,
                                                                                   UIDialogManager::ResultAction) = 0;
    virtual std::shared_ptr<UIDialogManager::UIDialogSetupBase> MakeConsentRequest(Variations variation,
                                                                                   UIDialogManager::ResultAction) = 0;
    virtual bool IsUserInGDPR() const = 0;
    virtual bool IsChildTreated() const = 0;

    /// The published feature, or null when the game runs without one.
    static ConsentPrompts* Find(const FeatureManager* features);
};

} // namespace Tarn
