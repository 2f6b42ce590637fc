#pragma once
/// The cloud record: what a player on another phone restores. This part, shared by every game, says
/// when and by which version and install it was built and carries the persistent statistics; the
/// game's own record derives it and adds its progress. Written as compact JSON.

#include "framework/core/StateSaveBase.h"
#include "framework/core/StatsSet.h"
#include "framework/core/UserInfoData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tarn {

class CloudSaveData : public StateSaveBase {
public:
    static constexpr int32_t NO_HASH = -1;

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("localRecordId", localRecordId);
        v.Field("version", version);
        v.Field("timestamp", timestamp);
        v.Field("userInfo", userInfo);
        v.Field("stats", stats);
        v.Field("m_hash", m_hash);
    }

    /// What records are ordered by; the game's is its current street.
    virtual int32_t GetSortValue() const { return 0; }
    virtual std::unique_ptr<CloudSaveData> Copy() const = 0;

    std::string ToSaveFormat();
    /// Hashes the saved form, keeps the hash in the record and answers it.
    int32_t CalculateHash();
    bool IsEqual(CloudSaveData& other);
    static bool CompareCloudData(CloudSaveData& a, CloudSaveData& b) { return a.IsEqual(b); }

    /// Reads a record of type T from its JSON; an old record whose user part held only {"uid": ...}
    /// gets a user part made from that id. Nothing when the text is not a record.
    template <class T>
    static std::unique_ptr<T> UpgradeAndDeserialise(const std::string& json);
    /// The id of an old-form user part ({"uid": "..."}), or empty.
    static std::string FindLegacyUid(const std::string& json);

    std::string localRecordId;
    int32_t version = 0;
    int64_t timestamp = 0; // epoch milliseconds of the device's local reading
    UserInfoData userInfo;
    StatsSet stats;
    int32_t m_hash = NO_HASH;

    /// Reads the text over this record; false when it is not a JSON object.
    bool ReadFrom(const std::string& json);
};

template <class T>
std::unique_ptr<T> CloudSaveData::UpgradeAndDeserialise(const std::string& json) {
    auto record = std::make_unique<T>();
    if (!record->ReadFrom(json)) return nullptr;
    std::string uid = FindLegacyUid(json);
    if (!uid.empty()) record->userInfo = UserInfoData(uid);
    return record;
}

} // namespace Tarn
