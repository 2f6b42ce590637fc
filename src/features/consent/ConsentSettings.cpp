/*
 * Hands the privacy settings to a field visitor, each under its name, and picks the words of a
 * first-time consent dialog by its variation.
 */
#include "features/consent/ConsentSettings.h"

namespace Tarn {

void ConsentSettings::Fields(Engine::FieldVisitor& v) {
    StateSaveFeatureSettings::Fields(v);
    v.Field("android", android);
    v.Field("ios", ios);
    v.Field("initialDialogAdvertisingTerms", initialDialogAdvertisingTerms);
    v.Field("initialDialogTrackingTerms", initialDialogTrackingTerms);
    v.Field("ageGateResourceInitial", ageGateResourceInitial);
    v.Field("ageGateResourceOptions", ageGateResourceOptions);
    v.Field("consentResourceInitial", consentResourceInitial);
    v.Field("consentResourceOptions", consentResourceOptions);
}

std::optional<ConsentSettings::DialogTerms> ConsentSettings::GetFirstTimeDialogTerms(Variations variation) const {
    switch (variation) {
    case Variations::TARGETTED_ADS_INTIIAL:
        return initialDialogAdvertisingTerms;
    case Variations::SERVER_TRACKING_INITIAL:
        return initialDialogTrackingTerms;
    default:
        // Variations other than the two first-time ones have no terms here, so a caller must check
        // the optional before reading a title or body from it.
        return std::nullopt;
    }
}

} // namespace Tarn
