/*
 * Prepares a news record after its fields are read and picks the entry for a player's language.
 * Init must run first, since GetNews falls back on the default index it sets.
 */
#include "features/online/NewsUpdate.h"

#include "framework/core/GameSave.h"

#include <algorithm>
#include <cctype>

namespace Tarn {

namespace {

// Ignores case but compares the whole code, so "EN" matches "en" while "en-US" does not.
bool SameLanguage(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace

bool NewsUpdate::Init() {
    m_default = -1;
    for (size_t i = 0; i < local.size() && m_default < 0; ++i)
        if (SameLanguage(local[i].lang, "en")) m_default = static_cast<int>(i);
    if (m_default < 0 && !local.empty()) m_default = 0;
    if (m_default >= 0) {
        const LocalNews fallback = local[static_cast<size_t>(m_default)];
        for (LocalNews& entry : local) {
            // The two links are replaced as a pair, judged by url alone: an entry with its own url
            // keeps an empty url2.
            if (entry.url.empty()) {
                entry.url = fallback.url;
                entry.url2 = fallback.url2;
            }
            std::replace(entry.txt.begin(), entry.txt.end(), '^', '\n');
        }
    }
    return seq > 0 && m_default >= 0;
}

const NewsUpdate::LocalNews* NewsUpdate::Find(const std::string& language) const {
    for (const LocalNews& entry : local)
        if (SameLanguage(entry.lang, language)) return &entry;
    return nullptr;
}

// Returns null only if no language matches and no default is set. The pointer refers into `local`,
// so changing that list can invalidate it.
const NewsUpdate::LocalNews* NewsUpdate::GetNews(const std::string& language) const {
    if (const LocalNews* entry = Find(language)) return entry;
    return m_default >= 0 ? &local[static_cast<size_t>(m_default)] : nullptr;
}

bool NewsUpdate::ShouldIgnore(const std::string& language) const {
    return (options & OPTION_IGNORE_WITHOUT_LANGUAGE) != 0 && !Find(language);
}

void NewsUpdate::Acknowledge(GameSave& save) const {
    save.SetIntValue(SEEN_KEY, seq);
}

} // namespace Tarn
