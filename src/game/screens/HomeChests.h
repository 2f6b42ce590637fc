#pragma once
/// What a tap on a home chest slot does: a chest that waits starts unlocking when nothing else does, an
/// unlocking chest is hurried for coins, and a ready one is opened in front of the chest-open panel and
/// pays its part. The slots are refreshed after every change.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/screens/UIChestButton.h"

#include <string>
#include <vector>

namespace Game {

class OfferManager;
class UIChestOpen;

class HomeChests : public Engine::Component {
public:
    enum class Action { NONE, START_UNLOCK, HURRY, OPEN, SHORT_OF_COINS };

    /// What a tap on `slot` would do now.
    static Action ActionFor(OfferManager& offers, int slot);

    void Init();
    /// Brings the row in and refreshes every slot.
    void Show();
    void Hide();
    void Refresh();
    void OnSlot(int slot, UIChestButton::Press press);
    bool IsOpening() const { return m_openTask.IsRunning(); }
    /// The part the last opening gave, by id (empty before any).
    const std::string& LastReward() const { return m_lastReward; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Routine OpenChest(int slot);

    std::vector<Engine::Ref<UIChestButton>> m_buttons;
    Engine::Ref<UIChestOpen> m_chestOpen;
    Engine::RoutineHandle m_openTask;
    std::string m_lastReward;
};

} // namespace Game
