#pragma once
/// The game's sound and music cues: the names under which the sound groups and the music playlist are
/// known, each with the numeric cue id that audio configuration refers to. Sounds are played by name;
/// the ids follow the names' order and never change, so a cue keeps its id across versions.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Game {

struct SoundCue {
    std::string_view name;
    int64_t id = 0;
};

class SoundDefines {
public:
    static constexpr int64_t FIRST_ID = 2;

    /// Every cue in id order.
    static std::span<const SoundCue> All();
    static std::optional<SoundCue> Find(std::string_view name);
    static std::optional<SoundCue> FindById(int64_t id);
};

class MusicDefines {
public:
    static constexpr SoundCue dayInTheSun{"dayInTheSun", 1};
    /// The playlist the game plays on the home screen.
    static constexpr const char* PLAYLIST_MAIN = "playlistMain";
};

} // namespace Game
