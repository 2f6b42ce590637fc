#pragma once
/// The review flow on the desktop: the game's store page opens with xdg-open, or, when no address is
/// set, a sheet says so (drawn by whoever sets the presenter; logged either way).

#include "platform/ReviewLauncher.h"

#include <functional>
#include <string>

namespace Platform {

class UrlOpener;

class DesktopReview final : public ReviewLauncher {
public:
    DesktopReview(UrlOpener& urls, std::string storePage) : m_urls(urls), m_storePage(std::move(storePage)) {}

    /// Throws when the address cannot be opened.
    void ShowReview() override;
    void SetNoticePresenter(std::function<void(const std::string& message)> presenter) {
        m_presenter = std::move(presenter);
    }

    static constexpr const char* NO_ADDRESS = "No store page is set for this game, so there is nothing to review.";

private:
    UrlOpener& m_urls;
    std::string m_storePage;
    std::function<void(const std::string&)> m_presenter;
};

} // namespace Platform
