#include "framework/core/GameFeatureCallbackOneShot.h"

#include "framework/core/FeatureManager.h"

namespace Tarn {

GameFeatureCallbackOneShot::GameFeatureCallbackOneShot(FeatureManager& featureManager, std::string eventType,
                                                       GameFeatureEventCallback callback)
    : m_callback(std::move(callback)), m_featureManager(featureManager), m_eventType(std::move(eventType)) {
    m_featureManager.ListenForGameFeatureEvent(m_eventType, Handler());
    // A provider may have answered inside that call, before the handler was in the list; it is in the
    // list now, so take it out again rather than fire a second time later.
    if (m_fired)
        m_featureManager.StopListeningForGameFeatureEvent(m_eventType, Handler());
    else
        m_subscribed = true;
}

GameFeatureCallbackOneShot::~GameFeatureCallbackOneShot() {
    if (m_subscribed) m_featureManager.StopListeningForGameFeatureEvent(m_eventType, Handler());
}

void GameFeatureCallbackOneShot::OnEvent(const std::string& eventType, const void* sender,
                                         const GameFeatureArgs& args) {
    if (m_fired) return;
    m_fired = true;
    if (m_subscribed) {
        m_featureManager.StopListeningForGameFeatureEvent(m_eventType, Handler());
        m_subscribed = false;
    }
    if (m_callback) m_callback(eventType, sender, args);
}

} // namespace Tarn
