/*
 * Writes one share as a text file and, when the pixels fit their stated size, a PNG of the same
 * stem, then reports both in one message.
 */
#include "platform/desktop/DesktopShareSheet.h"

#include "platform/desktop/AtomicFile.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <cstring>

namespace Platform {

void DesktopShareSheet::Share(const std::string& text, const Picture& picture) {
    auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // The counter keeps two shares within one second apart, as the time goes only to whole
    // seconds.
    std::string stem = fmt::format("share-{:%Y%m%d-%H%M%S}-{}", now, ++m_count);
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    std::filesystem::path textFile = m_folder / (stem + ".txt");
    std::filesystem::path pictureFile = m_folder / (stem + ".png");
    bool ok = AtomicFile::Write(textFile, text);
    // The memcpy below relies on this match of four bytes a pixel: 2 by 2 needs 16.
    bool hasPicture = picture.width > 0 && picture.height > 0 &&
                      picture.rgba.size() == static_cast<size_t>(picture.width) * picture.height * 4;
    if (hasPicture) {
        Engine::Image image(picture.width, picture.height);
        std::memcpy(image.Data(), picture.rgba.data(), picture.rgba.size());
        // SavePng stands before ok, so a failed text does not keep the picture from being saved.
        ok = image.SavePng(pictureFile.string()) && ok;
        if (ok) m_lastPicture = pictureFile;
    }
    std::string message = ok ? fmt::format("Saved to {}", (hasPicture ? pictureFile : textFile).string())
                             : fmt::format("Could not save under {}", m_folder.string());
    Engine::Log::Info("Share: " + message);
    if (m_presenter) m_presenter(message);
}

} // namespace Platform
