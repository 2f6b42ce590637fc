/*
 * Runs one dependency check for the features that ask and hands its outcome to their callbacks.
 * InitCommon queues a callback while the outcome is open. The service's answer writes just the
 * atomic state, and the driving feature's next Update sees the change and delivers it.
 */
#include "features/crashreporting/BackendStartup.h"

#include "features/common/FeatureServices.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/Logging.h"
#include "platform/BackendService.h"

#include <fmt/format.h>

namespace Tarn {

BackendStartup& BackendStartup::For(FeatureManager& features) {
    std::shared_ptr<BackendStartup> startup;
    if (!features.GetSharedProperty<std::shared_ptr<BackendStartup>>(SHARED_PROPERTY, startup) || !startup) {
        const Platform::PlatformServices* services = FindPlatformServices(features);
        startup = std::make_shared<BackendStartup>(features, services ? services->backend : nullptr);
        features.SetSharedProperty(SHARED_PROPERTY, startup);
    }
    return *startup;
}

void BackendStartup::InitCommon(std::function<void(bool ready)> onComplete, const void* caller) {
    switch (GetState()) {
    case State::NONE:
        m_onComplete.push_back(std::move(onComplete));
        if (!m_driver) m_driver = caller;
        Start();
        return;
    case State::INITIALISING:
        m_onComplete.push_back(std::move(onComplete));
        return;
    case State::READY:
    case State::FAILED: {
        // The event goes out again for each request that comes after the outcome is known, so
        // listeners must cope with hearing it more than once.
        bool ready = IsReadyToGo();
        if (onComplete) onComplete(ready);
        Announce(ready);
        return;
    }
    }
}

void BackendStartup::Start() {
    m_state = static_cast<int>(State::INITIALISING);
    m_waiting = true;
    m_elapsed = 0.f;
    // The state fails at once, but m_waiting stays true, so the queue hears false at the driver's
    // next Update and not inside InitCommon.
    if (!m_service) {
        Logging::LogError("Backend - Init Failed with code NoBackendOnThisDevice");
        m_state = static_cast<int>(State::FAILED);
        return;
    }
    // An answer after the time-out still sets the state, but nobody is told any more.
    std::atomic<int>* state = &m_state;
    // The check holds a weak pointer, so an answer that arrives after this object is gone is
    // dropped; the lock keeps it alive while the state is written.
    std::shared_ptr<BackendStartup> self;
    m_features.GetSharedProperty<std::shared_ptr<BackendStartup>>(SHARED_PROPERTY, self);
    std::weak_ptr<BackendStartup> weak = self;
    m_service->CheckDependencies([weak, state](bool available, std::string status) {
        std::shared_ptr<BackendStartup> alive = weak.lock();
        if (!alive) return;
        if (!available) Logging::LogError("Backend - Init Failed with code " + status);
        *state = static_cast<int>(available ? State::READY : State::FAILED);
    });
}

void BackendStartup::Update(const void* caller) {
    // Counting one caller keeps the clock honest: four features adding the same frame time would
    // reach the 20 seconds after 5.
    if (!m_waiting || caller != m_driver) return;
    if (GetState() == State::INITIALISING) {
        m_elapsed += FrameSeconds();
        if (m_elapsed < INIT_TIMEOUT) return;
        m_state = static_cast<int>(State::FAILED);
        Logging::LogError(
            fmt::format("Backend - timed out trying to initialise after {} seconds", static_cast<int>(INIT_TIMEOUT)));
    }
    Deliver();
}

void BackendStartup::Deliver() {
    m_waiting = false;
    bool ready = IsReadyToGo();
    std::vector<std::function<void(bool)>> callbacks = m_onComplete;
    for (auto& callback : callbacks)
        if (callback) callback(ready);
    Announce(ready);
}

void BackendStartup::Announce(bool ready) {
    m_features.BroadcastGameFeatureEvent(GameFeatureEventTypes::Google::OnFirebaseSetupComplete, this, ready);
}

} // namespace Tarn
