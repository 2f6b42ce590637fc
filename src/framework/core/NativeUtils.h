#pragma once
/// The framework's thin layer over the device: opening links (web pages, the privacy policy, feedback,
/// the store page, social profiles), the app's settings page, and small device queries.
/// OpenUrl opens its second address whenever that one is set, so a social link opens the web profile.

#include "platform/DeviceFacts.h"
#include "platform/UrlOpener.h"

#include <string>

namespace Tarn {

class FeatureManager;

class NativeUtils {
public:
    /// The device services behind these calls, and the manager whose settings name the addresses (set by
    /// the root from the app's host).
    static void Bind(Platform::UrlOpener* urls, const Platform::DeviceFacts* device, FeatureManager* features);
    static void Init() {}

    static void OpenUrl(const std::string& url, const std::string& urlIfNotRegistered);
    static void OpenPrivacyPolicyLink();
    static constexpr const char* FEEDBACK_NO_ADDRESS = "Feedback: no address is set for the feedback form.";
    /// The feedback web form in the browser; with no address in the game settings it only logs so.
    static void OpenFeedbackLink();
    static void LinkToStore();
    static void OpenAppSettings();
    static void FollowTwitter(const std::string& user);
    static void FollowFacebook(const std::string& user);
    static void FollowInstagram(const std::string& user);
    static void FollowWeChat(const std::string& user);

    static int GetAndroidSDKLevel();
    static std::string GetAndroidDeviceLanguage();
    static std::string DeviceModel();
    static std::string OperatingSystem();
    static std::string GetUserDataForFeedbackEmail();
    static void iOSVersion(int& major, int& medium, int& minor);
    /// The parse behind iOSVersion, on any OS text.
    static void ParseIosVersion(const std::string& osText, int& major, int& medium, int& minor);

    /// A debug aid: blocks the calling thread for 10 s of device time, so the watchdog reports a hang.
    static void ForceAnr();
    static void DebugForceAnr();

private:
    static Platform::UrlOpener* s_urls;
    static const Platform::DeviceFacts* s_device;
};

} // namespace Tarn
