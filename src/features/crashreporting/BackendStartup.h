#pragma once
/// The one start-up of the mobile backend that analytics, crash reports, remote values and links share.
/// The first feature to ask starts the dependency check; the others queue a callback. The answer, or a
/// 20-second time-out, is delivered on the main thread to every queued callback and announced as
/// "OnFirebaseSetupComplete". A failure lasts for the run; a later request hears the known outcome at once.
/// Lives as long as the feature manager (shared property "backendStartup").

#include "framework/core/FeatureManager.h"
#include "platform/LifeToken.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {
class BackendService;
}

namespace Tarn {

class BackendStartup {
public:
    enum class State { NONE = 0, INITIALISING = 1, READY = 2, FAILED = 3 };
    static constexpr float INIT_TIMEOUT = 20.f;
    static constexpr const char* SHARED_PROPERTY = "backendStartup";

    /// The start-up of this feature manager, made on first use.
    static BackendStartup& For(FeatureManager& features);

    BackendStartup(FeatureManager& features, Platform::BackendService* service)
        : m_features(features), m_service(service) {}

    void InitCommon(std::function<void(bool ready)> onComplete, const void* caller);
    /// Each frame from the features that asked; only the first one's call counts.
    void Update(const void* caller);
    bool IsReadyToGo() const { return GetState() == State::READY; }
    bool IsInitialising() const { return GetState() == State::INITIALISING; }
    State GetState() const { return static_cast<State>(m_state.load()); }

private:
    void Start();
    void Deliver();
    void Announce(bool ready);

    FeatureManager& m_features;
    Platform::BackendService* m_service;
    std::atomic<int> m_state{static_cast<int>(State::NONE)};
    std::vector<std::function<void(bool)>> m_onComplete;
    const void* m_driver = nullptr;
    bool m_waiting = false;
    float m_elapsed = 0.f;
};

} // namespace Tarn
