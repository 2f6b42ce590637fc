/*
 * Holds the registered onboarding points beside a saved list of acknowledged ids and keeps the two
 * in step. Points are registered first, then Init marks those found in the saved list; from there
 * AcknowledgePoint and UnAcknowledgePoint change the flag and the list together. Automatic points
 * are picked by walking the registrations and handed to the sequence runner. Event points are a
 * temporary subset whose triggered state comes from the caller and which can be removed as a
 * group. Separately, per-event flags let a guided step wait, frame by frame, for something to
 * happen.
 */
#include "game/flow/OnboardingManager.h"

#include "engine/records/Json.h"
#include "framework/core/IGameSave.h"
#include "framework/core/Logging.h"

#include <algorithm>

namespace Game {

using Tarn::Logging;

// The pointer leads into the vector's storage, so it holds only until a point is registered or
// ClearEventTriggers removes some.
const OnboardingManager::OnboardingPoint* OnboardingManager::Find(const std::string& id) const {
    for (const auto& [key, point] : m_onboardingPoints)
        if (key == id) return &point;
    return nullptr;
}

OnboardingManager::OnboardingPoint* OnboardingManager::Find(const std::string& id) {
    return const_cast<OnboardingPoint*>(static_cast<const OnboardingManager*>(this)->Find(id));
}

// A second registration of an id leaves the first untouched and returns null. The returned pointer
// is good only until the next registration, which may move the vector's storage.
OnboardingManager::OnboardingPoint* OnboardingManager::RegisterOnboardingPoint(const std::string& id,
                                                                               Condition condition, bool autoTrigger) {
    if (Find(id)) {
        Logging::LogError("RegisterOnboardingPoint Trying to register point " + id + " more than once!");
        return nullptr;
    }
    OnboardingPoint point;
    point.m_test = std::move(condition);
    point.m_autoTrigger = autoTrigger;
    m_onboardingPoints.emplace_back(id, std::move(point));
    return &m_onboardingPoints.back().second;
}

void OnboardingManager::RegisterEventOnboardingPoint(const std::string& id, Condition condition, bool triggered) {
    // Checked here as well as in RegisterOnboardingPoint, so a duplicate leaves the saved list
    // alone and the pointer used below is never null.
    if (Find(id)) {
        Logging::LogError("RegisterEventOnboardingPoint Trying to register point " + id + " more than once!");
        return;
    }
    // An acknowledgement saved under this id from before must not count; `triggered` alone decides
    // the starting state.
    std::erase(m_saveData.points, id);
    OnboardingPoint* point = RegisterOnboardingPoint(id, std::move(condition), true);
    m_eventOnboardingPoints.push_back(id);
    point->m_triggered = triggered;
}

bool OnboardingManager::IsEventOnboardingPoint(const std::string& id) const {
    return std::find(m_eventOnboardingPoints.begin(), m_eventOnboardingPoints.end(), id) !=
           m_eventOnboardingPoints.end();
}

// Takes the event points out of both the registrations and the saved list, so the same ids can be
// registered afresh later. Ordinary points keep their state.
void OnboardingManager::ClearEventTriggers() {
    for (const std::string& id : m_eventOnboardingPoints) {
        std::erase_if(m_onboardingPoints, [&id](const auto& entry) { return entry.first == id; });
        std::erase(m_saveData.points, id);
    }
    m_eventOnboardingPoints.clear();
    m_needsSave = true;
    Save();
}

void OnboardingManager::Init() {
    std::string text = m_save ? m_save->GetStringValue(m_key) : std::string();
    m_saveData = SavedData();
    // Text that can't be read leaves an empty list, not whatever was filled in before the failure.
    if (!text.empty() && !Engine::FromJson(text, m_saveData, Engine::ReadMode::Lenient)) m_saveData = SavedData();
    // From the last to the first, so that dropping an id keeps the walk simple.
    for (size_t i = m_saveData.points.size(); i-- > 0;) {
        if (OnboardingPoint* point = Find(m_saveData.points[i])) {
            point->m_triggered = true;
        } else {
            // With a, b, c saved and b unregistered, erasing index 1 shifts only c, which has been
            // handled already; the walk goes on at index 0 and skips nothing.
            m_saveData.points.erase(m_saveData.points.begin() + static_cast<std::ptrdiff_t>(i));
            m_needsSave = true;
        }
    }
}

void OnboardingManager::AcknowledgePoint(const std::string& id, bool saveNow, bool) {
    OnboardingPoint* point = Find(id);
    if (!point || point->m_triggered) return;
    point->m_triggered = true;
    // Listeners run after the flag is set but before the id joins the saved list. A listener
    // acknowledging the same point again therefore returns at once, while GetOnboardingState
    // doesn't show the id yet.
    m_onAcknowledged.Invoke(id);
    m_saveData.points.push_back(id);
    m_needsSave = true;
    if (saveNow) Save();
}

void OnboardingManager::UnAcknowledgePoint(const std::string& id) {
    OnboardingPoint* point = Find(id);
    if (!point || !point->m_triggered) return;
    point->m_triggered = false;
    std::erase(m_saveData.points, id);
    m_needsSave = true;
    Save();
}

bool OnboardingManager::HasPoint(const std::string& id) const {
    return Find(id) != nullptr;
}

bool OnboardingManager::HasTriggered(const std::string& id) const {
    const OnboardingPoint* point = Find(id);
    if (!point) {
        Logging::LogError("HasTriggered Testing unregistered point " + id);
        return false;
    }
    return point->m_triggered;
}

bool OnboardingManager::ShouldTrigger(const std::string& id) const {
    const OnboardingPoint* point = Find(id);
    if (!point) {
        Logging::LogError("ShouldTrigger Testing unregistered point " + id);
        return false;
    }
    // A point without a condition counts as ready. The flag is tested first, so the condition of a
    // finished point isn't called.
    return !point->m_triggered && (!point->m_test || point->m_test());
}

bool OnboardingManager::IsConditionMet(const std::string& id) const {
    const OnboardingPoint* point = Find(id);
    if (!point) {
        Logging::LogError("ShouldTrigger Testing unregistered point " + id);
        return false;
    }
    // Unlike ShouldTrigger, a point already triggered answers true here.
    return point->m_triggered || !point->m_test || point->m_test();
}

// Conditions are called in the middle of the walk over the registrations, so a condition must not
// register or remove points.
std::optional<std::string> OnboardingManager::GetNextAutotriggeredPoint() const {
    for (const auto& [id, point] : m_onboardingPoints)
        if (point.m_autoTrigger && !point.m_triggered && (!point.m_test || point.m_test())) return id;
    return std::nullopt;
}

// Starting a point doesn't mark it as triggered. Until it is acknowledged, the same point is
// offered again for as long as its condition holds.
bool OnboardingManager::RunNextAutotriggeredOnboardingPoint() {
    std::optional<std::string> next = GetNextAutotriggeredPoint();
    if (!next || !m_runSequence) return false;
    return m_runSequence(*next);
}

void OnboardingManager::Save() {
    if (!m_needsSave || !m_save) return;
    m_save->SetJsonStringValue(m_key, m_saveData);
}

int OnboardingManager::MergeOnboardingFromCloud(const SavedData* cloud) {
    if (!cloud) return 0;
    int count = 0;
    for (const std::string& id : cloud->points) {
        // Each acknowledged id joins the list being searched, so one that appears twice in the
        // cloud's list is counted once.
        if (std::find(m_saveData.points.begin(), m_saveData.points.end(), id) != m_saveData.points.end()) continue;
        ++count;
        // Saving is held back here so that a merge of many ids writes once, after the loop.
        AcknowledgePoint(id, false, false);
    }
    if (count > 0) {
        m_needsSave = true;
        Save();
    }
    return count;
}

void OnboardingManager::TriggerEvent(OnboardingSequenceEvent ev) {
    if (ev == OnboardingSequenceEvent::NONE || ev == OnboardingSequenceEvent::CLICKED_ANYWHERE)
        Logging::LogError("Not Neccessary. Handled Internally");
    const auto index = static_cast<size_t>(ev);
    // The bound keeps TOTAL, or a negative value that the cast turns into a huge index, out of the
    // array.
    if (index < m_sequenceEventBlockers.size()) m_sequenceEventBlockers[index] = false;
}

// Any other event, NONE included, ends the routine without waiting. A tap is looked for before the
// first frame passes, and that wait can end only if SetInputProbe has supplied a probe.
Engine::Routine OnboardingManager::WaitForEvent(OnboardingSequenceEvent ev) {
    if (ev == OnboardingSequenceEvent::CLICKED_ANYWHERE) {
        while (!(m_releasedOrBack && m_releasedOrBack()))
            co_await Engine::NextFrame{};
    } else if (ev == OnboardingSequenceEvent::TEXT_ENTRY_COMPLETE) {
        const auto index = static_cast<size_t>(ev);
        // Raised when the wait begins, so a TriggerEvent that came earlier is not remembered; only
        // one arriving during the wait lowers the flag and ends it.
        m_sequenceEventBlockers[index] = true;
        while (m_sequenceEventBlockers[index])
            co_await Engine::NextFrame{};
    }
}

} // namespace Game
