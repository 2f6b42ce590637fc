#pragma once
/// The framework's registry of onboarding points: named first-time moments with an optional condition,
/// an optional place in an automatic sequence, and a saved list of the points already acknowledged
/// (under "onboarding"). The game keeps its own registry; this one is offered to games that want it.

#include "engine/scene/Event.h"
#include "framework/core/MergeType.h"
#include "framework/core/StateSaveBase.h"
#include "framework/core/StateSaveContainer.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tarn {

class OnboardingSaveState : public StateSaveBase {
public:
    static constexpr const char* SAVE_KEY = "onboarding";
    void Fields(Engine::FieldVisitor& v) override { v.Field("points", points); }

    const std::vector<std::string>& Points() const { return points; }
    bool HasPoint(const std::string& id) const;
    /// False when already present.
    bool AddPoint(const std::string& id);
    void RemovePoint(const std::string& id);

    std::vector<std::string> points; // in the order acknowledged

private:
    const std::set<std::string>& Lookup() const;
    mutable std::optional<std::set<std::string>> m_pointsLookup;
};

class OnboardingManager {
public:
    enum class AutoTriggerFlow { NONE = 0, NORMAL = 1, TERMINATE = 2 };
    struct StandardOnboardingTriggers {
        static constexpr const char* WHATS_NEW = "whatsNew";
    };
    struct OnboardingPoint {
        std::function<bool()> m_test;
        std::string m_autoTriggerGroup;
        AutoTriggerFlow m_autoTriggerFlow = AutoTriggerFlow::NONE;
    };

    explicit OnboardingManager(FeatureManager& featureManager);

    void RegisterOnboardingPoint(const std::string& pointId, std::function<bool()> condition = nullptr,
                                 const std::string& autoTriggerGroup = "",
                                 AutoTriggerFlow autoTriggerFlow = AutoTriggerFlow::NONE);
    /// Loads the record and forgets ids that are no longer registered.
    void Init();
    bool HasPoint(const std::string& id) const { return m_onboardingPoints.count(id) > 0; }
    void AcknowledgePoint(const std::string& pointId, bool saveNow = false, bool doPostChat = false);
    void UnAcknowledgePoint(const std::string& id);
    void Save();
    bool HasTriggered(const std::string& id) const { return HasPoint(id) && State().HasPoint(id); }
    bool ShouldTrigger(const std::string& id) const;
    bool IsConditionMet(const std::string& id) const;
    void BeginAutoTriggerSequence() { m_autoTriggerSequenceTerminated = false; }
    std::optional<std::string> GetNextAutotriggeredPoint(const std::string& autoTriggerGroup);
    OnboardingSaveState& GetOnboardingState() const { return State(); }
    bool MergeFromCloud(const OnboardingSaveState* onboarding, MergeType mergeType);

    /// Raised when a point is acknowledged for the first time.
    Engine::Event<const std::string&> OnPointCompleted;

private:
    OnboardingSaveState& State() const;

    std::map<std::string, OnboardingPoint> m_onboardingPoints;
    std::vector<std::string> m_onboardingPointOrder;
    std::unique_ptr<StateSaveContainer<OnboardingSaveState>> m_saveStateContainer;
    mutable OnboardingSaveState m_unsaved;
    bool m_autoTriggerSequenceTerminated = true;
    bool m_needsSave = false;
};

} // namespace Tarn
