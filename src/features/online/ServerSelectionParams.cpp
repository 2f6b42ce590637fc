/*
 * Stores a selection rule as two parallel lists, where val[i] holds the comma-separated values
 * allowed for keys[i], and tests a client's values against it. Lookups go through IndexOf, and the
 * lists are split only when single values are needed. The date check is separate from
 * MatchAllCriteria, so a caller wanting both has to call both.
 */
#include "features/online/ServerSelectionParams.h"

namespace Tarn {

std::string ToCSV(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += ServerSelectionParams::VALUE_SEPARATOR;
        text += parts[i];
    }
    return text;
}

std::vector<std::string> ToListFromCSV(const std::string& text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        // For "ab,c" the first pass takes two characters from 0 and the second takes the rest from
        // 3. "a,,b" gives an empty middle part, and "a," an empty last one.
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

int ServerSelectionParams::IndexOf(const std::string& key) const {
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return static_cast<int>(i);
    return -1;
}

std::optional<std::string> ServerSelectionParams::GetValuesCSV(const std::string& key) const {
    int index = IndexOf(key);
    // The lists are read as separate fields and may differ in length, so a key without a value is
    // treated as absent.
    if (index < 0 || static_cast<size_t>(index) >= val.size()) return std::nullopt;
    return val[static_cast<size_t>(index)];
}

std::optional<std::vector<std::string>> ServerSelectionParams::GetValues(const std::string& key) const {
    std::optional<std::string> csv = GetValuesCSV(key);
    if (!csv) return std::nullopt;
    return ToListFromCSV(*csv);
}

void ServerSelectionParams::SetValues(const std::string& key, const std::string& csv) {
    int index = IndexOf(key);
    if (index >= 0 && static_cast<size_t>(index) < val.size())
        val[static_cast<size_t>(index)] = csv;
    else
        AddNewCriteria(key, csv);
}

void ServerSelectionParams::AddValue(const std::string& key, const std::string& value) {
    int index = IndexOf(key);
    if (index >= 0 && static_cast<size_t>(index) < val.size())
        val[static_cast<size_t>(index)] += VALUE_SEPARATOR + value;
    else
        AddNewCriteria(key, value);
}

// The start is inclusive, the end exclusive, and 0 leaves that side open: with 100 to 200, 100 and
// 199 pass but 200 does not.
bool ServerSelectionParams::IsDateValid(int64_t now) const {
    if (dateStart != 0 && now < dateStart) return false;
    return dateEnd == 0 || now < dateEnd;
}

bool ServerSelectionParams::HasStringInCSV(const std::string& searched, const std::string& csv) {
    for (const std::string& part : ToListFromCSV(csv))
        if (part == searched) return true;
    return false;
}

// Every key has to match, but any one of its listed values will do. A rule without keys matches
// every client; a value the client lacks or leaves empty fails the rule.
bool ServerSelectionParams::MatchAllCriteria(const ClientSelectionParams& client) const {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i >= val.size()) return false;
        std::optional<std::string> value = client.GetValue(keys[i]);
        if (!value || value->empty() || !HasStringInCSV(*value, val[i])) return false;
    }
    return true;
}

} // namespace Tarn
