#pragma once
/// The street names of one language, in the order streets are named; street n takes name n modulo the
/// count. The filters only serve the tool that gathers the names.

#include "engine/records/Record.h"

#include <string>
#include <vector>

namespace Game {

class StreetNamesCollection : public Engine::Record {
public:
    /// The name of street `streetNum` (negative numbers count as 0); empty when there are no names.
    const std::string& GetName(int streetNum) const;

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_names", m_names);
        v.Field("m_allowedLength", m_allowedLength);
        v.Field("m_blackListWords", m_blackListWords);
        v.Field("m_whiteListWords", m_whiteListWords);
        v.Field("m_truncations", m_truncations);
        v.Field("m_targetCount", m_targetCount);
        v.Field("m_regexFilter", m_regexFilter);
    }

    std::vector<std::string> m_names;
    std::vector<int32_t> m_allowedLength{0, 0};
    std::vector<std::string> m_blackListWords;
    std::vector<std::string> m_whiteListWords;
    std::vector<std::string> m_truncations;
    int32_t m_targetCount = 0;
    std::string m_regexFilter;
};

} // namespace Game
