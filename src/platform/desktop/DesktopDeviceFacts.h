#pragma once
/// Device facts of a Linux desktop: the machine's product name, the system's pretty name and kernel,
/// and the language of the environment.

#include "platform/DeviceFacts.h"

namespace Platform {

class DesktopDeviceFacts final : public DeviceFacts {
public:
    std::string DeviceModel() const override;
    std::string OperatingSystem() const override;
    std::string Language() const override;
    int SdkLevel() const override { return 0; }
};

/// The two-letter language of a locale text such as "de_DE.UTF-8"; empty unless it starts with two
/// letters ("C" and "POSIX" give empty).
std::string LanguageOfLocale(const std::string& locale);

} // namespace Platform
