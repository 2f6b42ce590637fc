/*
 * Answers questions about a finished street plan: a chunk template for a yard size, a yard by
 * house number, its address and its seed. An index out of range is tolerated, each lookup having
 * its own fallback: the first yard, an empty address or the computed seed.
 */
#include "game/world/StreetDefinition.h"

#include "framework/core/Logging.h"

namespace Game {

namespace {
constexpr int LEVEL_SEED_STREET_FACTOR = 10;

size_t SizeIndex(LevelSize size) {
    int i = static_cast<int>(size);
    // A size outside the enumeration lands on the ANY list, which keeps the array index in bounds.
    return static_cast<size_t>(i >= 0 && i < LEVEL_SIZE_COUNT ? i : static_cast<int>(LevelSize::ANY));
}
} // namespace

const std::vector<std::string>& StreetChunkSizes::List(LevelSize size) const {
    return m_sizeFiltered[SizeIndex(size)];
}

std::vector<std::string>& StreetChunkSizes::List(LevelSize size) {
    return m_sizeFiltered[SizeIndex(size)];
}

int StreetChunkSizes::GetCountAvailable(LevelSize size) const {
    int any = GetCountForSpecificSize(LevelSize::ANY);
    return size == LevelSize::ANY ? any : any + GetCountForSpecificSize(size);
}

std::optional<std::string> StreetChunkSizes::PickRandom(Engine::Random& levelRandom, LevelSize size) const {
    const std::vector<std::string>& any = List(LevelSize::ANY);
    // ANY is handled apart because the code below would count its list twice.
    if (size == LevelSize::ANY) {
        if (any.empty()) return std::nullopt;
        return any[static_cast<size_t>(levelRandom.Range(0, static_cast<int>(any.size())))];
    }
    const std::vector<std::string>& own = List(size);
    if (any.empty() && own.empty()) return std::nullopt;
    // One draw covers both lists end to end: with 3 ANY and 2 own templates, 0 to 2 pick from ANY,
    // and 3 and 4 become own[0] and own[1].
    int i = levelRandom.Range(0, static_cast<int>(any.size() + own.size()));
    if (i < static_cast<int>(any.size())) return any[static_cast<size_t>(i)];
    return own[static_cast<size_t>(i) - any.size()];
}

int StreetDefinition::GetNumYards() const {
    if (m_data.m_yardDefinitions.empty()) Tarn::Logging::LogError("No yard definitions found.");
    return static_cast<int>(m_data.m_yardDefinitions.size());
}

const YardDefinition& StreetDefinition::GetYard(int houseNum) const {
    // Static, so the returned reference stays valid after the call when there are no yards.
    static const YardDefinition s_none;
    const auto& yards = m_data.m_yardDefinitions;
    if (yards.empty()) return s_none;
    if (houseNum < 0 || houseNum >= static_cast<int>(yards.size())) return yards[0];
    return yards[static_cast<size_t>(houseNum)];
}

std::string StreetDefinition::GetAddressOfYard(int yardNumber) const {
    const auto& addresses = m_data.m_addresses;
    if (yardNumber < 0 || yardNumber >= static_cast<int>(addresses.size())) return {};
    return addresses[static_cast<size_t>(yardNumber)];
}

int StreetDefinition::GetLevelSeed(int houseNum) const {
    const auto& overrides = m_data.m_yardSeedOverrides;
    if (houseNum >= 0 && houseNum < static_cast<int>(overrides.size()) && overrides[static_cast<size_t>(houseNum)] != 0)
        return overrides[static_cast<size_t>(houseNum)];
    // Yard 3 of street 12 gets 3 + 10 * 12 = 123.
    return houseNum + LEVEL_SEED_STREET_FACTOR * m_data.m_streetNumber;
}

bool StreetDefinition::IsTutorialStreet() const {
    return !m_data.m_yardDefinitions.empty() &&
           m_data.m_yardDefinitions[0].Feature() == YardDefinition::YARD_FEATURE_TUTORIAL;
}

} // namespace Game
