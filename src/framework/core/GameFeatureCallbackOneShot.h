#pragma once
/// A subscription that calls its callback exactly once, for the first delivery of its event, and then
/// ends. An immediate-notify provider that answers while it subscribes counts as that first delivery:
/// the subscription then never enters the list at all.
/// The one-shot must outlive its subscription; its destructor ends one that never fired.

#include "framework/core/GameFeatureEventCallback.h"

#include <string>

namespace Tarn {

class FeatureManager;

class GameFeatureCallbackOneShot {
public:
    GameFeatureCallbackOneShot(FeatureManager& featureManager, std::string eventType,
                               GameFeatureEventCallback callback);
    ~GameFeatureCallbackOneShot();
    GameFeatureCallbackOneShot(const GameFeatureCallbackOneShot&) = delete;
    GameFeatureCallbackOneShot& operator=(const GameFeatureCallbackOneShot&) = delete;

    bool HasFired() const { return m_fired; }

private:
    void OnEvent(const std::string& eventType, const void* sender, const GameFeatureArgs& args);
    GameFeatureEventCallback Handler() {
        return GameFeatureEventCallback::Bind(*this, &GameFeatureCallbackOneShot::OnEvent);
    }

    GameFeatureEventCallback m_callback;
    FeatureManager& m_featureManager;
    std::string m_eventType;
    bool m_fired = false;
    bool m_subscribed = false;
};

} // namespace Tarn
