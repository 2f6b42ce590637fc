/*
 * Builds the two starting buses, which differ only in name and priority and keep the record's
 * default volume.
 */
#include "framework/ui/SoundBusConfig.h"

namespace Tarn {

SoundBusConfig SoundBusConfig::CreateDefaultBus() {
    SoundBusConfig bus;
    bus.name = "SFX";
    bus.priority = BusPriority::Default;
    return bus;
}

SoundBusConfig SoundBusConfig::CreateDefaultMusicBus() {
    SoundBusConfig bus;
    bus.name = "Music";
    bus.priority = BusPriority::Music;
    return bus;
}

} // namespace Tarn
