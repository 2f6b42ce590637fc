#pragma once
/// The token counter of the seasonal hidden-object event: the coin counter's twin, counting the tokens found
/// instead of coins. A tap on it opens the event's dialog, which explains the hunt while prizes remain and
/// says so when every prize is won; while the counter tallies after a find or a chest it takes no taps.

#include "game/screens/UICashTally.h"

namespace Game {

class UIHiddenObjectTally : public UICashTally {
public:
    /// Binds the tap on the counter's own button afresh, so that a template's handlers never open a second dialog.
    float ShowPanel(bool animate = true) override;
    void ForceInteractableState(bool interactable) { m_forceInteractible = interactable; }
    bool IsForcedInteractable() const { return m_forceInteractible; }
    void OnClick();

private:
    bool m_forceInteractible = true;
};

} // namespace Game
