/*
 * Wraps an stb_vorbis decoder over the clip's bytes; if opening fails, m_vorbis stays null and
 * Read and Seek do nothing.
 */
#include "engine/audio/OggStream.h"

#include "engine/audio/Clip.h"

#define STB_VORBIS_HEADER_ONLY
#include "stb_vorbis.h"

namespace Engine {

OggStream::OggStream(const Clip& clip) : m_channels(clip.Channels()) {
    const auto& bytes = clip.Encoded();
    int error = 0;
    m_vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
}

OggStream::~OggStream() {
    if (m_vorbis) stb_vorbis_close(m_vorbis);
}

int OggStream::Read(int16_t* out, int frames) {
    if (!m_vorbis) return 0;
    int total = 0;
    while (total < frames) {
        // The size argument counts shorts but the result counts frames. In stereo, with 1000
        // wanted and 600 got, the next call writes at short 1200 with room for 800.
        int got = stb_vorbis_get_samples_short_interleaved(m_vorbis, m_channels, out + total * m_channels,
                                                           (frames - total) * m_channels);
        if (got <= 0) break;
        total += got;
    }
    return total;
}

void OggStream::Seek(int64_t frame) {
    if (!m_vorbis) return;
    if (frame <= 0)
        stb_vorbis_seek_start(m_vorbis);
    else
        stb_vorbis_seek(m_vorbis, static_cast<unsigned int>(frame));
}

} // namespace Engine
