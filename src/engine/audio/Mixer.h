#pragma once
/// The OpenAL side of the audio system: one device with its context, and the sources and buffers on it. It knows
/// nothing of groups, buses or time; the audio system tells it what to play. A mixer exists only when there is a
/// device, either a real output or a loopback device that renders into memory for tests. Ids are OpenAL names;
/// 0 is none. Private to the audio folder.

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Clip;

class Mixer {
public:
    /// The default output device, or nothing when the machine has none.
    static std::unique_ptr<Mixer> OpenDevice();
    /// A device that mixes only when asked, in stereo floats at the given rate; nothing if OpenAL lacks it.
    static std::unique_ptr<Mixer> OpenLoopback(int sampleRate);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    bool IsLoopback() const { return m_loopback; }

    /// A buffer holding a decoded clip's samples.
    uint32_t CreateBuffer(const Clip& clip);
    /// Buffers for streaming, filled with FillBuffer.
    void CreateBuffers(uint32_t* out, int count);
    void FillBuffer(uint32_t buffer, const int16_t* samples, int frames, int channels, int sampleRate);
    void DeleteBuffers(const uint32_t* buffers, int count);

    /// A source that plays without position or distance: this game's sound is not placed in the world.
    /// Returns 0 when OpenAL has no more sources.
    uint32_t CreateSource();
    void DeleteSource(uint32_t source);

    void SetBuffer(uint32_t source, uint32_t buffer, bool looping);
    void SetLooping(uint32_t source, bool looping);
    void QueueBuffers(uint32_t source, const uint32_t* buffers, int count);
    /// Takes back the buffers the source has finished; returns how many were written to `out` (at most `max`).
    int UnqueueProcessed(uint32_t source, uint32_t* out, int max);
    void SetGainAndPitch(uint32_t source, float gain, float pitch);
    void SetOffsetFrames(uint32_t source, int64_t frames);
    void Play(uint32_t source);
    void Pause(uint32_t source);
    /// Stops the source and detaches every buffer from it.
    void Stop(uint32_t source);
    bool IsStopped(uint32_t source) const;

    /// Loopback only: mixes `frames` stereo frames (interleaved floats) into `out`.
    void Render(float* out, int frames);
    /// Stops or restarts the device's own mixing, as when the game loses focus.
    void SetSuspended(bool suspended);

private:
    Mixer() = default;
    bool MakeContext(const int* attributes);

    struct Device;
    std::unique_ptr<Device> m_device;
    bool m_loopback = false;
};

} // namespace Engine
