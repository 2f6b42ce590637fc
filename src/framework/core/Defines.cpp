/*
 * Keeps named lists of words in one process-wide map, appending duplicates as they come.
 */
#include "framework/core/Defines.h"

namespace Tarn {

std::map<std::string, std::vector<std::string>>& Defines::Lists() {
    // Built on the first call, so registrations made during static initialisation find a
    // constructed map.
    static std::map<std::string, std::vector<std::string>> s_lists;
    return s_lists;
}

std::string Defines::EditorCategoryDefine(const std::string& category, std::string define) {
    Lists()[category].push_back(define);
    return define;
}

std::vector<std::string> Defines::GetEditorDefineList(const std::string& category) {
    auto it = Lists().find(category);
    return it == Lists().end() ? std::vector<std::string>{} : it->second;
}

} // namespace Tarn
