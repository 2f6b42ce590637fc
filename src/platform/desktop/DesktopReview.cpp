/*
 * Opens the configured store page through the URL opener and turns a refusal into an exception; an
 * empty address gives only a notice.
 */
#include "platform/desktop/DesktopReview.h"

#include "platform/UrlOpener.h"

#include "engine/base/Log.h"

#include <stdexcept>

namespace Platform {

void DesktopReview::ShowReview() {
    if (m_storePage.empty()) {
        Engine::Log::Info(std::string("Review: ") + NO_ADDRESS);
        if (m_presenter) m_presenter(NO_ADDRESS);
        return;
    }
    if (!m_urls.OpenUrl(m_storePage)) throw std::runtime_error("the store page could not be opened");
}

} // namespace Platform
