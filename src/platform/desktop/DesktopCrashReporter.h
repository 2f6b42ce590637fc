#pragma once
/// Crash reports as lines of a bounded text file (crashes.log): log lines, non-fatal exceptions, and
/// the user they belong to.

#include "platform/CrashReporter.h"

#include <filesystem>

namespace Platform {

class DesktopCrashReporter final : public CrashReporter {
public:
    static constexpr size_t MAX_BYTES = 512 * 1024;

    explicit DesktopCrashReporter(std::filesystem::path file) : m_file(std::move(file)) {}

    void Log(const std::string& line) override;
    void RecordException(const std::string& type, const std::string& message) override;
    void SetUserId(const std::string& userId) override;

private:
    void Write(const std::string& kind, const std::string& text);

    std::filesystem::path m_file;
};

} // namespace Platform
