#pragma once
/// Decodes a streamed clip piece by piece. It reads the clip's compressed bytes in place, so the clip must outlive
/// the stream. Private to the audio folder.

#include <cstdint>

struct stb_vorbis;

namespace Engine {

class Clip;

class OggStream {
public:
    explicit OggStream(const Clip& clip);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    bool IsOpen() const { return m_vorbis != nullptr; }
    /// Decodes up to `frames` frames of interleaved samples into `out`; returns how many were written, 0 at the end.
    int Read(int16_t* out, int frames);
    /// Moves the read position to a frame of the clip.
    void Seek(int64_t frame);

private:
    stb_vorbis* m_vorbis = nullptr;
    int m_channels = 0;
};

} // namespace Engine
