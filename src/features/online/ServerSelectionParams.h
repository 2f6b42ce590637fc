#pragma once
/// The server's side of the selection: a rule attached to a piece of server data, naming for each key
/// the client values it allows (comma-separated) and the dates it applies between. The game ships the
/// type and its matching rule; only the server uses them.

#include "engine/records/Record.h"
#include "features/online/ClientSelectionParams.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarn {

class ServerSelectionParams : public Engine::Record {
public:
    static constexpr const char* VALUE_SEPARATOR = ",";

    std::optional<std::vector<std::string>> GetValues(const std::string& key) const;
    std::optional<std::string> GetValuesCSV(const std::string& key) const;
    void SetValues(const std::string& key, const std::string& csv);
    void AddValue(const std::string& key, const std::string& value);
    void AddNewCriteria(const std::string& key, const std::string& csv) {
        keys.push_back(key);
        val.push_back(csv);
    }
    ServerSelectionParams& SetStartDate(int64_t epochMs) {
        dateStart = epochMs;
        return *this;
    }
    ServerSelectionParams& SetEndDate(int64_t epochMs) {
        dateEnd = epochMs;
        return *this;
    }
    bool IsDateValid(int64_t nowEpochMs) const;
    /// Every key of the rule allows the client's value exactly (no trimming, case counts).
    bool MatchAllCriteria(const ClientSelectionParams& client) const;
    static bool HasStringInCSV(const std::string& searched, const std::string& csv);

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("keys", keys);
        v.Field("val", val);
        v.Field("dateStart", dateStart);
        v.Field("dateEnd", dateEnd);
    }

    std::vector<std::string> keys;
    std::vector<std::string> val;
    int64_t dateStart = 0;
    int64_t dateEnd = 0;

private:
    int IndexOf(const std::string& key) const;
};

/// "a,b" from {"a", "b"}, and back; empty parts are kept.
std::string ToCSV(const std::vector<std::string>& parts);
std::vector<std::string> ToListFromCSV(const std::string& text);

} // namespace Tarn
