#pragma once
/// Sharing on the desktop: the picture (PNG) and the text are saved under the installation's shared/
/// folder, and a sheet says where (drawn by whoever sets the presenter; logged either way).

#include "platform/ShareSheet.h"

#include <filesystem>
#include <functional>

namespace Platform {

class DesktopShareSheet final : public ShareSheet {
public:
    explicit DesktopShareSheet(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    void Share(const std::string& text, const Picture& picture) override;
    void SetNoticePresenter(std::function<void(const std::string& message)> presenter) {
        m_presenter = std::move(presenter);
    }
    /// The picture of the last share, or empty.
    const std::filesystem::path& LastPicture() const { return m_lastPicture; }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_lastPicture;
    std::function<void(const std::string&)> m_presenter;
    unsigned m_count = 0;
};

} // namespace Platform
