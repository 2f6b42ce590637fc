#pragma once
/// A named sound group or playlist as components and assets author it. Two cues are the same cue
/// when their names are equal; the id only travels along for tools that track cues by number.

#include "engine/records/Record.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Tarn {

class AudioCue : public Engine::Record {
public:
    AudioCue() = default;
    AudioCue(std::string name, int64_t id = 0) : m_value(std::move(name)), m_cueId(id) {}

    const std::string& Name() const { return m_value; }
    int64_t CueId() const { return m_cueId; }
    bool IsNullOrEmpty() const { return m_value.empty(); }
    bool HasValidId() const { return m_cueId != 0; }
    operator const std::string&() const { return m_value; }

    friend bool operator==(const AudioCue& a, const AudioCue& b) { return a.m_value == b.m_value; }

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_value", m_value);
        v.Field("m_cueId", m_cueId);
    }

private:
    std::string m_value;
    int64_t m_cueId = 0;
};

/// A sound group by name.
class SoundCue final : public AudioCue {
public:
    using AudioCue::AudioCue;
    static SoundCue Create(std::string name, int64_t id) { return SoundCue(std::move(name), id); }
};

/// A playlist by name.
class MusicCue final : public AudioCue {
public:
    using AudioCue::AudioCue;
    static MusicCue Create(std::string name, int64_t id) { return MusicCue(std::move(name), id); }
};

} // namespace Tarn

template <>
struct std::hash<Tarn::AudioCue> {
    size_t operator()(const Tarn::AudioCue& cue) const {
        return cue.IsNullOrEmpty() ? 0 : std::hash<std::string>()(cue.Name());
    }
};
