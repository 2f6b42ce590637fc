/*
 * Plays a state's sounds at its two ends.
 */
#include "framework/ui/UIStateSounds.h"

#include "framework/ui/Sound.h"

namespace Tarn {

void UIStateSounds::StartTransition() {
    Sound::Play(&Current().soundOnStart);
}

void UIStateSounds::TransitionComplete() {
    // Taken first: the base call's callback may change the current entry.
    const UISoundEntry& entry = Current();
    UIStateTransition::TransitionComplete();
    Sound::Play(&entry.soundOnComplete);
}

} // namespace Tarn
