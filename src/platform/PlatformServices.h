#pragma once
/// The phone's services as the feature modules reach them: one pointer per service, null when the
/// device has none. The app fills it and publishes it as the shared property "platformServices"; the
/// queue is pumped once a frame before the game's update.

namespace Platform {

class AdService;
class AnalyticsService;
class BackendService;
class CrashReporter;
class DeepLinkService;
class GameServicesPlatform;
class MainThreadQueue;
class NotificationService;
class RegionService;
class RemoteConfigService;
class ReviewLauncher;
class SavedGamesService;
class ShareSheet;
class StoreService;
class UrlOpener;

struct PlatformServices {
    static constexpr const char* SHARED_PROPERTY = "platformServices";

    MainThreadQueue* queue = nullptr;
    AdService* ads = nullptr;
    StoreService* store = nullptr;
    BackendService* backend = nullptr;
    RemoteConfigService* remoteConfig = nullptr;
    AnalyticsService* analytics = nullptr;
    CrashReporter* crashes = nullptr;
    DeepLinkService* links = nullptr;
    NotificationService* notifications = nullptr;
    GameServicesPlatform* gameServices = nullptr;
    SavedGamesService* savedGames = nullptr;
    ReviewLauncher* review = nullptr;
    ShareSheet* share = nullptr;
    UrlOpener* urls = nullptr;
    RegionService* region = nullptr;
};

} // namespace Platform
