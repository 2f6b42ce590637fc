#pragma once
/// The sound groups and playlists authored in content JSON, read strictly: an unknown field, a wrong type or a
/// name defined twice is an error naming the file and the place. It only reads text; the audio system turns the
/// definitions into clips. The formats are described in docs/content.md ("Sounds").

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

enum class Bus { Sfx, Music };
inline constexpr int BUS_COUNT = 2;

struct SoundGroupDef {
    std::string name;
    /// Resource paths of the variations, relative to the audio root and without extension ("ui/buttonPress").
    std::vector<std::string> clips;
    float volume = 1.f;
    float pitchMin = 1.f;
    float pitchMax = 1.f;
    Bus bus = Bus::Sfx;
    bool loop = false;
    /// Where it was defined, for error lines.
    std::string file;
};

struct PlaylistDef {
    std::string name;
    std::vector<std::string> songs;
    float volume = 1.f;
    bool loop = true;
    std::string file;
};

class SoundContent {
public:
    /// File names that hold definitions, anywhere under a content root.
    static constexpr const char* GROUPS_FILE = "sounds.json";
    static constexpr const char* PLAYLISTS_FILE = "playlists.json";

    /// Reads every groups and playlists file under `root`, in a stable order. Returns false if any had errors.
    bool LoadFolder(const std::filesystem::path& root);
    bool LoadGroupsFile(const std::filesystem::path& file);
    bool LoadPlaylistsFile(const std::filesystem::path& file);

    const std::vector<SoundGroupDef>& Groups() const { return m_groups; }
    const std::vector<PlaylistDef>& Playlists() const { return m_playlists; }
    /// Every error met so far, each naming its file and place.
    const std::vector<std::string>& Errors() const { return m_errors; }

private:
    void AddError(std::string line);

    std::vector<SoundGroupDef> m_groups;
    std::vector<PlaylistDef> m_playlists;
    std::vector<std::string> m_errors;
};

/// "SFX" or "Music"; false for any other name.
bool BusFromName(std::string_view name, Bus& out);
const char* BusName(Bus bus);

} // namespace Engine
