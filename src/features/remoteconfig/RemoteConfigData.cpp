/*
 * Lets a remote JSON text overwrite a record's fields and puts the authored ones back when the
 * text is refused. InitRemoteConfig keeps the defaults as JSON, starts listening and then
 * announces the table. An update event stores its text in m_freshData, and ApplyNewData parses and
 * validates it; with AutoApply off the text waits until ApplyNewData is called.
 */
#include "features/remoteconfig/RemoteConfigData.h"

#include "engine/records/Json.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/Logging.h"

#include <stdexcept>

namespace Tarn {

int32_t RemoteConfigData::StableHash(const std::string& text) {
    uint32_t hash = 2166136261u; // FNV-1a
    // Reading unsigned bytes keeps the hash the same whether or not plain char is signed.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

RemoteConfigData::~RemoteConfigData() {
    // The stored event name is used because RemoteConfigKey() is pure virtual here and the derived
    // part is already destroyed.
    if (m_features)
        m_features->StopListeningForGameFeatureEvent(
            m_listenedEvent, GameFeatureEventCallback::Bind(*this, &RemoteConfigData::OnUpdated));
}

void RemoteConfigData::InitRemoteConfig(FeatureManager& features) {
    // Must run before a remote value is applied, since the fields' present values become the
    // defaults.
    m_defaultData = Engine::ToJson(*this);
    m_defaultHash = m_currentHash = StableHash(m_defaultData);
    if (!m_features) {
        m_features = &features;
        m_listenedEvent = GameFeatureEventTypes::Cloud::RemoteConfigItemUpdatedEventName(RemoteConfigKey());
        features.ListenForGameFeatureEvent(m_listenedEvent,
                                           GameFeatureEventCallback::Bind(*this, &RemoteConfigData::OnUpdated));
    }
    // Announced last: a ready RemoteConfigFeature answers with the key's value, which reaches the
    // table only if it is already listening.
    features.BroadcastGameFeatureEvent(GameFeatureEventTypes::Cloud::OnRemoteConfigRecieverReady, this,
                                       RemoteConfigKey());
}

void RemoteConfigData::OnUpdated(const std::string&, const void*, const GameFeatureArgs& args) {
    const auto* value = args.GetArgsAsValidType<StringEventArgs>();
    if (!value) return;
    m_freshData = value->value;
    if (AutoApply()) ApplyNewData();
}

bool RemoteConfigData::ApplyNewData() {
    // Runs even when no text is waiting, so an override must not count on a change following.
    OnBeforeNewDataApplied();
    if (m_freshData.empty()) return false;
    std::string fresh = std::move(m_freshData);
    // A moved-from string has unspecified content, so it is cleared for HasFreshData to turn
    // false; a refused text is not tried again.
    m_freshData.clear();
    try {
        if (!Engine::FromJson(fresh, *this, Engine::ReadMode::Lenient)) {
            RestoreDefaults();
            OnNewDataRejected();
            return false;
        }
        if (!Validate()) {
            RestoreDefaults();
            OnNewDataRejected();
            std::string message = "RemoteConfig data " + RemoteConfigKey() + " failed Validate";
            Logging::LogError(message);
            if (m_features) {
                ExceptionEventArgs report(std::make_exception_ptr(std::runtime_error(message)));
                m_features->BroadcastGameFeatureEvent(GameFeatureEventTypes::Analytics::OnExceptionReported, this,
                                                      report);
            }
            return false;
        }
    } catch (const std::exception&) {
        RestoreDefaults();
        OnNewDataRejected();
        return false;
    }
    m_currentHash = StableHash(fresh);
    OnAfterNewDataApplied();
    return true;
}

void RemoteConfigData::RestoreDefaults() {
    // Returns to the authored values, not to the last accepted remote ones.
    Engine::FromJson(m_defaultData, *this, Engine::ReadMode::Lenient);
}

} // namespace Tarn
