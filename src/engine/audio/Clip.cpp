/*
 * Turns an Ogg Vorbis file into a clip, either fully decoded to 16-bit samples or kept encoded for
 * streaming, with only its length read. Load reports each failure as an empty optional, with a
 * text for the caller who passed an error string. FromSamples builds a clip from samples already
 * in memory.
 */
#include "engine/audio/Clip.h"

#define STB_VORBIS_HEADER_ONLY
#include "stb_vorbis.h"

#include <cstdlib>
#include <fstream>
#include <memory>

namespace Engine {

namespace {

// Read in one piece at the file's size: grown byte by byte, the buffer would end up to twice as large, and a
// streamed song keeps it for as long as the game runs.
bool ReadFile(const std::filesystem::path& file, std::vector<uint8_t>& out) {
    // Opening at the end makes tellg give the file size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    out.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(out.data()), size);
    // A short read counts as failure, so a truncated buffer is not passed on.
    return in.gcount() == size;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

} // namespace

std::optional<Clip> Clip::Load(const std::filesystem::path& file, Mode mode, std::string* error) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(file, bytes)) {
        SetError(error, "cannot read " + file.string());
        return std::nullopt;
    }
    int vorbisError = 0;
    // The decoder reads straight from bytes without copying, so that vector must stay unchanged
    // while the decoder is open.
    std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> vorbis(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &vorbisError, nullptr), &stb_vorbis_close);
    if (!vorbis) {
        SetError(error,
                 file.string() + " is not an Ogg Vorbis file (decoder error " + std::to_string(vorbisError) + ")");
        return std::nullopt;
    }
    stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels < 1 || info.channels > 2) {
        SetError(error,
                 file.string() + " has " + std::to_string(info.channels) + " channels; clips are mono or stereo");
        return std::nullopt;
    }

    Clip clip;
    // The bare file name without folder or extension, "click" for ui/click.ogg; Play compares it
    // with a requested variation.
    clip.m_name = file.stem().string();
    clip.m_mode = mode;
    clip.m_sampleRate = static_cast<int>(info.sample_rate);
    clip.m_channels = info.channels;
    if (mode == Mode::Streamed) {
        clip.m_frames = stb_vorbis_stream_length_in_samples(vorbis.get());
        // The decoder is closed before its input is moved away.
        vorbis.reset();
        clip.m_encoded = std::move(bytes);
        return clip;
    }

    // The length in the header can be off for a damaged file, so decode until the decoder says it is done.
    constexpr int CHUNK_FRAMES = 4096;
    std::vector<int16_t> chunk(static_cast<size_t>(CHUNK_FRAMES * info.channels));
    for (;;) {
        int got = stb_vorbis_get_samples_short_interleaved(vorbis.get(), info.channels, chunk.data(),
                                                           static_cast<int>(chunk.size()));
        if (got <= 0) break;
        // The decoder takes the room in single values but returns frames per channel, hence the
        // factor: 1024 stereo frames are 2048 values.
        clip.m_samples.insert(clip.m_samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
    }
    clip.m_frames = static_cast<int64_t>(clip.m_samples.size()) / info.channels;
    if (clip.m_frames == 0) {
        SetError(error, file.string() + " holds no sound");
        return std::nullopt;
    }
    return clip;
}

Clip Clip::FromSamples(std::string name, int sampleRate, int channels, std::vector<int16_t> samples) {
    Clip clip;
    clip.m_name = std::move(name);
    clip.m_sampleRate = sampleRate;
    clip.m_channels = channels;
    // Channels must not be 0, and the count is taken before the move empties the vector: 2000
    // interleaved stereo values are 1000 frames.
    clip.m_frames = static_cast<int64_t>(samples.size()) / channels;
    clip.m_samples = std::move(samples);
    return clip;
}

} // namespace Engine
