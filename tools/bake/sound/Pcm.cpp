/*
 * Parses WAV bytes into interleaved floats, measures and reshapes them in place, and writes them
 * out as 32-bit float WAV. A sample's channel is its index modulo `channels`, so samples and
 * `channels` must change together. The measuring methods keep no cache: they see whatever the last
 * shaping method left, so a level read before a gain or trim does not hold after it. TrimSilence
 * may leave no frames at all, while LoudnessDb and LoopSeam need at least one, so test for
 * emptiness between them.
 */
#include "Pcm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Bake {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr double LOUDNESS_WINDOW_SECONDS = 0.01;
constexpr float LOUDNESS_GATE_DB = 20.f;

uint32_t Le32(const uint8_t* p) {
    // The top byte is widened to unsigned first, because a plain promotion to int would shift a
    // byte of 0x80 or more into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof(T));
}

} // namespace

float ToDb(float amplitude) {
    // Zero has no logarithm, so silence gets a finite floor; an amplitude of 0.5 gives about -6
    // dB.
    return amplitude > 0.f ? 20.f * std::log10(amplitude) : -200.f;
}

bool Pcm::ReadWav(const std::filesystem::path& file, Pcm& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened reads as zero bytes and ends here too; the size test must
    // precede the comparisons.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "the renderer wrote no WAV file";
        return false;
    }
    // Both stay 0 until a format chunk is read, so a data chunk that comes first is refused.
    int format = 0, bits = 0;
    out = {};
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = Le32(bytes.data() + at + 4);
        const uint8_t* body = bytes.data() + at + 8;
        // A chunk that claims more bytes than the file holds is cut to what is there.
        size_t available = std::min<size_t>(size, bytes.size() - at - 8);
        if (!std::memcmp(bytes.data() + at, "fmt ", 4) && available >= 16) {
            format = Le16(body);
            out.channels = Le16(body + 2);
            out.sampleRate = static_cast<int>(Le32(body + 4));
            bits = Le16(body + 14);
            // 0xFFFE marks the extensible header, whose real format code is the first two bytes of
            // the GUID at offset 24.
            if (format == 0xFFFE && available >= 26) format = Le16(body + 24);
        } else if (!std::memcmp(bytes.data() + at, "data", 4)) {
            if (format == 3 && bits == 32) {
                out.samples.resize(available / 4);
                std::memcpy(out.samples.data(), body, out.samples.size() * 4);
            } else if (format == 1 && bits == 16) {
                out.samples.resize(available / 2);
                for (size_t i = 0; i < out.samples.size(); ++i)
                    out.samples[i] = static_cast<int16_t>(Le16(body + 2 * i)) / 32768.f;
            } else {
                error = "the renderer wrote an unexpected WAV format";
                return false;
            }
        }
        // Chunks start on even offsets and the pad byte is not counted in the size: a 5-byte body
        // advances 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (out.channels < 1 || out.channels > 2 || out.sampleRate <= 0 || out.samples.empty()) {
        error = "the renderer made no sound";
        return false;
    }
    return true;
}

bool Pcm::WriteWav(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    auto dataBytes = static_cast<uint32_t>(samples.size() * 4);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    Put<uint32_t>(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put<uint32_t>(out, 16);
    Put<uint16_t>(out, 3);
    Put<uint16_t>(out, static_cast<uint16_t>(channels));
    Put<uint32_t>(out, static_cast<uint32_t>(sampleRate));
    Put<uint32_t>(out, static_cast<uint32_t>(sampleRate * channels * 4));
    Put<uint16_t>(out, static_cast<uint16_t>(channels * 4));
    Put<uint16_t>(out, 32);
    out.write("data", 4);
    Put<uint32_t>(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
    return static_cast<bool>(out);
}

float Pcm::Peak() const {
    float peak = 0.f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

// Channels are averaged apart, so +0.1 on the left and -0.1 on the right give 0.1 instead of
// cancelling out.
float Pcm::DcOffset() const {
    float worst = 0.f;
    for (int c = 0; c < channels; ++c) {
        double sum = 0.0;
        for (size_t i = static_cast<size_t>(c); i < samples.size(); i += static_cast<size_t>(channels))
            sum += samples[i];
        worst = std::max(worst, static_cast<float>(std::fabs(sum / static_cast<double>(Frames()))));
    }
    return worst;
}

float Pcm::LoudnessDb() const {
    // At 48 kHz this is 480 frames, or 960 samples in stereo; the minimum of one frame keeps the
    // loop below advancing.
    size_t window = std::max<size_t>(1, static_cast<size_t>(sampleRate * LOUDNESS_WINDOW_SECONDS)) * channels;
    std::vector<double> powers;
    for (size_t at = 0; at < samples.size(); at += window) {
        size_t end = std::min(samples.size(), at + window);
        double sum = 0.0;
        for (size_t i = at; i < end; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        // The last window may be short, so it is divided by its own length.
        powers.push_back(sum / static_cast<double>(end - at));
    }
    double loudest = *std::max_element(powers.begin(), powers.end());
    // These are powers, not amplitudes, so 20 dB down is a hundredth: a loudest window of 0.04
    // sets the gate at 0.0004.
    double gate = loudest * std::pow(10.0, -LOUDNESS_GATE_DB / 10.0);
    double sum = 0.0;
    int counted = 0;
    for (double p : powers) {
        if (p < gate) continue;
        sum += p;
        ++counted;
    }
    // For pure silence the gate is 0 and the tiny term yields -200 dB, the same floor as ToDb.
    return counted ? 10.f * static_cast<float>(std::log10(sum / counted + 1e-20)) : -200.f;
}

float Pcm::LoopSeam() const {
    float worst = 0.f;
    size_t last = samples.size() - static_cast<size_t>(channels);
    for (size_t c = 0; c < static_cast<size_t>(channels); ++c)
        worst = std::max(worst, std::fabs(samples[last + c] - samples[c]));
    return worst;
}

void Pcm::FoldIdenticalChannels() {
    if (channels != 2) return;
    constexpr float SAME = 1e-4f;
    for (size_t i = 0; i + 1 < samples.size(); i += 2)
        if (std::fabs(samples[i] - samples[i + 1]) > SAME) return;
    // Frames() depends on `channels`, so it must be called before that drops to 1.
    std::vector<float> mono(Frames());
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = samples[2 * i];
    samples = std::move(mono);
    channels = 1;
}

void Pcm::TrimSilence(float thresholdDb) {
    float threshold = std::pow(10.f, thresholdDb / 20.f);
    size_t frames = Frames();
    // One loud channel keeps the whole frame, so the channels stay aligned.
    auto loud = [&](size_t frame) {
        for (int c = 0; c < channels; ++c)
            if (std::fabs(samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)]) > threshold)
                return true;
        return false;
    };
    size_t first = 0;
    while (first < frames && !loud(first))
        ++first;
    // One past the last kept frame; if nothing is loud, `first` has already reached it and the
    // result is empty.
    size_t last = frames;
    while (last > first && !loud(last - 1))
        --last;
    samples = std::vector<float>(samples.begin() + static_cast<long>(first * static_cast<size_t>(channels)),
                                 samples.begin() + static_cast<long>(last * static_cast<size_t>(channels)));
}

// Nothing is clamped, so the caller must choose a gain that keeps the peak in range.
void Pcm::ApplyGainDb(float db) {
    float factor = std::pow(10.f, db / 20.f);
    for (float& s : samples)
        s *= factor;
}

void Pcm::FadeEnds(double inSeconds, double outSeconds) {
    size_t frames = Frames();
    auto fadeIn = std::min(frames, static_cast<size_t>(inSeconds * sampleRate));
    auto fadeOut = std::min(frames, static_cast<size_t>(outSeconds * sampleRate));
    for (size_t f = 0; f < frames; ++f) {
        float gain = 1.f;
        // Frame 0 is silent and frame 48 of a 96-frame fade gets 0.5; a zero-length fade never
        // reaches the division.
        if (f < fadeIn) gain *= static_cast<float>(f) / static_cast<float>(fadeIn);
        size_t fromEnd = frames - 1 - f;
        // Counted from the end, so the last frame is silent; in a clip shorter than both fades
        // together, the two gains multiply.
        if (fromEnd < fadeOut) gain *= 0.5f - 0.5f * std::cos(PI * static_cast<float>(fromEnd) / fadeOut);
        for (int c = 0; c < channels; ++c)
            samples[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] *= gain;
    }
}

} // namespace Bake
