/*
 * Builds the desktop services over one data directory, each with its own file or folder there
 * where it keeps one, and gathers pointers to them in the services bundle. Those that answer later
 * share the one queue.
 */
#include "platform/desktop/DesktopPlatform.h"

namespace Platform {

namespace {
// An absolute path is taken as it stands; "cloud" becomes a folder inside the data directory.
std::filesystem::path Under(const std::filesystem::path& dataDir, const std::string& path) {
    std::filesystem::path p(path);
    return p.is_absolute() ? p : dataDir / p;
}
} // namespace

// Members are built in the order the class declares them: the queue comes first because others
// take it, and game services come before saved games, which receive them.
DesktopPlatform::DesktopPlatform(const Config& config, UrlOpener& urls)
    : m_store(m_queue, config.dataDir / "store.json", config.products), m_backend(m_queue),
      m_remoteConfig(m_queue, config.dataDir / "remote-config.json"), m_analytics(config.dataDir / "analytics.jsonl"),
      m_crashes(config.dataDir / "crashes.log"), m_links(m_queue),
      m_notifications(config.dataDir / "notifications.json"), m_gameServices(m_queue, config.dataDir / "profile.json"),
      m_savedGames(m_queue, Under(config.dataDir, config.cloudDir), m_gameServices), m_review(urls, config.storePage),
      m_share(config.dataDir / "shared"), m_ads(m_queue, config.isOnline),
      m_region(config.http, config.regionEndpoint, config.region) {
    // The bundle points into this object and at the caller's `urls`, so it is valid only while
    // both live at the same address.
    m_services.queue = &m_queue;
    m_services.ads = &m_ads;
    m_services.store = &m_store;
    m_services.backend = &m_backend;
    m_services.remoteConfig = &m_remoteConfig;
    m_services.analytics = &m_analytics;
    m_services.crashes = &m_crashes;
    m_services.links = &m_links;
    m_services.notifications = &m_notifications;
    m_services.gameServices = &m_gameServices;
    m_services.savedGames = &m_savedGames;
    m_services.review = &m_review;
    m_services.share = &m_share;
    m_services.urls = &urls;
    m_services.region = &m_region;
}

} // namespace Platform
