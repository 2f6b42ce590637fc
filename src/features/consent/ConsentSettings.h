#pragma once
/// Settings of the privacy feature ("consentSettings"): the key of its record, the consent options of
/// the platform, the words of the two first-time consent dialogs and the templates of the age gate and
/// the consent dialog.

#include "framework/core/StateSaveFeatureSettings.h"
#include "framework/ui/ConsentPrompts.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tarn {

class ConsentSettings : public StateSaveFeatureSettings {
public:
    static constexpr const char* RESOURCE_PATH = "consentSettings";
    using Variations = ConsentPrompts::Variations;

    struct PlatformSettings : Engine::Record {
        PlatformSettings() = default;
        explicit PlatformSettings(int32_t o) : options(o) {}
        void Fields(Engine::FieldVisitor& v) override { v.Field("options", options); }
        /// ConsentFeature::ConsentOptions flags.
        int32_t options = 0;
    };

    struct DialogTerms : Engine::Record {
        DialogTerms() = default;
        DialogTerms(std::string t, std::string b, std::string yes, std::string no)
            : title(std::move(t)), body(std::move(b)), yesQuestion(std::move(yes)), noQuestion(std::move(no)) {}
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("title", title);
            v.Field("body", body);
            v.Field("yesQuestion", yesQuestion);
            v.Field("noQuestion", noQuestion);
        }
        std::string title;
        std::string body;
        std::string yesQuestion;
        std::string noQuestion;
    };

    void Fields(Engine::FieldVisitor& v) override;

    int32_t GetConsentOptions() const { return android.options; }
    void OverrideConsentSettings(int32_t options) { android.options = options; }
    /// The words of a first-time dialog; none for the combined options.
    std::optional<DialogTerms> GetFirstTimeDialogTerms(Variations variation) const;

    PlatformSettings android{0};
    PlatformSettings ios{1};
    DialogTerms initialDialogAdvertisingTerms{"CONSENT/CONSENT_ADS_TITLE", "CONSENT/CONSENT_ADS_MESSAGE",
                                              "CONSENT/CONSENT_ADS_QUESTION", "CONSENT/CONSENT_DECLINE"};
    DialogTerms initialDialogTrackingTerms{"CONSENT/CONSENT_TRACKING_TITLE", "CONSENT/CONSENT_TRACKING_MESSAGE",
                                           "CONSENT/CONSENT_TRACKING_YES", "CONSENT/CONSENT_TRACKING_NO"};
    std::string ageGateResourceInitial = "Ui/consentAgeGateInitial";
    std::string ageGateResourceOptions = "Ui/consentAgeGateOptions";
    std::string consentResourceInitial = "Ui/consentTrackingInitial";
    std::string consentResourceOptions = "Ui/consentTrackingOptions";
};

} // namespace Tarn
