/*
 * Invokes the finished entry's handler after the base completion, which may change state.
 */
#include "framework/ui/UIStateActions.h"

namespace Tarn {

void UIStateActions::TransitionComplete() {
    const UIActionsEntry& entry = Current();
    UIStateTransition::TransitionComplete();
    entry.onComplete.Invoke();
}

} // namespace Tarn
