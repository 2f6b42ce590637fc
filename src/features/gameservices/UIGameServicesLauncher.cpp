/*
 * Switches its own object off at creation when GameServicesFeature is absent; a tap looks the
 * feature up again and does nothing if it finds none.
 */
#include "features/gameservices/UIGameServicesLauncher.h"

#include "engine/scene/Object.h"
#include "features/gameservices/GameServicesFeature.h"
#include "framework/core/GameTarn.h"

namespace Tarn {

void UIGameServicesLauncher::OnCreate() {
    if (!GameTarn::HasFeature<GameServicesFeature>()) GetObject().SetActive(false);
}

void UIGameServicesLauncher::OnTapGameServices() {
    if (GameServicesFeature* feature = GameTarn::GetFeature<GameServicesFeature>()) feature->ShowNativeLeaderboardUI();
}

} // namespace Tarn
