/*
 * Fills a snapshot of user, app, device and clock details from the running game root. Nothing
 * updates by itself, so Gather must be called again for current values.
 */
#include "framework/core/SupportDataLight.h"

#include "framework/core/GameTarn.h"
#include "framework/core/NativeUtils.h"
#include "framework/toolkit/ExtensionsTime.h"
#include "framework/ui/Localisation.h"

namespace Tarn {

void SupportDataLight::Gather() {
    GameTarn* root = GameTarn::InstanceTarn();
    // Without a root the fields keep whatever they held before.
    if (!root) return;
    uid = GameTarn::UserInfo()->GetUserId();
    title = GameTarn::GameSettings() ? GameTarn::GameSettings()->m_gameId : "";
    sku = GameTarn::Sku;
    version = root->CompleteVersionId();
    language = Localisation::GetLanguageCode();
    device = NativeUtils::DeviceModel();
    os = NativeUtils::OperatingSystem();
    Tarn::TimeManager& time = *GameTarn::TimeManager();
    // Both clocks are converted to the same millisecond form, so the two readings can be compared
    // directly.
    systemTime = ExtensionsTime::ToJsMillis(time.NowSystem());
    antiTamperTime = ExtensionsTime::ToJsMillis(time.NowAntiTamper());
    timeOffset = time.GetTimeOffset();
    hasTimeSync = time.HasTrustedTime();
}

} // namespace Tarn
