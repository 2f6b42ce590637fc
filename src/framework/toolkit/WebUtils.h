#pragma once
/// Base64 of UTF-8 text, forgiving missing padding when reading.

#include <string>
#include <string_view>

namespace Tarn {

class WebUtils {
public:
    static std::string ToBase64(std::string_view text);
    /// Missing "=" padding is added first.
    static std::string FromBase64(std::string_view text);
};

} // namespace Tarn
