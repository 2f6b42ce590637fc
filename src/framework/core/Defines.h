#pragma once
/// Build words of the framework: the store builds it knows, and named lists that authoring pickers
/// fill and read.

#include <map>
#include <string>
#include <vector>

namespace Tarn {

class Defines {
public:
    struct SKUDefines {
        static constexpr const char* IOS = "ios";
        static constexpr const char* ANDROID_GOOGLE = "google";
        static constexpr const char* ANDROID_UNDERGROUND = "underground";
        static constexpr const char* ANDROID_APPSCLUB = "appsclub";
        static constexpr const char* ANDROID_AMAZON = "amazon";
        static constexpr const char* PC = "pc";
        static constexpr const char* WIN8 = "win8";
    };

    /// Appends `define` to the category's list (made on first use) and gives it back.
    static std::string EditorCategoryDefine(const std::string& category, std::string define);
    /// The category's list, or an empty one.
    static std::vector<std::string> GetEditorDefineList(const std::string& category);

private:
    static std::map<std::string, std::vector<std::string>>& Lists();
};

} // namespace Tarn
