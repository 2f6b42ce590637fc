/*
 * Reads the services file strictly into the record's fields, then checks the region, whose form
 * the JSON reader does not know.
 */
#include "app/ServicesConfig.h"

#include "engine/records/Json.h"

#include <fstream>
#include <sstream>

namespace App {

namespace {
bool IsRegion(const std::string& r) {
    // Empty means no override. "GB" passes; "GBR" and "G1" do not. The casts matter because
    // isalpha is undefined for negative char values.
    return r.empty() || (r.size() == 2 && std::isalpha(static_cast<unsigned char>(r[0])) &&
                         std::isalpha(static_cast<unsigned char>(r[1])));
}
} // namespace

bool ServicesConfig::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        error = file.string() + ": cannot be read";
        return false;
    }
    Engine::ReadResult result = Engine::FromJson(text.str(), *this, Engine::ReadMode::Strict);
    if (!result.Ok()) {
        error = file.string() + ": " + result.error;
        return false;
    }
    if (!IsRegion(region)) {
        error = file.string() + ": /region must be two letters, not '" + region + "'";
        return false;
    }
    // A file may set cloudDir to an empty string, which replaces the default, so it is put back
    // here.
    if (cloudDir.empty()) cloudDir = "cloud";
    return true;
}

} // namespace App
