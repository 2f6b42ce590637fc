/*
 * Two things are kept apart here: the registry of points, filled through RegisterOnboardingPoint,
 * and the saved list of acknowledged ids, reached through State(). Register points before Init,
 * which loads the list and drops ids missing from the registry; a point registered later finds its
 * saved mark gone. Acknowledging adds to the list and sets m_needsSave, without which Save does
 * nothing. GetNextAutotriggeredPoint hands out a group's points in registration order, once
 * BeginAutoTriggerSequence has opened the sequence.
 */
#include "framework/core/OnboardingManager.h"

#include "engine/base/Log.h"
#include "framework/core/Logging.h"

#include <algorithm>

namespace Tarn {

const std::set<std::string>& OnboardingSaveState::Lookup() const {
    // The set is built from the list on first use. From then on AddPoint and RemovePoint have to
    // change both, or HasPoint would answer from old contents.
    if (!m_pointsLookup) m_pointsLookup.emplace(points.begin(), points.end());
    return *m_pointsLookup;
}

bool OnboardingSaveState::HasPoint(const std::string& id) const {
    return Lookup().count(id) > 0;
}

bool OnboardingSaveState::AddPoint(const std::string& id) {
    if (HasPoint(id)) return false;
    points.push_back(id);
    // HasPoint above has already built the set, so it can be dereferenced here.
    m_pointsLookup->insert(id);
    return true;
}

void OnboardingSaveState::RemovePoint(const std::string& id) {
    if (!HasPoint(id)) return;
    m_pointsLookup->erase(id);
    std::erase(points, id);
}

OnboardingManager::OnboardingManager(FeatureManager& featureManager)
    : m_saveStateContainer(
          StateSaveContainer<OnboardingSaveState>::CreateWithKey(OnboardingSaveState::SAVE_KEY, featureManager)) {
    RegisterOnboardingPoint(StandardOnboardingTriggers::WHATS_NEW);
}

OnboardingSaveState& OnboardingManager::State() const {
    // Without a container the list lives in m_unsaved and lasts as long as the manager.
    return m_saveStateContainer ? m_saveStateContainer->State() : m_unsaved;
}

void OnboardingManager::RegisterOnboardingPoint(const std::string& pointId, std::function<bool()> condition,
                                                const std::string& group, AutoTriggerFlow flow) {
    // The warning does not stop the registration; the point merely stays out of the sequence.
    if (flow == AutoTriggerFlow::NONE && !group.empty())
        Logging::LogWarning("RegisterOnboardingPoint: " + pointId +
                            " has autotriggerFlow NONE but specifies "
                            "autoTriggerGroup " +
                            group + ". Will not autoTrigger");
    if (HasPoint(pointId)) {
        Engine::Log::Error("RegisterOnboardingPoint Trying to register point " + pointId + " more than once!");
        return;
    }
    m_onboardingPoints[pointId] = {std::move(condition), group, flow};
    // The map sorts by id, so this list alone remembers the registration order that the
    // auto-trigger walk follows.
    m_onboardingPointOrder.push_back(pointId);
}

void OnboardingManager::Init() {
    if (m_saveStateContainer) m_saveStateContainer->LoadState();
    // Stale ids are collected first because RemovePoint erases from the vector being walked. With
    // "a" and "b" saved and just "b" registered, "a" is dropped.
    std::vector<std::string> stale;
    for (const std::string& id : State().points)
        if (!HasPoint(id)) stale.push_back(id);
    for (const std::string& id : stale)
        State().RemovePoint(id);
}

void OnboardingManager::AcknowledgePoint(const std::string& pointId, bool saveNow, bool) {
    // An id already in the list stops here, with no event and no save. Otherwise listeners run
    // with the id already in the list, and without saveNow the change waits for a later Save.
    if (!State().AddPoint(pointId)) return;
    OnPointCompleted.Invoke(pointId);
    m_needsSave = true;
    if (saveNow) Save();
}

void OnboardingManager::UnAcknowledgePoint(const std::string& id) {
    if (!HasTriggered(id)) return;
    State().RemovePoint(id);
    m_needsSave = true;
    Save();
}

void OnboardingManager::Save() {
    if (!m_needsSave) return;
    if (m_saveStateContainer) m_saveStateContainer->SaveState();
    m_needsSave = false;
}

bool OnboardingManager::IsConditionMet(const std::string& id) const {
    auto it = m_onboardingPoints.find(id);
    if (it == m_onboardingPoints.end()) {
        Engine::Log::Error("ShouldTrigger Testing unregistered point " + id);
        return false;
    }
    // A point registered without a condition counts as met.
    return !it->second.m_test || it->second.m_test();
}

bool OnboardingManager::ShouldTrigger(const std::string& id) const {
    if (!HasPoint(id)) {
        Engine::Log::Error("ShouldTrigger Testing unregistered point " + id);
        return false;
    }
    // The saved list is asked first, so the condition of an acknowledged point is not run.
    return !State().HasPoint(id) && IsConditionMet(id);
}

std::optional<std::string> OnboardingManager::GetNextAutotriggeredPoint(const std::string& group) {
    if (m_autoTriggerSequenceTerminated) return std::nullopt;
    for (const std::string& id : m_onboardingPointOrder) {
        const OnboardingPoint& p = m_onboardingPoints.at(id);
        if (p.m_autoTriggerFlow == AutoTriggerFlow::NONE || p.m_autoTriggerGroup != group || !ShouldTrigger(id))
            continue;
        // The flag closes the sequence for all groups until BeginAutoTriggerSequence. With A
        // NORMAL and B TERMINATE, A is returned on each call until it is acknowledged, then B
        // once, then nothing.
        if (p.m_autoTriggerFlow == AutoTriggerFlow::TERMINATE) m_autoTriggerSequenceTerminated = true;
        return id;
    }
    return std::nullopt;
}

bool OnboardingManager::MergeFromCloud(const OnboardingSaveState* onboarding, MergeType mergeType) {
    if (!onboarding) return false;
    if (mergeType == MergeType::ADDITIVE) {
        bool added = false;
        for (const std::string& id : onboarding->points)
            if (!State().HasPoint(id)) {
                // Saving is put off so that the batch is written once, after the loop. With "a"
                // here and "a", "b" in the cloud, just "b" is added and raises the event.
                AcknowledgePoint(id, false);
                added = true;
            }
        if (added) Save();
        return added;
    }
    if (mergeType == MergeType::REPLACE) {
        // A new state object starts without a lookup set, so its set will be built from the
        // replaced points.
        auto copy = std::make_unique<OnboardingSaveState>();
        copy->points = onboarding->points;
        if (m_saveStateContainer)
            m_saveStateContainer->ReplaceState(std::move(copy));
        else
            m_unsaved.points = onboarding->points;
        if (m_needsSave) {
            m_needsSave = true;
            Save();
        }
        return true;
    }
    return false;
}

} // namespace Tarn
