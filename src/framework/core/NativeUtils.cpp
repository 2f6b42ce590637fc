/*
 * Turns requests for links and device facts into calls on the services given to Bind. Link methods
 * take their addresses from settings loaded through the bound feature manager and pass them to
 * OpenUrl, while device queries read the bound facts. Bind has to run first: until then links open
 * nothing and the device queries return empty text or 0. The bound pointers are static, shared by
 * all callers and not owned here.
 */
#include "framework/core/NativeUtils.h"

#include "engine/base/Log.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameSettings.h"
#include "framework/core/NativeUtilsSettings.h"
#include "framework/ui/Localisation.h"

#include <fmt/format.h>

#include <chrono>
#include <sstream>

namespace Tarn {

namespace {
constexpr double FORCED_HANG_SECONDS = 10.0;

FeatureManager* s_boundFeatures = nullptr;

// Null until a manager is bound. Afterwards it points at the object LoadSettings returned by
// reference, so callers must not delete it.
NativeUtilsSettings* Addresses() {
    return s_boundFeatures ? &s_boundFeatures->LoadSettings<NativeUtilsSettings>(NativeUtilsSettings::RESOURCE_PATH)
                           : nullptr;
}

GameSettings* Game() {
    return s_boundFeatures ? &s_boundFeatures->LoadSettings<GameSettings>(GameSettings::RESOURCE_PATH) : nullptr;
}

// The member pointer selects which network's base to use. Empty text, from a missing manager or a
// blank base, makes OpenUrl fall back to the app link. No separator is inserted before the user's
// name, so the base must already end with one if the site needs it.
std::string WebProfile(std::string NativeUtilsSettings::*base, const std::string& user) {
    NativeUtilsSettings* settings = Addresses();
    if (!settings || (settings->*base).empty()) return {};
    return settings->*base + user;
}
} // namespace

Platform::UrlOpener* NativeUtils::s_urls = nullptr;
const Platform::DeviceFacts* NativeUtils::s_device = nullptr;

void NativeUtils::Bind(Platform::UrlOpener* urls, const Platform::DeviceFacts* device, FeatureManager* features) {
    s_urls = urls;
    s_device = device;
    s_boundFeatures = features;
}

void NativeUtils::OpenUrl(const std::string& url, const std::string& urlIfNotRegistered) {
    const std::string& target = urlIfNotRegistered.empty() ? url : urlIfNotRegistered;
    // An empty address still goes to the opener, which tells the player that none is set.
    if (s_urls) s_urls->OpenUrl(target);
}

// The same address fills both parameters, so OpenUrl's choice makes no difference, and a blank one
// still reaches the opener.
void NativeUtils::OpenPrivacyPolicyLink() {
    if (GameSettings* s = Game()) OpenUrl(s->m_privacyUrl, s->m_privacyUrl);
}

void NativeUtils::OpenFeedbackLink() {
    GameSettings* s = Game();
    // The form is a web page outside the game; without its address there is nowhere to send the player.
    if (!s || s->m_feedbackUrl.empty()) {
        Engine::Log::Info(FEEDBACK_NO_ADDRESS);
        return;
    }
    OpenUrl(s->m_feedbackUrl, s->m_feedbackUrl);
}

void NativeUtils::LinkToStore() {
    if (GameSettings* s = Game()) OpenUrl(s->m_gameLink, s->m_gameLink);
}

void NativeUtils::OpenAppSettings() {
    if (s_urls) s_urls->OpenAppSettings();
}

void NativeUtils::FollowTwitter(const std::string& user) {
    OpenUrl(fmt::format("twitter://user?screen_name={0}", user), WebProfile(&NativeUtilsSettings::m_twitterWeb, user));
}

// With m_facebookWeb blank the app link is opened; once it is set, the app link is still built but
// the web profile wins.
void NativeUtils::FollowFacebook(const std::string& user) {
    OpenUrl(fmt::format("fb://profile/{0}", user), WebProfile(&NativeUtilsSettings::m_facebookWeb, user));
}

void NativeUtils::FollowInstagram(const std::string& user) {
    OpenUrl(fmt::format("instagram://user?username={0}", user), WebProfile(&NativeUtilsSettings::m_instagramWeb, user));
}

// The user's name is ignored: the web address is the base alone.
void NativeUtils::FollowWeChat(const std::string&) {
    OpenUrl("weixin://", WebProfile(&NativeUtilsSettings::m_weChatWeb, ""));
}

int NativeUtils::GetAndroidSDKLevel() {
    return s_device ? s_device->SdkLevel() : 0;
}

std::string NativeUtils::GetAndroidDeviceLanguage() {
    return s_device ? s_device->Language() : "";
}

std::string NativeUtils::DeviceModel() {
    return s_device ? s_device->DeviceModel() : "";
}

std::string NativeUtils::OperatingSystem() {
    return s_device ? s_device->OperatingSystem() : "";
}

// Fields are joined with HTML line breaks. Without a bound manager the title is empty and the
// version is 0, but the text keeps its shape.
std::string NativeUtils::GetUserDataForFeedbackEmail() {
    GameSettings* settings = Game();
    return "title=" + (settings ? settings->m_gameId : std::string()) +
           "<br>sku=google<br>lang=" + Localisation::GetLanguageCode() +
           "<br>version=" + std::to_string(settings ? settings->m_version : 0) + "<br>device=" + DeviceModel() +
           "<br>os=" + OperatingSystem();
}

void NativeUtils::ParseIosVersion(const std::string& osText, int& major, int& medium, int& minor) {
    major = medium = minor = 0;
    std::string rest = osText;
    auto strip = [&](const std::string& prefix) {
        size_t at = rest.find(prefix);
        if (at != std::string::npos) rest.erase(at, prefix.size());
    };
    // Text naming neither system is emptied, so the loop below reads nothing and the result stays
    // 0.0.0.
    if (rest.find("iPhone") != std::string::npos)
        strip("iPhone OS ");
    else if (rest.find("iOS") != std::string::npos)
        strip("iOS ");
    else
        rest.clear();
    int* parts[] = {&major, &medium, &minor};
    std::stringstream pieces(rest);
    std::string piece;
    // "iOS 17.2" has been cut to "17.2" here, giving major 17 and medium 2 while minor keeps its
    // 0. A fourth piece is not read.
    for (int i = 0; i < 3 && std::getline(pieces, piece, '.'); ++i) {
        try {
            size_t used = 0;
            int value = std::stoi(piece, &used);
            // stoi stops at the first non-digit, so "4b" gives 4 with one of two characters used,
            // and the part stays 0. Pieces without a number, or too large for an int, throw and
            // also leave 0.
            if (used == piece.size()) *parts[i] = value;
        } catch (const std::exception&) {
        }
    }
    Engine::Log::Infof("OS version {} gives {}.{}.{}", osText, major, medium, minor);
}

void NativeUtils::iOSVersion(int& major, int& medium, int& minor) {
    ParseIosVersion(OperatingSystem(), major, medium, minor);
}

void NativeUtils::ForceAnr() {
    DebugForceAnr();
}

void NativeUtils::DebugForceAnr() {
    auto until = std::chrono::system_clock::now() + std::chrono::duration<double>(FORCED_HANG_SECONDS);
    // Spins instead of sleeping, and does not return to the caller until the deadline passes.
    while (std::chrono::system_clock::now() < until) {
    }
}

} // namespace Tarn
