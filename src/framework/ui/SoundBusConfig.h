#pragma once
/// One mixing bus of the framework's own sound configuration: a name, a volume and how much it matters
/// when voices run short. The game mixes through its audio system's buses instead; these records are
/// the framework's authoring form of the same idea.

#include "engine/records/Record.h"

#include <string>

namespace Tarn {

class SoundBusConfig : public Engine::Record {
public:
    enum class BusPriority : int32_t { Essential = 0, Music = 1, High = 2, Default = 3, Low = 4, Trivial = 5 };

    /// The effects bus "SFX".
    static SoundBusConfig CreateDefaultBus();
    /// The music bus "Music".
    static SoundBusConfig CreateDefaultMusicBus();

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("name", name);
        v.Field("volume", volume);
        v.Field("priority", priority);
    }

    std::string name;
    float volume = 1.f;
    BusPriority priority = BusPriority::Default;
};

} // namespace Tarn
