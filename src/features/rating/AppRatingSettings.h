#pragma once
/// Settings of the rate-us prompt ("appRatingSettings"): the record's key, the statistic that measures
/// progress between reminders, and the dialog's texts or custom panel.

#include "framework/core/StateSaveFeatureSettings.h"

#include <string>
#include <vector>

namespace Tarn {

class AppRatingSettings : public StateSaveFeatureSettings {
public:
    static constexpr const char* RESOURCE_PATH = "appRatingSettings";

    enum class DialogMode { GENERIC = 0, CUSTOM = 1 };

    struct RateUsStrings : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("buttonOk", buttonOk);
            v.Field("buttonLater", buttonLater);
            v.Field("buttonNo", buttonNo);
            v.Field("title", title);
            v.Field("negativeTitle", negativeTitle);
            v.Field("message", message);
            v.Field("message_nagative", message_nagative);
            v.Field("message_feedback_button", message_feedback_button);
        }
        /// Logs what is missing; true when the dialog can be shown.
        bool IsValid() const;

        std::string buttonOk, buttonLater, buttonNo, title, negativeTitle, message, message_nagative,
            message_feedback_button;
    };

    struct RateUsCustom : Engine::Record {
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("title", title);
            v.Field("dialogAsset", dialogAsset);
        }
        bool IsValid() const;

        std::string title = "GAME/RATE_TITLE";
        std::string dialogAsset = "Ui/uiDialogAppRating";
    };

    void Fields(Engine::FieldVisitor& v) override {
        StateSaveFeatureSettings::Fields(v);
        v.Field("trackedStat", trackedStat);
        v.Field("numToInitialPrompt", numToInitialPrompt);
        v.Field("numToPromptInterval", numToPromptInterval);
        v.Field("iosAppId", iosAppId);
        v.Field("rateUsDialogMode", rateUsDialogMode);
        v.Field("rateUsStrings", rateUsStrings);
        v.Field("rateUsCustomDialog", rateUsCustomDialog);
    }

    /// Logs the issues found in one settings part, in the form every part uses.
    static bool ReportIssues(const std::string& part, const std::vector<std::string>& issues);

    std::string trackedStat;
    float numToInitialPrompt = 20.f;
    float numToPromptInterval = 20.f;
    std::string iosAppId;
    DialogMode rateUsDialogMode = DialogMode::GENERIC;
    RateUsStrings rateUsStrings;
    RateUsCustom rateUsCustomDialog;
};

} // namespace Tarn
