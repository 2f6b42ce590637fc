/*
 * Answers the device facts from files under /sys and /etc, the uname call and the locale
 * variables, read afresh at each call. A source that can't be read gives a fallback text, or an
 * empty language, and no error.
 */
#include "platform/desktop/DesktopDeviceFacts.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>

namespace Platform {

namespace {
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// PRETTY_NAME="Debian GNU/Linux 12 (bookworm)"
std::string PrettyName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    const std::string key = "PRETTY_NAME=";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        // Strips one pair of double quotes, so "Debian" in quotes becomes Debian; an unquoted
        // value stays as it is.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    return "Linux";
}
} // namespace

std::string DesktopDeviceFacts::DeviceModel() const {
    std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? "Linux desktop" : product;
}

std::string DesktopDeviceFacts::OperatingSystem() const {
    utsname u{};
    std::string os = PrettyName();
    // If uname fails, the system's name goes out without the kernel part.
    if (uname(&u) == 0) os += std::string(" (") + u.sysname + " " + u.release + ")";
    return os;
}

std::string DesktopDeviceFacts::Language() const {
    // The first variable that is not empty decides, even when it names no language: LC_ALL=C with
    // LANG=de_DE gives empty.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return LanguageOfLocale(value);
    }
    return {};
}

std::string LanguageOfLocale(const std::string& locale) {
    if (locale.size() < 2 || !std::isalpha(static_cast<unsigned char>(locale[0])) ||
        !std::isalpha(static_cast<unsigned char>(locale[1])))
        return {};
    // A third letter means a longer word and not a two-letter code, so "deu" gives empty too,
    // while "de_DE" passes.
    if (locale.size() > 2 && std::isalpha(static_cast<unsigned char>(locale[2]))) return {}; // "POSIX"
    std::string lang = locale.substr(0, 2);
    for (char& c : lang)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lang;
}

} // namespace Platform
