/*
 * Checks that the generic texts or the custom panel are complete enough to show. Each IsValid
 * collects all its missing fields before ReportIssues turns them into one log entry and the
 * verdict.
 */
#include "features/rating/AppRatingSettings.h"

#include "framework/core/Logging.h"

namespace Tarn {

bool AppRatingSettings::ReportIssues(const std::string& part, const std::vector<std::string>& issues) {
    if (issues.empty()) return true;
    // Two missing texts give "2 errors were found with RateUsStrings settings:", then one indented
    // line for each.
    std::string line = std::to_string(issues.size()) + " errors were found with " + part + " settings:";
    for (const std::string& issue : issues)
        line += "\n " + issue;
    Logging::LogError(line);
    return false;
}

bool AppRatingSettings::RateUsStrings::IsValid() const {
    std::vector<std::string> issues;
    if (buttonOk.empty()) issues.emplace_back("buttonOk must have a value");
    if (buttonLater.empty()) issues.emplace_back("buttonLater must have a value");
    if (buttonNo.empty()) issues.emplace_back("buttonNo must have a value");
    if (title.empty()) issues.emplace_back("title must have a value");
    // An empty message, negative text or feedback button text does not make the dialog invalid.
    return ReportIssues("RateUsStrings", issues);
}

bool AppRatingSettings::RateUsCustom::IsValid() const {
    std::vector<std::string> issues;
    if (title.empty()) issues.emplace_back("title must have a value");
    if (dialogAsset.empty()) issues.emplace_back("dialogAsset must have a value");
    return ReportIssues("RateUsCustom", issues);
}

} // namespace Tarn
