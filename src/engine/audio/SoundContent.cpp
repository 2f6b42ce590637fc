/*
 * Turns JSON files of named sound groups and playlists into checked definitions. LoadFolder
 * gathers and sorts the files; each goes through ReadTable and then, per definition, a FieldReader
 * that checks the fields and collects problems in a list local to that file. The problems are then
 * logged and kept through AddError, and the file counts as good only if there were none.
 * Definitions from all files gather in the same vectors, so a name reused in a later file is
 * caught.
 */
#include "engine/audio/SoundContent.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

/// Where a malformed file broke, as line:column, from the parser's byte offset.
std::string PlaceOf(const std::string& text, size_t byte) {
    // Lines and columns count from 1, and columns count bytes. With a brace and a newline, then a
    // space and a bad x, byte 3 gives 2:2: the newline resets the column to 1 and the space makes
    // it 2.
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

/// Reads one definition's fields, reporting each problem as "file: kind 'name': problem".
class FieldReader {
public:
    // Keeps references to the object and the error list, so both must outlive the reader.
    FieldReader(const Json& object, std::string where, std::vector<std::string>& errors)
        : m_object(object), m_where(std::move(where)), m_errors(errors) {}

    void Fail(const std::string& problem) { m_errors.push_back(m_where + ": " + problem); }

    bool Has(const char* key) const { return m_object.contains(key); }

    void Number(const char* key, float& out, float min, float max) {
        auto it = m_object.find(key);
        // An absent field is no error: `out` keeps the default it came with, as it does after a
        // failed check.
        if (it == m_object.end()) return;
        if (!it->is_number()) return Fail(std::string("'") + key + "' must be a number");
        float value = it->get<float>();
        if (value < min || value > max)
            return Fail(std::string("'") + key + "' must lie in [" + Format(min) + ", " + Format(max) + "]");
        out = value;
    }

    void Bool(const char* key, bool& out) {
        auto it = m_object.find(key);
        if (it == m_object.end()) return;
        if (!it->is_boolean()) return Fail(std::string("'") + key + "' must be true or false");
        out = it->get<bool>();
    }

    /// A list of resource paths, or one path alone.
    void Paths(const char* key, std::vector<std::string>& out) {
        auto it = m_object.find(key);
        if (it == m_object.end()) return Fail(std::string("'") + key + "' is missing");
        // A lone path becomes a list of one, so the loop below checks both forms alike.
        std::vector<Json> items = it->is_array() ? std::vector<Json>(it->begin(), it->end()) : std::vector<Json>{*it};
        for (const Json& item : items) {
            if (!item.is_string() || item.get<std::string>().empty())
                return Fail(std::string("'") + key + "' must hold resource paths");
            std::string path = item.get<std::string>();
            // The test above has ruled out an empty string, which front() needs. The search
            // refuses ".." anywhere, so a name such as "a..b" fails too.
            if (path.find("..") != std::string::npos || path.front() == '/' || path.ends_with(".ogg"))
                return Fail("'" + path + "' must be a resource path under the audio root, without extension");
            out.push_back(path);
        }
        if (out.empty()) Fail(std::string("'") + key + "' is empty");
    }

    void OnlyKnown(std::initializer_list<const char*> known) {
        // Goes on after an unknown field rather than stopping at the first, so one run shows them
        // all.
        for (const auto& [key, value] : m_object.items()) {
            if (std::none_of(known.begin(), known.end(), [&field = key](const char* k) { return field == k; }))
                Fail("unknown field '" + key + "'");
        }
    }

private:
    static std::string Format(float v) {
        std::string s = std::to_string(v);
        // std::to_string gives six decimals: 0.250000 becomes 0.25, while 1.000000 becomes "1."
        // and then 1. The point stops the trimming, so 10 does not shrink to 1.
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }

    const Json& m_object;
    std::string m_where;
    std::vector<std::string>& m_errors;
};

/// The top-level object of a definitions file, or nothing after reporting why not.
std::optional<Json> ReadTable(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.string() + ": cannot be read");
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        Json json = Json::parse(text);
        if (!json.is_object()) {
            errors.push_back(file.string() + ": must be an object of named definitions");
            return std::nullopt;
        }
        return json;
    } catch (const Json::parse_error& e) {
        // The parser counts bytes from 1 and PlaceOf from 0; the test keeps a byte of 0 from
        // wrapping round to a huge size_t.
        errors.push_back(file.string() + ":" + PlaceOf(text, e.byte ? e.byte - 1 : 0) + ": not valid JSON");
        return std::nullopt;
    }
}

} // namespace

bool BusFromName(std::string_view name, Bus& out) {
    // Names are matched exactly, so "sfx" fails; `out` is written only on a match.
    if (name == "SFX") {
        out = Bus::Sfx;
        return true;
    }
    if (name == "Music") {
        out = Bus::Music;
        return true;
    }
    return false;
}

const char* BusName(Bus bus) {
    return bus == Bus::Music ? "Music" : "SFX";
}

void SoundContent::AddError(std::string line) {
    // Logged first, because the next line moves the text away.
    Log::Error(line);
    m_errors.push_back(std::move(line));
}

bool SoundContent::LoadFolder(const std::filesystem::path& root) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        AddError(root.string() + ": no such folder of sounds");
        return false;
    }
    std::vector<std::filesystem::path> groupFiles;
    std::vector<std::filesystem::path> playlistFiles;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        if (entry.path().filename() == GROUPS_FILE) groupFiles.push_back(entry.path());
        if (entry.path().filename() == PLAYLISTS_FILE) playlistFiles.push_back(entry.path());
    }
    // Directory order differs between machines; a duplicate must be reported against the same file everywhere.
    std::sort(groupFiles.begin(), groupFiles.end());
    std::sort(playlistFiles.begin(), playlistFiles.end());
    bool ok = true;
    // The load stands left of && so that it runs even after an earlier file failed; the other way
    // round, a false `ok` would skip it.
    for (const auto& file : groupFiles)
        ok = LoadGroupsFile(file) && ok;
    for (const auto& file : playlistFiles)
        ok = LoadPlaylistsFile(file) && ok;
    return ok;
}

bool SoundContent::LoadGroupsFile(const std::filesystem::path& file) {
    // A list of its own, because m_errors also holds earlier files' problems and could not tell
    // whether this one failed.
    std::vector<std::string> errors;
    if (auto table = ReadTable(file, errors)) {
        for (const auto& [name, body] : table->items()) {
            FieldReader reader(body, file.string() + ": group '" + name + "'", errors);
            // The reader is built first so that Fail can name the definition, but its field
            // methods need an object, so anything else stops here.
            if (!body.is_object()) {
                reader.Fail("must be an object");
                continue;
            }
            auto existing =
                std::find_if(m_groups.begin(), m_groups.end(), [&group = name](auto& g) { return g.name == group; });
            if (existing != m_groups.end()) {
                reader.Fail("is already defined in " + existing->file);
                continue;
            }
            SoundGroupDef def;
            def.name = name;
            def.file = file.string();
            reader.OnlyKnown({"clips", "volume", "pitch", "bus", "loop"});
            reader.Paths("clips", def.clips);
            reader.Number("volume", def.volume, 0.f, 1.f);
            reader.Bool("loop", def.loop);
            // One number sets both ends: 1.5 gives 1.5 to 1.5. [0.9, 1.1] sets each end, and [1.2,
            // 0.8] fails the order test. A value of the wrong shape leaves both at 1, so it is
            // reported once.
            if (auto pitch = body.find("pitch"); pitch != body.end()) {
                constexpr float MIN = 0.25f, MAX = 2.f;
                if (pitch->is_number()) {
                    def.pitchMin = def.pitchMax = pitch->get<float>();
                } else if (pitch->is_array() && pitch->size() == 2 && (*pitch)[0].is_number() &&
                           (*pitch)[1].is_number()) {
                    def.pitchMin = (*pitch)[0].get<float>();
                    def.pitchMax = (*pitch)[1].get<float>();
                } else {
                    reader.Fail("'pitch' must be a number or [min, max]");
                }
                if (def.pitchMin < MIN || def.pitchMax > MAX || def.pitchMin > def.pitchMax)
                    reader.Fail("'pitch' must lie in [0.25, 2] with min <= max");
            }
            if (auto bus = body.find("bus"); bus != body.end()) {
                if (!bus->is_string() || !BusFromName(bus->get<std::string>(), def.bus))
                    reader.Fail("'bus' must be \"SFX\" or \"Music\"");
            }
            // Stored even after field errors, so a later file that reuses the name is still
            // reported as a duplicate.
            m_groups.push_back(std::move(def));
        }
    }
    for (auto& e : errors)
        AddError(std::move(e));
    // Moving the strings out leaves the vector's size as it was, so this still tells whether there
    // were errors.
    return errors.empty();
}

bool SoundContent::LoadPlaylistsFile(const std::filesystem::path& file) {
    std::vector<std::string> errors;
    if (auto table = ReadTable(file, errors)) {
        for (const auto& [name, body] : table->items()) {
            FieldReader reader(body, file.string() + ": playlist '" + name + "'", errors);
            if (!body.is_object()) {
                reader.Fail("must be an object");
                continue;
            }
            // Only playlists are searched, so a playlist and a group may share a name.
            auto existing = std::find_if(m_playlists.begin(), m_playlists.end(),
                                         [&playlist = name](auto& p) { return p.name == playlist; });
            if (existing != m_playlists.end()) {
                reader.Fail("is already defined in " + existing->file);
                continue;
            }
            PlaylistDef def;
            def.name = name;
            def.file = file.string();
            reader.OnlyKnown({"songs", "volume", "loop"});
            reader.Paths("songs", def.songs);
            reader.Number("volume", def.volume, 0.f, 1.f);
            reader.Bool("loop", def.loop);
            m_playlists.push_back(std::move(def));
        }
    }
    for (auto& e : errors)
        AddError(std::move(e));
    return errors.empty();
}

} // namespace Engine
