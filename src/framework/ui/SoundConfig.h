#pragma once
/// One cue of the framework's own sound configuration: the clips of its variations (or one music clip),
/// its volume, pitch range, looping, replay limit and bus. Clips are loaded on the first load call and
/// let go when the last one is undone. Variations play in a shuffled order without repeats, and a new
/// order never starts with the variation that ended the old one.

#include "engine/audio/Clip.h"
#include "engine/base/Math.h"
#include "engine/records/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Random;
class Resources;
} // namespace Engine

namespace Tarn {

class SoundConfig : public Engine::Record {
public:
    static constexpr int NO_REPLAY_LIMIT = 0;

    /// Loads every clip path (".ogg" under the resource roots) once; a path that does not load is logged.
    void LoadClips(const Engine::Resources& resources);
    void LoadClips();
    void UnloadClips();
    int LoadCount() const { return m_loadCount; }
    bool IsMusic() const { return !m_musicClip.empty(); }
    /// The music clip of a music cue, else the clip of the next variation; null when nothing is loaded.
    const Engine::Clip* GetNextClip();
    /// The index of the variation to play next, among the loaded clips once there are any: 0 with fewer
    /// than two.
    int GetNextVariation(Engine::Random* stream = nullptr);
    /// A pitch in the range, or its lower end when the range is empty.
    float GetPitchInRange(Engine::Random* stream = nullptr) const;

    void Fields(Engine::FieldVisitor& v) override;

    std::string name;
    int64_t m_cueId = 0;
    std::vector<std::string> m_clips;
    std::string m_musicClip;
    float baseVolume = 1.f;
    /// Lowest and highest pitch.
    Engine::Vec2 pitchVariation{1.f, 1.f};
    bool looping = false;
    int32_t replayLimit = NO_REPLAY_LIMIT;
    std::string bus;

private:
    std::optional<Engine::Clip> LoadOne(const Engine::Resources& resources, const std::string& path,
                                        Engine::Clip::Mode mode) const;

    int m_loadCount = 0;
    std::vector<Engine::Clip> m_loadedClips;
    std::optional<Engine::Clip> m_loadedMusic;
    std::vector<int> m_order;
    size_t m_nextInOrder = 0;
};

} // namespace Tarn
