/*
 * Looks keys up by a linear, case-sensitive search in which the first match wins; a missing key
 * gives -1 or nullopt.
 */
#include "features/online/ClientSelectionParams.h"

namespace Tarn {

int ClientSelectionParams::GetIndex(const std::string& key) const {
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return static_cast<int>(i);
    return -1;
}

std::optional<std::string> ClientSelectionParams::GetValue(const std::string& key) const {
    int index = GetIndex(key);
    // The lists can differ in length: with three keys and two values, the third key is found but
    // has no value.
    if (index < 0 || static_cast<size_t>(index) >= val.size()) return std::nullopt;
    return val[static_cast<size_t>(index)];
}

ClientSelectionParams& ClientSelectionParams::SetValue(const std::string& key, const std::string& value) {
    int index = GetIndex(key);
    if (index >= 0 && static_cast<size_t>(index) < val.size())
        val[static_cast<size_t>(index)] = value;
    else
        AddCriteria(key, value);
    return *this;
}

} // namespace Tarn
