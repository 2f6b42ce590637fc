#pragma once
/// Small facts about the device that support data, feedback mails and analytics report.

#include <string>

namespace Platform {

class DeviceFacts {
public:
    virtual ~DeviceFacts() = default;
    virtual std::string DeviceModel() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// Two-letter language code ("en"), empty when unknown.
    virtual std::string Language() const = 0;
    /// The platform's API level where it has one; 0 otherwise or on any error.
    virtual int SdkLevel() const = 0;
};

} // namespace Platform
