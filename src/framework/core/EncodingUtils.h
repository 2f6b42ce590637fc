#pragma once
/// Text encodings for small stored secrets: Base64 of UTF-8 text, and a scrambler that hides a text
/// from casual reading (not encryption). The scrambler's key is a setting handed in by its user; there
/// is no built-in key, and scrambling without one is refused.

#include <string>
#include <string_view>

namespace Tarn {

class EncodingUtils {
public:
    class StringObfucator {
    public:
        /// Base64 of the text's bytes.
        static std::string ToBase64(std::string_view text);
        /// The bytes of Base64 text, taken as it stands: missing "=" padding is not added.
        static std::string FromBase64(std::string_view text);

        /// The key that Encode and Decode use.
        void SetObfucateString(std::string key) { m_key = std::move(key); }
        bool HasKey() const { return !m_key.empty(); }
        /// Base64 of the text XORed with the key; without a key, an error and empty text.
        std::string Encode(std::string_view text) const;
        /// Inverse of Encode; empty for text that is not Base64 or without a key.
        std::string Decode(std::string_view encoded) const;
        /// The text's bytes XORed with the key's, the key repeating.
        static std::string XoREncode(std::string_view text, std::string_view key);

    private:
        std::string m_key;
    };
};

} // namespace Tarn
