#pragma once
/// Every desktop stand-in of one installation, made over its data directory, and the services bundle
/// that the feature modules reach. The app pumps Queue() once a frame and calls ShowDueNotifications
/// every frame, also while the game is in the background.

#include "platform/MainThreadQueue.h"
#include "platform/PlatformServices.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/DesktopCrashReporter.h"
#include "platform/desktop/DesktopDeepLinks.h"
#include "platform/desktop/DesktopGameServices.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopRegion.h"
#include "platform/desktop/DesktopRemoteConfig.h"
#include "platform/desktop/DesktopReview.h"
#include "platform/desktop/DesktopSavedGames.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/DesktopStore.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

class UrlOpener;

class DesktopPlatform {
public:
    struct Config {
        std::filesystem::path dataDir;
        /// Relative to the data directory unless absolute.
        std::string cloudDir = "cloud";
        std::vector<DesktopStore::ProductInfo> products;
        std::string storePage;
        /// Whether the network can be reached; house adverts load only then.
        std::function<bool()> isOnline;
        /// The region query's client, base address and the region set for the installation.
        Engine::HttpClient* http = nullptr;
        std::string regionEndpoint;
        std::string region;
    };

    DesktopPlatform(const Config& config, UrlOpener& urls);

    MainThreadQueue& Queue() { return m_queue; }
    const PlatformServices& Services() const { return m_services; }
    DesktopStore& Store() { return m_store; }
    DesktopDeepLinks& Links() { return m_links; }
    DesktopNotifications& Notifications() { return m_notifications; }
    DesktopGameServices& GameServices() { return m_gameServices; }
    DesktopSavedGames& SavedGames() { return m_savedGames; }
    DesktopShareSheet& Share() { return m_share; }
    DesktopReview& Review() { return m_review; }
    DesktopBackend& Backend() { return m_backend; }
    DesktopAds& Ads() { return m_ads; }

    void ShowDueNotifications(int64_t nowLocalSeconds) { m_notifications.ShowDue(nowLocalSeconds); }

private:
    MainThreadQueue m_queue;
    DesktopStore m_store;
    DesktopBackend m_backend;
    DesktopRemoteConfig m_remoteConfig;
    DesktopAnalytics m_analytics;
    DesktopCrashReporter m_crashes;
    DesktopDeepLinks m_links;
    DesktopNotifications m_notifications;
    DesktopGameServices m_gameServices;
    DesktopSavedGames m_savedGames;
    DesktopReview m_review;
    DesktopShareSheet m_share;
    DesktopAds m_ads;
    DesktopRegion m_region;
    PlatformServices m_services;
};

} // namespace Platform
