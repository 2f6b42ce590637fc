/*
 * Checks Base64 and the conversions among UTF-8, UTF-16LE and UTF-32 against fixed tables, then
 * feeds results back through the inverse call. Lenient UTF decoding is expected to turn bad input
 * into replacement characters, while Base64Decode and the strict UTF-16 decoder give an empty
 * optional. The tests share no state and can run in any order.
 */
#include "engine/base/Base64.h"
#include "engine/base/Utf.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
std::string AsText(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}
} // namespace

TEST(Base64, KnownValuesAndRoundTrip) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFF\xFE\x00\x01", "//4AAQ=="},
    };
    for (auto [plain, encoded] : cases) {
        // The length call stops at the first zero byte, so the case starting with 0xFF measures 2;
        // adding 2 brings in its zero and 0x01 for four bytes in all. Another case with a zero
        // inside would be cut short here.
        const std::string text(plain, std::char_traits<char>::length(plain) + (plain[0] == '\xFF' ? 2 : 0));
        EXPECT_EQ(Base64Encode(text), encoded);
        auto decoded = Base64Decode(encoded);
        // Ends the test on failure, because the next check dereferences the optional.
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(AsText(*decoded), text);
    }
    // 256 is 3 * 85 + 1, so this covers each byte value and also ends in a padded group.
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
    EXPECT_EQ(AsText(*Base64Decode("Zm9v\nYmFy ")), "foobar");
}

TEST(Base64, RejectsMalformed) {
    // In turn: short padding, none, too much, a character outside the alphabet, data after
    // padding, and padding in front.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg="})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(Utf, RoundTripsAcrossEncodings) {
    // Latin, accented, Korean, a supplementary-plane emoji.
    const std::string text = "Mow \xC3\xA9t\xC3\xA9 \xEC\x9E\x94\xEB\x94\x94 \xF0\x9F\x8C\xB1";
    const std::u32string utf32 = Utf8ToUtf32(text);
    EXPECT_EQ(utf32, (std::u32string{U'M', U'o', U'w', U' ', 0xE9, U't', 0xE9, U' ', 0xC794, 0xB514, U' ', 0x1F331}));
    EXPECT_EQ(Utf32ToUtf8(utf32), text);

    const std::vector<uint8_t> utf16 = Utf8ToUtf16LE(text);
    ASSERT_EQ(utf16.size(), 26u); // 11 units plus a surrogate pair
    // U+1F331 less 0x10000 is 0xF331; its top ten bits give 0xD83C and its low ten 0xDF31, each
    // stored low byte first.
    EXPECT_EQ((std::vector<uint8_t>(utf16.end() - 4, utf16.end())), (std::vector<uint8_t>{0x3C, 0xD8, 0x31, 0xDF}));
    EXPECT_EQ(Utf16LEToUtf8(utf16), text);
    EXPECT_TRUE(IsValidUtf8(text));
}

TEST(Utf, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u32string expected;
    };
    // A refused sequence yields one replacement per byte, so ED A0 80 gives three. The literal
    // before "b" is split because the hex escape would otherwise take the b as another digit.
    const Case cases[] = {
        {"a\x80"
         "b",
         {U'a', REPLACEMENT_CHARACTER, U'b'}},                        // stray continuation byte
        {"\xC3", {REPLACEMENT_CHARACTER}},                            // truncated
        {"\xC0\xAF", {REPLACEMENT_CHARACTER, REPLACEMENT_CHARACTER}}, // overlong '/'
        {"\xED\xA0\x80", {REPLACEMENT_CHARACTER, REPLACEMENT_CHARACTER, REPLACEMENT_CHARACTER}}, // surrogate
        {"\xF4\x90\x80\x80"
         "z",
         {REPLACEMENT_CHARACTER, REPLACEMENT_CHARACTER, REPLACEMENT_CHARACTER, REPLACEMENT_CHARACTER,
          U'z'}}, // above U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToUtf32(c.utf8), c.expected);
        EXPECT_FALSE(IsValidUtf8(c.utf8));
    }
    // Unpaired surrogate and an odd trailing byte in UTF-16.
    const std::vector<uint8_t> broken{0x00, 0xD8, 0x41, 0x00, 0x42};
    EXPECT_EQ(Utf16LEToUtf8(broken), "\xEF\xBF\xBD"
                                     "A\xEF\xBF\xBD");
    // Strict decoding refuses what is not UTF-16LE text, and takes what is.
    using Bytes = std::vector<uint8_t>;
    // An odd byte count, a lone low surrogate, a lone high one, and the mixed case above.
    for (const Bytes& bad : {Bytes{0x41}, Bytes{0x00, 0xDC}, Bytes{0x3D, 0xD8}, broken})
        EXPECT_EQ(Utf16LEToUtf8Strict(bad), std::nullopt);
    // Empty input is valid text, so it gives an empty string and not nullopt.
    for (const char* text : {"", "{\"a\":1}", "G\xC3\xA4rtner \xF0\x9F\x8C\xB1"})
        EXPECT_EQ(Utf16LEToUtf8Strict(Utf8ToUtf16LE(text)), text);
}
