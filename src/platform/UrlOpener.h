#pragma once
/// Opens an address with whatever the device uses for it (a browser, a mail program, another app).

#include <string>

namespace Platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// False when nothing could be started for it.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// The page of this app's settings in the system.
    virtual bool OpenAppSettings() = 0;
};

} // namespace Platform
