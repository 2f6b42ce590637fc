#pragma once
/// The game's screen texts by term (the catalogue is TermDefines), over the same language state as
/// Localisation; see LocalisationFacade. Its device locale chooses the street-name list.

#include "framework/ui/LocalisationFacade.h"

#include <optional>

namespace Tarn {

class StringTable final : public LocalisationFacade<StringTable> {
public:
    /// Safe to call more than once; without a device locale the locale stays empty.
    static void Init() { InitFacade(false, ""); }

    /// The term's note for translators; nothing when no language has the term.
    static std::optional<std::string> GetMeta(std::string_view term) { return LanguageLibrary::Shared().GetMeta(term); }
    /// The text without its rich-text tags: "<b>Go</b>!" gives "Go!".
    static std::string StripRichTextFormatting(std::string_view text);
};

} // namespace Tarn
