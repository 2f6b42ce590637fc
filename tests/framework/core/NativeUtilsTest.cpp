/*
 * Exercises the static platform helpers and the text encoder against recording fakes. The fixture
 * hands NativeUtils a fake opener, fixed device facts and a feature manager whose reader serves
 * two in-memory settings assets, and the tests then compare the addresses that the opener
 * collected. NativeUtils holds these pointers in static state, so each test that binds objects has
 * to unbind them before they are destroyed. The encoder test stands apart and binds nothing.
 */
#include "framework/core/NativeUtils.h"
#include "framework/core/EncodingUtils.h"
#include "framework/core/FeatureManager.h"
#include "framework/ui/LanguageLibrary.h"

#include "framework/LogCapture.h"

#include <gtest/gtest.h>

using namespace Tarn;

namespace {

struct RecordingOpener : Platform::UrlOpener {
    std::vector<std::string> opened;
    bool OpenUrl(const std::string& url) override { return opened.push_back(url), true; }
    bool OpenAppSettings() override { return opened.emplace_back("settings"), true; }
};

struct FixedDevice : Platform::DeviceFacts {
    std::string DeviceModel() const override { return "D"; }
    std::string OperatingSystem() const override { return "O"; }
    std::string Language() const override { return "en"; }
    int SdkLevel() const override { return 0; }
};

struct NativeFixture : ::testing::Test {
    NativeFixture() {
        // Paths other than these two yield nullopt, as if the asset were absent. The second asset
        // names a Twitter page but no Facebook page, which is what sends FollowFacebook to its app
        // link.
        features.SetResourceReader([](std::string_view path) -> std::optional<std::string> {
            if (path == "gameSettings") return R"({"m_version": 140, "m_gameId": "G", "m_privacyUrl": "https://p"})";
            if (path == "nativeUtilsSettings") return R"({"m_twitterWeb": "https://tw.example/"})";
            return std::nullopt;
        });
        NativeUtils::Bind(&opener, &device, &features);
    }
    // The destructor body runs before the members are destroyed, so the static pointers are
    // cleared while their targets still exist.
    ~NativeFixture() override { NativeUtils::Bind(nullptr, nullptr, nullptr); }
    FeatureManager features;
    RecordingOpener opener;
    FixedDevice device;
};

} // namespace

TEST_F(NativeFixture, OpenUrlPrefersItsSecondAddress) {
    NativeUtils::OpenUrl("a://first", "");
    NativeUtils::OpenUrl("a://first", "https://second");
    NativeUtils::FollowTwitter("abc");
    NativeUtils::FollowFacebook("abc"); // no web page configured: the app link
    NativeUtils::OpenPrivacyPolicyLink();
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"a://first", "https://second", "https://tw.example/abc",
                                                       "fb://profile/abc", "https://p"}));
}

TEST(NativeFeedback, TheFormOpensOnlyWhenItsAddressIsSet) {
    struct Case {
        const char* settings;
        std::vector<std::string> opened;
    };
    // A missing key must act like an empty address: nothing opens and the message is logged. The
    // set address must open without that message.
    for (const Case& c : {Case{R"({"m_feedbackUrl": "https://form.example/mow"})", {"https://form.example/mow"}},
                          Case{R"({"m_feedbackUrl": ""})", {}}, Case{"{}", {}}}) {
        FeatureManager features;
        features.SetResourceReader([&](std::string_view path) -> std::optional<std::string> {
            if (path == "gameSettings") return std::string(c.settings);
            return std::nullopt;
        });
        RecordingOpener opener;
        NativeUtils::Bind(&opener, nullptr, &features);
        LogCapture log;
        NativeUtils::OpenFeedbackLink();
        // Unbinds inside the loop, since opener and features die at the end of each pass.
        NativeUtils::Bind(nullptr, nullptr, nullptr);
        EXPECT_EQ(opener.opened, c.opened) << c.settings;
        EXPECT_EQ(log.Has(NativeUtils::FEEDBACK_NO_ADDRESS), c.opened.empty()) << c.settings;
    }
}

TEST_F(NativeFixture, FeedbackTextAndOsVersions) {
    // The language is the one the game speaks, which the player may have chosen over the device's.
    LanguageLibrary& languages = LanguageLibrary::Shared();
    // The library is shared by the whole process, so it is emptied before and after to keep other
    // tests' languages out. The fake device reports "en", so lang=de below can only come from
    // here.
    languages.Clear();
    languages.AddLanguage({.name = "German", .code = "de"});
    languages.SetCurrentLanguageCode("de");
    EXPECT_EQ(NativeUtils::GetUserDataForFeedbackEmail(),
              "title=G<br>sku=google<br>lang=de<br>version=140<br>device=D<br>os=O");
    languages.Clear();
    struct Case {
        const char* os;
        int major, medium, minor;
    };
    for (Case c : {Case{"iOS 14.2", 14, 2, 0}, Case{"iPhone OS 9.3.5", 9, 3, 5}, Case{"Android OS 13", 0, 0, 0},
                   Case{"iOS x.4", 0, 4, 0}}) {
        // Starting at -1 shows that the parser really writes its zeros. "iOS 14.2" gives 14, 2 and
        // 0 for the absent part, and "iOS x.4" gives 0 for the unreadable part yet still reads the
        // 4.
        int a = -1, b = -1, d = -1;
        NativeUtils::ParseIosVersion(c.os, a, b, d);
        EXPECT_EQ(std::vector<int>({a, b, d}), std::vector<int>({c.major, c.medium, c.minor})) << c.os;
    }
}

TEST(Encoding, Base64AndTheScramblerNeedsItsKey) {
    using S = EncodingUtils::StringObfucator;
    EXPECT_EQ(S::ToBase64("mow"), "bW93");
    EXPECT_EQ(S::FromBase64("bW93"), "mow");
    EXPECT_EQ(S::FromBase64("bW9"), ""); // padding is not added here
    // Mend: the scrambler had a built-in key; it is a setting now, and without one nothing is scrambled.
    LogCapture log;
    S scrambler;
    EXPECT_EQ(scrambler.Encode("secret"), "");
    EXPECT_EQ(log.Errors().size(), 1u);
    scrambler.SetObfucateString("k3y");
    std::string hidden = scrambler.Encode("secret");
    // The round trip below would also pass with plain Base64, so this shows that the key changes
    // the text.
    EXPECT_NE(hidden, S::ToBase64("secret"));
    EXPECT_EQ(scrambler.Decode(hidden), "secret");
}
