#pragma once
/// A sound clip loaded from a baked Ogg Vorbis file. A short clip is decoded whole into 16-bit samples; a long one
/// (music) keeps only its compressed bytes and is decoded a little at a time by the voice that streams it. Either
/// way the length is known at once, so a voice can keep time without a sound device. A clip never changes after
/// loading, except that a decoded clip's samples may be let go once the mixer holds its own copy (or when there
/// is no mixer to hear them); the length stays.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Clip {
public:
    enum class Mode { Decoded, Streamed };

    /// Reads an Ogg Vorbis file. On failure returns nothing and, if given, sets `error` to a readable reason.
    static std::optional<Clip> Load(const std::filesystem::path& file, Mode mode, std::string* error = nullptr);
    /// A decoded clip from interleaved samples already in memory.
    static Clip FromSamples(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    const std::string& Name() const { return m_name; }
    Mode GetMode() const { return m_mode; }
    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }
    /// Length in sample frames (one sample per channel).
    int64_t Frames() const { return m_frames; }
    double Seconds() const { return static_cast<double>(m_frames) / m_sampleRate; }

    /// Interleaved samples of a decoded clip; empty for a streamed one, or once released.
    const std::vector<int16_t>& Samples() const { return m_samples; }
    void ReleaseSamples() { std::vector<int16_t>().swap(m_samples); }
    /// The compressed file of a streamed clip; empty for a decoded one.
    const std::vector<uint8_t>& Encoded() const { return m_encoded; }

private:
    std::string m_name;
    Mode m_mode = Mode::Decoded;
    int m_sampleRate = 0;
    int m_channels = 0;
    int64_t m_frames = 0;
    std::vector<int16_t> m_samples;
    std::vector<uint8_t> m_encoded;
};

} // namespace Engine
