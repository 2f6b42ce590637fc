#pragma once
/// Sound in memory as interleaved float samples, with what the baker needs to read, shape and judge it: WAV files
/// in and out, levels, loudness, trimming and fades.

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

struct Pcm {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    size_t Frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
    double Seconds() const { return sampleRate ? static_cast<double>(Frames()) / sampleRate : 0.0; }

    /// Reads 16-bit or float WAV; false with `error` set if it cannot.
    static bool ReadWav(const std::filesystem::path& file, Pcm& out, std::string& error);
    bool WriteWav(const std::filesystem::path& file) const;

    float Peak() const;
    /// The mean of each channel, largest in size: a sound should swing about zero.
    float DcOffset() const;
    /// Loudness in dBFS: the RMS of the 10 ms windows that are within 20 dB of the loudest one, so a short cue with
    /// a long quiet tail counts as loud as it sounds.
    float LoudnessDb() const;
    /// Largest sample step between the last frame and the first, as a loop would play them.
    float LoopSeam() const;

    /// Folds two identical channels into one.
    void FoldIdenticalChannels();
    /// Cuts the silence before the first and after the last sample above `thresholdDb`.
    void TrimSilence(float thresholdDb);
    void ApplyGainDb(float db);
    /// A linear fade-in and a raised-cosine fade-out, so neither end clicks.
    void FadeEnds(double inSeconds, double outSeconds);
};

float ToDb(float amplitude);

} // namespace Bake
