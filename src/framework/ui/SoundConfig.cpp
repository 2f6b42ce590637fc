/*
 * Holds one cue's clips while at least one load is outstanding, and picks the clip and pitch to
 * play. LoadClips counts its calls and fills the clip storage, UnloadClips counts back down and
 * empties it at zero, so the two must be paired. GetNextClip answers the music clip or asks
 * GetNextVariation for an index; the shuffled order and the place in it live in the record, so its
 * callers share one sequence.
 */
#include "framework/ui/SoundConfig.h"

#include "engine/base/Random.h"
#include "engine/resources/Resources.h"
#include "framework/core/Logging.h"

#include <numeric>
#include <span>

namespace Tarn {

void SoundConfig::Fields(Engine::FieldVisitor& v) {
    v.Field("name", name);
    v.Field("m_cueId", m_cueId);
    v.Field("m_clips", m_clips);
    v.Field("m_musicClip", m_musicClip);
    v.Field("baseVolume", baseVolume);
    v.Field("pitchVariation", pitchVariation);
    v.Field("looping", looping);
    v.Field("replayLimit", replayLimit);
    v.Field("bus", bus);
}

void SoundConfig::LoadClips() {
    LoadClips(Engine::Resources::Shared());
}

void SoundConfig::LoadClips(const Engine::Resources& resources) {
    ++m_loadCount;
    // Later calls only add to the count. If nothing could be loaded before, the next call tries
    // again.
    if (!m_loadedClips.empty() || m_loadedMusic) return;
    for (const std::string& path : m_clips)
        if (auto clip = LoadOne(resources, path, Engine::Clip::Mode::Decoded))
            m_loadedClips.push_back(std::move(*clip));
    if (IsMusic()) m_loadedMusic = LoadOne(resources, m_musicClip, Engine::Clip::Mode::Streamed);
}

std::optional<Engine::Clip> SoundConfig::LoadOne(const Engine::Resources& resources, const std::string& path,
                                                 Engine::Clip::Mode mode) const {
    std::optional<Engine::Clip> clip;
    if (auto file = resources.Find(path, ".ogg")) clip = Engine::Clip::Load(*file, mode);
    // One message covers both a path that was not found and a file that did not load.
    if (!clip) Logging::LogError("SoundConfig " + name + " failed to load resource " + path);
    return clip;
}

void SoundConfig::UnloadClips() {
    // A surplus unload is ignored, so the count never drops below zero.
    if (m_loadCount == 0) return;
    if (--m_loadCount > 0) return;
    m_loadedClips.clear();
    m_loadedMusic.reset();
}

const Engine::Clip* SoundConfig::GetNextClip() {
    if (IsMusic()) return m_loadedMusic ? &*m_loadedMusic : nullptr;
    if (m_loadedClips.empty()) return nullptr;
    // The pointer goes into the loaded list, so it must not be kept past the last unload.
    return &m_loadedClips[static_cast<size_t>(GetNextVariation())];
}

int SoundConfig::GetNextVariation(Engine::Random* stream) {
    // Once loaded, only the clips that did load take turns; a missing one must not leave silent turns.
    const int count = static_cast<int>(m_loadedClips.empty() ? m_clips.size() : m_loadedClips.size());
    if (count < 2) return 0;
    Engine::Random& random = stream ? *stream : Engine::SharedRandom();
    // The count can change between calls: four paths before loading may become three loaded clips,
    // and old indexes could then lie outside the list.
    if (m_order.size() != static_cast<size_t>(count)) {
        m_order.resize(static_cast<size_t>(count));
        std::iota(m_order.begin(), m_order.end(), 0);
        random.Shuffle(std::span<int>(m_order));
        m_nextInOrder = 0;
    } else if (m_nextInOrder >= m_order.size()) {
        // The variation that ended the old order must not open the new one: put in front by the shuffle,
        // it trades places with a random other.
        const int last = m_order.back();
        random.Shuffle(std::span<int>(m_order));
        if (m_order.front() == last) std::swap(m_order.front(), m_order[static_cast<size_t>(random.Range(1, count))]);
        m_nextInOrder = 0;
    }
    return m_order[m_nextInOrder++];
}

float SoundConfig::GetPitchInRange(Engine::Random* stream) const {
    const float low = pitchVariation.x;
    const float high = pitchVariation.y;
    // Equal or reversed bounds end here without drawing a random number.
    if (high <= low) return low;
    return (stream ? *stream : Engine::SharedRandom()).Range(low, high);
}

} // namespace Tarn
