#pragma once
/// A weak handle to one playing sound. It is cheap to copy and safe to keep: once the voice has ended (or was
/// stopped, or its slot was reused) the handle tests false, its queries answer as for silence and its commands do
/// nothing. The audio system must outlive its handles.

#include <cstdint>
#include <functional>
#include <string_view>

namespace Engine {

class AudioSystem;

class Voice {
public:
    Voice() = default;

    /// True while the voice exists: waiting out its delay, playing or paused.
    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    /// True once its delay has passed, until it ends, unless paused.
    bool IsPlaying() const;

    /// The group it was played from ("" for a playlist song or a dead handle), and the variation's clip name.
    std::string_view GroupName() const;
    std::string_view VariationName() const;

    /// Its own volume: the group's volume times the factor it was played with, until set or faded.
    float Volume() const;
    void SetVolume(float volume);
    /// Moves the volume to `volume` over `seconds` of audio clock; `onDone` runs once when it arrives (from the
    /// audio update, never inside this call). A later fade, SetVolume or Stop cancels it and drops `onDone`.
    void FadeTo(float volume, float seconds, std::function<void()> onDone = {});

    /// Playback rate, live; kept within [MIN_PITCH, MAX_PITCH].
    float Pitch() const;
    void SetPitch(float pitch);
    static constexpr float MIN_PITCH = 0.01f;
    static constexpr float MAX_PITCH = 3.f;

    bool IsLooping() const;
    void SetLooping(bool looping);
    void SetPaused(bool paused);
    void Stop();

    friend bool operator==(const Voice&, const Voice&) = default;

private:
    friend class AudioSystem;
    Voice(AudioSystem* system, uint32_t slot, uint32_t generation)
        : m_system(system), m_slot(slot), m_generation(generation) {}

    AudioSystem* m_system = nullptr;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

} // namespace Engine
