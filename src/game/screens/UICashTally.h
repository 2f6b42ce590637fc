#pragma once
/// The coin counter: a panel whose number counts up to the player's coins. It reads the value from a
/// function, so the same panel can count anything a whole number says.

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "game/ui/common/UIPanel.h"
#include "game/ui/common/UITallyText.h"

#include <functional>

namespace Game {

class UICashTally : public UIPanel {
public:
    void Init(std::function<int()> getValue);
    /// Snaps to the value unless a count runs, then grows in.
    void UpdateAndShow();
    /// Counts from what it shows to the value, in game time.
    void TallyCash(std::function<void()> onComplete = {});
    /// Shows (unless showing), counts to value + fakeDelta, and with hideOnComplete lingers and goes.
    Engine::Routine ShowAndTally(bool hideOnComplete, bool ignoreTimeScale, int fakeDelta, float viewingTime);
    UITallyText* Amount() const { return m_amount.Get(); }

private:
    using UIPanel::Init;
    int Value() const { return m_getValueFunc ? m_getValueFunc() : 0; }

    Engine::Ref<UITallyText> m_amount;
    std::function<int()> m_getValueFunc = [] { return 0; };
};

} // namespace Game
