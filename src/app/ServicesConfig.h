#pragma once
/// The optional services file of an installation (services.json in the data directory). Every address
/// is empty by default, so as shipped nothing leaves the machine.

#include "engine/records/Record.h"

#include <filesystem>
#include <string>

namespace App {

struct ServicesConfig : Engine::Record {
    std::string gameServer;     // base address of the game server
    std::string regionEndpoint; // base address of the consent region query
    std::string ntpHost;        // host[:port] for network time
    std::string region;         // two letters, overriding the device's region
    std::string cloudDir = "cloud";

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("gameServer", gameServer);
        v.Field("regionEndpoint", regionEndpoint);
        v.Field("ntpHost", ntpHost);
        v.Field("region", region);
        v.Field("cloudDir", cloudDir);
    }

    /// Reads the file if it exists. A malformed one is refused with a message naming the file and the place.
    bool Load(const std::filesystem::path& file, std::string& error);
};

} // namespace App
