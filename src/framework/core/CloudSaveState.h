#pragma once
/// The cloud-save module's record: when this install last saved to the cloud, the warnings shown since,
/// whether it was offered or did a restore, and the identity of its cloud record.
/// Times are epoch milliseconds; -1 means never.

#include "engine/time/DateTime.h"
#include "framework/core/StateSaveBase.h"

#include <cstdint>
#include <map>
#include <string>

namespace Tarn {

class ITimeManager;

class CloudSaveState : public StateSaveBase {
public:
    /// An account linked to the cloud record; kept in memory only (maps are never saved).
    struct CloudAccountLink {
        std::string accoutId;
        std::map<std::string, std::string> customProperties;
        friend bool operator==(const CloudAccountLink&, const CloudAccountLink&) = default;
    };

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("lastCloudSave", lastCloudSave);
        v.Field("numWarnings", numWarnings);
        v.Field("promptedToRestore", promptedToRestore);
        v.Field("hasRestored", hasRestored);
        v.Field("currentRecordId", currentRecordId);
    }

    bool HasSaved() const { return lastCloudSave >= 0; }
    void UpdateLastSaveTimestamp(int64_t timestamp) {
        lastCloudSave = timestamp;
        numWarnings = 0;
    }
    int64_t GetLastSaveTimestamp() const { return lastCloudSave; }
    bool CompareTimeStampEqual(int64_t other) const { return other == lastCloudSave; }
    /// The last save as a date-time (from epoch milliseconds, no time-zone conversion).
    Engine::DateTime GetTimeOfLastSave() const;
    /// The clock's anti-tamper now minus the last save.
    Engine::TimeSpan GetTimeSinceLastSave(const ITimeManager& clock) const;

    /// This install's cloud record id, made on first request.
    const std::string& GetCurrentRecordId();
    static std::string CreateNewCustomRecordId();

    void RegisterRestorePrompt() { promptedToRestore = true; }
    bool HasBeenPromptedToRestore() const { return promptedToRestore; }
    void RegisterWarningPrompt() { ++numWarnings; }
    bool HasDoneWarningPrompt() const { return numWarnings > 0; }
    void OnCloudRestored(std::string recordId, int64_t timestamp) {
        currentRecordId = std::move(recordId);
        numWarnings = 0;
        lastCloudSave = timestamp;
        hasRestored = true;
    }
    bool HasRestored() const { return hasRestored; }

    void LinkAccount(const std::string& linkType, CloudAccountLink link) { m_accountLinks[linkType] = std::move(link); }
    void UnlinkAccount(const std::string& linkType) { m_accountLinks.erase(linkType); }
    const std::map<std::string, CloudAccountLink>& AccountLinks() const { return m_accountLinks; }
    void CopyAccountLinks(const CloudSaveState& other) { m_accountLinks = other.m_accountLinks; }
    bool CompareAccountLinks(const CloudSaveState& other) const { return m_accountLinks == other.m_accountLinks; }

    int64_t lastCloudSave = -1;
    int32_t numWarnings = 0;
    bool promptedToRestore = false;
    bool hasRestored = false;
    std::string currentRecordId;

private:
    std::map<std::string, CloudAccountLink> m_accountLinks;
};

} // namespace Tarn
