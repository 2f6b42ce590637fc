/*
 * Rotates the object about z by unscaled time; at 240 degrees a second a turn takes 1.5 s.
 */
#include "game/ui/common/UILoadingSpinner.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Game {

void UILoadingSpinner::OnUpdate() {
    GetObject().Rotate({0.f, 0.f, 1.f}, m_degreesPerSecond * GetScene().Time().UnscaledDeltaTime());
}

} // namespace Game
