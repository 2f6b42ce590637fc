#pragma once
/// Decoding of a link's query parameters.

#include <map>
#include <string>
#include <string_view>

namespace Tarn {

class DeepLinkHelper {
public:
    /// The parameters between the first and second `splitPoint`: "a=1&a=2;b" gives a -> "1,2", b -> "".
    /// No percent-decoding; a malformed entry logs "Invalid Deeplink ..." and gives nothing.
    static std::map<std::string, std::string> DecodeQueryParameters(std::string_view deeplink, char splitPoint);
};

} // namespace Tarn
