/*
 * Applies the finished entry's flag, read before the base completion can change Current().
 */
#include "framework/ui/UIActiveTransition.h"

#include "engine/scene/Object.h"

namespace Tarn {

void UIActiveTransition::TransitionComplete() {
    bool active = Current().isActive;
    UIStateTransition::TransitionComplete();
    GetObject().SetActive(active);
}

} // namespace Tarn
