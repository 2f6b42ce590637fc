#pragma once
/// Support data about the install, the device and the clock, as a plain record whose field names are
/// its JSON names.

#include "engine/records/Record.h"

#include <cstdint>
#include <string>

namespace Tarn {

class SupportDataLight : public Engine::Record {
public:
    void Fields(Engine::FieldVisitor& v) override {
        v.Field("uid", uid);
        v.Field("extraDataKey", extraDataKey);
        v.Field("title", title);
        v.Field("sku", sku);
        v.Field("version", version);
        v.Field("language", language);
        v.Field("device", device);
        v.Field("os", os);
        v.Field("systemTime", systemTime);
        v.Field("antiTamperTime", antiTamperTime);
        v.Field("timeOffset", timeOffset);
        v.Field("hasTimeSync", hasTimeSync);
    }

    /// Fills every field but extraDataKey from the root's services.
    void Gather();

    std::string uid;
    std::string extraDataKey;
    std::string title;
    std::string sku;
    std::string version;
    std::string language;
    std::string device;
    std::string os;
    int64_t systemTime = 0;
    int64_t antiTamperTime = 0;
    int32_t timeOffset = 0;
    bool hasTimeSync = false;
};

} // namespace Tarn
