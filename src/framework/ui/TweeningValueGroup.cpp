/*
 * Elapsed time becomes a value in three steps: Begin takes a slot in the group, Update turns the
 * summed dt into a fraction, and Complete gives the slot back before landing on the target. The
 * running tweens stay packed at the front of the array.
 */
#include "framework/ui/TweeningValueGroup.h"

namespace Tarn {

TweeningValueGroup::TweeningValueBase::~TweeningValueBase() {
    Stop();
}

void TweeningValueGroup::TweeningValueBase::Begin(float time, bool alreadyThere) {
    m_time = time;
    m_progress = 0.f;
    // A tween that is already running keeps its slot and skips Join, so restarting one works even
    // when the group is full.
    if (time <= 0.f || alreadyThere || (!m_running && !m_group->Join(*this))) {
        Complete();
        return;
    }
    m_running = true;
    Update(0.f);
}

void TweeningValueGroup::TweeningValueBase::Update(float dt) {
    m_progress += dt;
    if (m_progress >= m_time) {
        Complete();
        return;
    }
    ApplyProgress(m_progress / m_time);
}

void TweeningValueGroup::TweeningValueBase::Complete() {
    // Leaving first lets the landing callback start this same tween again; stopping afterwards
    // would cancel that new run.
    Stop();
    Land();
}

void TweeningValueGroup::TweeningValueBase::Stop() {
    if (!m_running) return;
    m_running = false;
    m_group->Leave(*this);
}

bool TweeningValueGroup::Join(TweeningValueBase& tween) {
    if (m_count == CAPACITY) return false;
    m_running[m_count++] = &tween;
    return true;
}

void TweeningValueGroup::Leave(TweeningValueBase& tween) {
    for (size_t i = 0; i < m_count; ++i)
        if (m_running[i] == &tween) {
            // The last running tween takes the freed place.
            m_running[i] = m_running[--m_count];
            m_running[m_count] = nullptr;
            return;
        }
}

void TweeningValueGroup::UpdateRunning(float dt) {
    // Walk backwards: a tween that lands is replaced by the last one, which has been updated already.
    for (size_t i = m_count; i > 0; --i)
        m_running[i - 1]->Update(dt);
}

} // namespace Tarn
