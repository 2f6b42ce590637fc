/*
 * Keeps an ordered chain of fonts and answers which face draws a character. FaceFor tries the
 * m_faceOf cache, then m_chain in order, then FindFallback, which has ListSpares read the fallback
 * folders when that list is missing or stale. SetLanguage swaps the face at m_ideographSlot and
 * parks the old one in m_retired, from where TakeIdeographFace can bring it back. The cache holds
 * bare pointers to faces, so Add, AddDefaults and SetLanguage clear it and raise m_generation when
 * they change the chain.
 */
#include "engine/text/FontLibrary.h"

#include "engine/base/Log.h"

#include <hb.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Engine {

namespace {
bool IsFontFile(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == ".ttf" || extension == ".otf" || extension == ".ttc";
}

// Accepts the bare code or one followed by a separator, in either case: "ja", "JA" and "ja_JP"
// pass, while "jav" fails on its third character and "j" on its length.
bool IsJapanese(std::string_view code) {
    if (code.size() < 2 || (code.size() > 2 && code[2] != '-' && code[2] != '_')) return false;
    return std::tolower((unsigned char)code[0]) == 'j' && std::tolower((unsigned char)code[1]) == 'a';
}
} // namespace

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

void FontLibrary::AddDefaults() {
    Add(DEFAULT_FONT);
    if (std::unique_ptr<Font> face = TakeIdeographFace(IdeographFontFor(m_language))) {
        // Taken before the push, so it is the new face's index: 1 after a loaded default font, 0
        // if that font failed to load.
        m_ideographSlot = m_chain.size();
        m_chain.push_back(std::move(face));
        m_faceOf.clear();
        ++m_generation;
    }
    AddFallbackFolder(SYSTEM_FONT_FOLDER);
}

std::string_view FontLibrary::IdeographFontFor(std::string_view code) {
    if (!IsJapanese(code)) return CJK_FONT;
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined counts as not
    // installed.
    if (std::filesystem::is_regular_file(JAPANESE_FONT, error)) return JAPANESE_FONT;
    static bool s_told = false;
    if (!s_told) {
        s_told = true;
        Log::Warningf("The Japanese face '{}' is not installed; Japanese is drawn with '{}'", JAPANESE_FONT, CJK_FONT);
    }
    return CJK_FONT;
}

const Font* FontLibrary::SetLanguage(std::string_view code) {
    m_language = code;
    // Without an ideograph face in the chain there is nothing to swap; the stored language still
    // steers a later AddDefaults.
    if (m_ideographSlot == std::string::npos) return nullptr;
    std::string_view wanted = IdeographFontFor(code);
    if (m_chain[m_ideographSlot]->Path() == wanted) return nullptr;
    std::unique_ptr<Font> face = TakeIdeographFace(wanted);
    if (!face) return nullptr;
    // Only the owning pointer moves to m_retired, so this address stays valid for the caller.
    const Font* leaving = m_chain[m_ideographSlot].get();
    m_retired.push_back(std::move(m_chain[m_ideographSlot]));
    m_chain[m_ideographSlot] = std::move(face);
    // A spare that joined the chain may be the face that just came in; a chain lists each face once.
    for (size_t i = m_chain.size(); i-- > 0;) {
        // Example: the chain is default, Japanese, CJK_FONT, the last having joined as a spare.
        // Switching to "zh" loads CJK_FONT into slot 1, and the older copy at index 2 is retired,
        // not freed, because layouts may still point at it. Walking backwards keeps the erase from
        // shifting entries not yet visited.
        if (i != m_ideographSlot && m_chain[i]->Path() == wanted) {
            m_retired.push_back(std::move(m_chain[i]));
            m_chain.erase(m_chain.begin() + std::ptrdiff_t(i));
            // Erasing an entry in front of the slot moves the ideograph face down by one, so the
            // index has to follow.
            if (i < m_ideographSlot) --m_ideographSlot;
        }
    }
    // The face that left may be the only one for some characters: it is a spare again.
    m_sparesListed = false;
    m_faceOf.clear();
    ++m_generation;
    return leaving;
}

// Hands ownership to the caller and drops the empty entry from m_retired. A face taken back is the
// same object with the same Id. Matching is by path alone, and a fresh load takes face 0.
std::unique_ptr<Font> FontLibrary::TakeIdeographFace(std::string_view path) {
    for (auto it = m_retired.begin(); it != m_retired.end(); ++it) {
        if ((*it)->Path() != path) continue;
        std::unique_ptr<Font> face = std::move(*it);
        m_retired.erase(it);
        return face;
    }
    return Font::Load(path);
}

const Font* FontLibrary::Add(std::string_view path, int faceIndex) {
    std::unique_ptr<Font> font = Font::Load(path, faceIndex);
    if (!font) return nullptr;
    m_chain.push_back(std::move(font));
    // A new face may cover characters that were given the missing-glyph box so far.
    m_faceOf.clear();
    ++m_generation;
    return m_chain.back().get();
}

void FontLibrary::AddFallbackFolder(std::string_view folder) {
    m_fallbackFolders.emplace_back(folder);
    m_sparesListed = false;
}

const Font* FontLibrary::FaceFor(char32_t character) {
    if (m_chain.empty()) return nullptr;
    if (auto known = m_faceOf.find(character); known != m_faceOf.end()) return known->second;

    const Font* face = nullptr;
    for (const auto& font : m_chain) {
        if (font->HasGlyph(character)) {
            face = font.get();
            break;
        }
    }
    if (!face) face = FindFallback(character);
    if (!face) {
        Log::Warningf("No installed font has a glyph for U+{:04X}", uint32_t(character));
        face = m_chain.front().get();
    }
    // The missing-glyph answer is cached as well, which keeps the folder search and the warning
    // from repeating for every use of the character until the cache is cleared.
    m_faceOf[character] = face;
    return face;
}

const Font* FontLibrary::FindFallback(char32_t character) {
    if (!m_sparesListed) ListSpares();
    for (auto spare = m_spares.begin(); spare != m_spares.end(); ++spare) {
        if (!std::binary_search(spare->characters.begin(), spare->characters.end(), character)) continue;
        std::unique_ptr<Font> font = TakeIdeographFace(spare->path);
        // The path has been used by now; after the erase `spare` is no longer valid. Removing the
        // entry keeps the same face from joining twice.
        m_spares.erase(spare);
        if (!font) return nullptr;
        Log::Infof("Font '{}' joins the fallback chain for U+{:04X}", font->Path(), uint32_t(character));
        // Joining at the end leaves characters covered by earlier faces where they were, so
        // neither the cache nor m_generation is touched.
        m_chain.push_back(std::move(font));
        return m_chain.back().get();
    }
    return nullptr;
}

void FontLibrary::ListSpares() {
    std::vector<std::string> paths;
    for (const std::string& folder : m_fallbackFolders) {
        std::error_code error;
        // A folder that cannot be opened is skipped. An error from is_regular_file does not end
        // the walk, since increment overwrites it before the condition is tested again.
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_regular_file(error) && IsFontFile(it->path())) paths.push_back(it->path().string());
        }
    }
    // Sorted, so that the same machine always picks the same face.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());

    m_spares.clear();
    for (std::string& path : paths) {
        bool chained = std::any_of(m_chain.begin(), m_chain.end(), [&](const auto& f) { return f->Path() == path; });
        if (chained) continue;
        // The Japanese faces serve Japanese only: as spares they would take symbols from the faces that drew them
        // before they were installed, and change how other languages look.
        if (std::filesystem::path(path).parent_path() == std::filesystem::path(JAPANESE_FONT).parent_path()) continue;
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
        if (!blob) continue;
        // Index 0 matches the face that TakeIdeographFace loads for this path, so the coverage
        // listed here is that of the face that will join.
        hb_face_t* face = hb_face_create(blob, 0);
        hb_set_t* set = hb_set_create();
        hb_face_collect_unicodes(face, set);
        Spare spare{std::move(path), {}};
        spare.characters.reserve(hb_set_get_population(set));
        // hb_set_next starts from the invalid value and yields code points in ascending order,
        // which is the order the binary search in FindFallback relies on.
        for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(set, &c);)
            spare.characters.push_back(char32_t(c));
        hb_set_destroy(set);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        if (!spare.characters.empty()) m_spares.push_back(std::move(spare));
    }
    m_sparesListed = true;
}

} // namespace Engine
