#pragma once
/// A sound choice authored on a component: which group, and for the advanced kind how loud, at what
/// pitch and after how long. A component holds one per moment it makes a sound (a click, a tick).

#include "framework/ui/AudioCue.h"

#include <optional>

namespace Tarn {

class PlaySoundConfig : public Engine::Record {
public:
    SoundCue soundName;

    void Fields(Engine::FieldVisitor& v) override { v.Field("soundName", soundName); }
};

class PlaySoundConfigAdvanced final : public PlaySoundConfig {
public:
    /// 1 is the group's own volume; up to 2.
    float volumePercentage = 1.f;
    /// 1 keeps the group's own pitch.
    float pitch = 1.f;
    float delayTime = 0.f;

    PlaySoundConfigAdvanced() = default;
    PlaySoundConfigAdvanced(std::string name, float volume = 1.f) : volumePercentage(volume) {
        soundName = SoundCue(std::move(name));
    }

    void Fields(Engine::FieldVisitor& v) override {
        PlaySoundConfig::Fields(v);
        v.Field("volumePercentage", volumePercentage);
        v.Field("pitch", pitch);
        v.Field("delayTime", delayTime);
    }
};

class PlayMusicConfig final : public Engine::Record {
public:
    MusicCue musicName;

    void Fields(Engine::FieldVisitor& v) override { v.Field("musicName", musicName); }
};

} // namespace Tarn
