#pragma once
/// The street bonus wheel: at a street's end the wheel shows the street's basic prizes, then swaps one wedge
/// for each finished yard's own prize, waits for the player to spin, pays the wedge it stops on and gives a
/// chest into a free slot. With every slot taken the chest is left out rather than forced in.

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "game/ui/common/UIPanel.h"
#include "game/world/StreetCompletePrizes.h"

namespace Engine {
class UIText;
}

namespace Game {

class StreetDefinition;
class UISpinner;
class UIStreetProg;

class UIStreetBonus : public UIPanel {
public:
    static constexpr float SHOW_WAIT = 0.5f;
    static constexpr float UPGRADE_DELAY = 1.f;
    static constexpr float UPGRADE_STAGGER = 0.2f;
    static constexpr float SPIN_BUTTON_WAIT = 1.f;
    static constexpr const char* UPGRADE_SOUND = "pop";

    void Init() override;
    void SetParent(UIStreetProg& parent);
    Engine::Routine DoSpin(const StreetDefinition& currentStreet);
    void OnTapSpin() { m_hasPressedSpin = true; }
    UISpinner* Spinner() const { return m_spinner.Get(); }
    bool IsWaitingForSpin() const { return m_waitingForSpin; }
    /// The wheel of the last DoSpin once its yards have upgraded it, with the wedge it stops on.
    const StreetCompletePrizes& Prizes() const { return m_prizes; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Routine AwardChest();

    Engine::Ref<Engine::UIText> m_titleOutline;
    Engine::Ref<UISpinner> m_spinner;
    Engine::Ref<UIButtonMowing> m_spinButton;
    bool m_hasPressedSpin = false;
    bool m_waitingForSpin = false;
    Engine::Ref<UIStreetProg> m_parent;
    StreetCompletePrizes m_prizes;
};

} // namespace Game
