#pragma once
/// The fonts text is drawn with: an ordered chain of faces, where each character takes the first face that has a
/// glyph for it. When no face in the chain covers a character, the fallback folders are searched once for a face
/// that does, and that face joins the end of the chain; a character nobody covers is reported once and drawn with
/// the first face's missing-glyph box.
///
/// Chinese, Japanese and Korean share most ideographs by code point but not by shape, so the face that comes second
/// follows the interface language: Japanese takes a Japanese face, every other language the Chinese one (which also
/// covers Hangul). Switching swaps that face and bumps Generation(), so that shaped and measured texts know to lay
/// out again. Faces once loaded stay alive until the library goes, so a stale layout never points at a freed face.
/// Main thread only.

#include "engine/text/Font.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class FontLibrary {
public:
    /// The interface face, the face for Chinese, Japanese and Korean, and where other installed faces are found.
    static constexpr std::string_view DEFAULT_FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    static constexpr std::string_view CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr std::string_view JAPANESE_FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";
    static constexpr std::string_view SYSTEM_FONT_FOLDER = "/usr/share/fonts";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The game's chain: DEFAULT_FONT, then the ideograph face of the language (CJK_FONT, or JAPANESE_FONT for
    /// Japanese), then whatever SYSTEM_FONT_FOLDER holds.
    void AddDefaults();

    /// The interface language's code ("ja", "zh-TW"); before AddDefaults it only chooses the face AddDefaults
    /// will load. Returns the face that left the chain, or nothing when the chain stays as it was.
    const Font* SetLanguage(std::string_view code);
    const std::string& Language() const { return m_language; }
    /// The ideograph face a language draws with; the Japanese face falls back to CJK_FONT when it is not installed.
    static std::string_view IdeographFontFor(std::string_view code);
    /// Counts the changes to the chain that may give a character another face.
    uint64_t Generation() const { return m_generation; }

    /// Appends a face to the chain; nothing (and an error in the log) if it cannot be loaded.
    const Font* Add(std::string_view path, int faceIndex = 0);
    /// A folder searched, with its subfolders, only for characters the chain lacks.
    void AddFallbackFolder(std::string_view folder);

    /// The face to draw `character` with; may load a fallback face. Nothing only when the chain is empty.
    const Font* FaceFor(char32_t character);

    const Font* Primary() const { return m_chain.empty() ? nullptr : m_chain.front().get(); }
    size_t FaceCount() const { return m_chain.size(); }
    const Font& Face(size_t index) const { return *m_chain[index]; }

private:
    const Font* FindFallback(char32_t character);
    void ListSpares();
    /// The face at `path`, taken back from the retired faces or loaded; nothing when it cannot be loaded.
    std::unique_ptr<Font> TakeIdeographFace(std::string_view path);

    std::vector<std::unique_ptr<Font>> m_chain;
    std::vector<std::string> m_fallbackFolders;
    // What each face in the fallback folders covers, read on the first miss, so later misses cost only lookups.
    struct Spare {
        std::string path;
        std::vector<char32_t> characters; // sorted
    };
    std::vector<Spare> m_spares;
    bool m_sparesListed = false;
    std::unordered_map<char32_t, const Font*> m_faceOf;

    std::string m_language;
    // Where the language's ideograph face sits in the chain; npos while it has none.
    size_t m_ideographSlot = std::string::npos;
    // Ideograph faces of earlier languages, kept for a switch back and for layouts not yet redone.
    std::vector<std::unique_ptr<Font>> m_retired;
    uint64_t m_generation = 0;
};

} // namespace Engine
