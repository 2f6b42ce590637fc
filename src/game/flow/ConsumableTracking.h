#pragma once
/// Counts a lawn's use of the van's timed wares: the speed boost runs from the lawn's start and the
/// robot mower works alongside, both only while the player drives and the game is not paused. A ware
/// whose owned seconds are used up is taken away mid-lawn; what is left is charged at the lawn's end.

#include <string>

namespace Game {

class InventoryLawnMower;
class Mower;

class ConsumableTracking {
public:
    void Init(const InventoryLawnMower& inventory);
    /// The lawn's entry has finished: an owned boost starts.
    void EnterSequenceComplete(Mower& mower) const;
    void UpdateTracking(float deltaTime, Mower& mower, InventoryLawnMower& inventory);
    void EndSession(InventoryLawnMower& inventory);

    float ConsumableTime() const { return m_consumableTime; }
    bool TracksMowBot() const { return m_mowbotSeconds > 0; }
    bool TracksNos() const { return m_nosSeconds > 0; }

private:
    float m_consumableTime = 0.f;
    /// The seconds owned at the lawn's start; 0 when that ware is not tracked.
    int m_mowbotSeconds = 0;
    int m_nosSeconds = 0;
    float m_mowbotTotalTime = 0.f;
};

} // namespace Game
