/*
 * Copies text while jumping from each '<' past the next '>'.
 */
#include "framework/ui/StringTable.h"

namespace Tarn {

std::string StringTable::StripRichTextFormatting(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            // Without a closing '>' the '<' is kept as text, as in "a < b".
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

} // namespace Tarn
