#pragma once
/// Base of every table that a remote key can overwrite. It keeps its authored values as defaults,
/// listens for its key's value, overwrites the fields the value names, and validates the result; a value
/// that does not parse, or does not validate, puts the table back to its defaults.

#include "engine/records/Record.h"
#include "framework/core/GameFeatureEventCallback.h"

#include <cstdint>
#include <string>

namespace Tarn {

class FeatureManager;

class RemoteConfigData : public Engine::Record {
public:
    RemoteConfigData() = default;
    RemoteConfigData(const RemoteConfigData&) = delete;
    RemoteConfigData& operator=(const RemoteConfigData&) = delete;
    ~RemoteConfigData() override;

    /// Remembers the defaults and starts listening for the key.
    void InitRemoteConfig(FeatureManager& features);
    bool ApplyNewData();
    bool HasFreshData() const { return !m_freshData.empty(); }
    int32_t GetHash() const { return m_currentHash; }
    bool IsDifferentToDefault() const { return m_currentHash != m_defaultHash; }

    /// A stable 32-bit hash of a text: the same in every run.
    static int32_t StableHash(const std::string& text);

protected:
    virtual void OnBeforeNewDataApplied() {}
    virtual void OnAfterNewDataApplied() {}
    /// After a value was refused and the defaults put back.
    virtual void OnNewDataRejected() {}
    virtual std::string RemoteConfigKey() const = 0;
    virtual bool AutoApply() const { return true; }
    virtual bool Validate() { return true; }

private:
    void OnUpdated(const std::string&, const void*, const GameFeatureArgs& args);
    void RestoreDefaults();

    FeatureManager* m_features = nullptr;
    std::string m_listenedEvent;
    std::string m_defaultData;
    std::string m_freshData;
    int32_t m_defaultHash = 0;
    int32_t m_currentHash = 0;
};

} // namespace Tarn
