/*
 * Turns a cloud record into JSON and back, and compares records by hash and timestamp.
 */
#include "features/cloudsave/CloudSaveData.h"

#include "engine/records/Json.h"

#include <regex>

namespace Tarn {

std::string CloudSaveData::ToSaveFormat() {
    return Engine::ToJson(*this);
}

int32_t CloudSaveData::CalculateHash() {
    // FNV-1a: stable across runs and machines, unlike std::hash.
    uint32_t h = 2166136261u;
    for (unsigned char c : ToSaveFormat()) {
        h ^= c;
        h *= 16777619u;
    }
    // Clearing the top bit keeps the hash non-negative, so it can't equal NO_HASH (-1).
    m_hash = static_cast<int32_t>(h & 0x7FFFFFFF);
    return m_hash;
}

bool CloudSaveData::IsEqual(CloudSaveData& other) {
    return CalculateHash() == other.CalculateHash() && timestamp == other.timestamp;
}

// Matches only when uid is the sole member: "userInfo":{"uid":"a1"} gives "a1", while a user part
// with further fields gives an empty string.
std::string CloudSaveData::FindLegacyUid(const std::string& json) {
    static const std::regex s_legacy(R"rx("userInfo"\s*:\s*\{\s*"uid"\s*:\s*"([^"]*?)"\s*\})rx");
    std::smatch match;
    return std::regex_search(json, match, s_legacy) ? match[1].str() : std::string();
}

bool CloudSaveData::ReadFrom(const std::string& json) {
    return Engine::FromJson(json, *this, Engine::ReadMode::Lenient).Ok();
}

} // namespace Tarn
