/*
 * Writes log lines, exceptions and user ids through one routine, as a UTC time, a kind word and
 * the text, into one size-limited file.
 */
#include "platform/desktop/DesktopCrashReporter.h"

#include "platform/desktop/AtomicFile.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>

namespace Platform {

void DesktopCrashReporter::Write(const std::string& kind, const std::string& text) {
    std::string oneLine = text;
    for (char& c : oneLine)
        if (c == '\n' || c == '\r') c = ' ';
    // Cut to whole seconds so that %S prints no fraction.
    auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    AtomicFile::AppendLine(m_file, fmt::format("{:%Y-%m-%dT%H:%M:%SZ} {} {}", now, kind, oneLine), MAX_BYTES);
}

void DesktopCrashReporter::Log(const std::string& line) {
    Write("log", line);
}

void DesktopCrashReporter::RecordException(const std::string& type, const std::string& message) {
    Write("exception", type + ": " + message);
}

void DesktopCrashReporter::SetUserId(const std::string& userId) {
    Write("user", userId);
}

} // namespace Platform
