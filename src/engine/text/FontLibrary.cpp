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
} // namespace

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

void FontLibrary::AddDefaults() {
    Add(DEFAULT_FONT);
    Add(CJK_FONT);
    AddFallbackFolder(SYSTEM_FONT_FOLDER);
}

const Font* FontLibrary::Add(std::string_view path, int faceIndex) {
    std::unique_ptr<Font> font = Font::Load(path, faceIndex);
    if (!font) return nullptr;
    m_chain.push_back(std::move(font));
    // A new face may cover characters that were given the missing-glyph box so far.
    m_faceOf.clear();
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
    m_faceOf[character] = face;
    return face;
}

const Font* FontLibrary::FindFallback(char32_t character) {
    if (!m_sparesListed) ListSpares();
    for (auto spare = m_spares.begin(); spare != m_spares.end(); ++spare) {
        if (!std::binary_search(spare->characters.begin(), spare->characters.end(), character)) continue;
        std::unique_ptr<Font> font = Font::Load(spare->path);
        m_spares.erase(spare);
        if (!font) return nullptr;
        Log::Infof("Font '{}' joins the fallback chain for U+{:04X}", font->Path(), uint32_t(character));
        m_chain.push_back(std::move(font));
        return m_chain.back().get();
    }
    return nullptr;
}

void FontLibrary::ListSpares() {
    std::vector<std::string> paths;
    for (const std::string& folder : m_fallbackFolders) {
        std::error_code error;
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
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
        if (!blob) continue;
        hb_face_t* face = hb_face_create(blob, 0);
        hb_set_t* set = hb_set_create();
        hb_face_collect_unicodes(face, set);
        Spare spare{std::move(path), {}};
        spare.characters.reserve(hb_set_get_population(set));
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
