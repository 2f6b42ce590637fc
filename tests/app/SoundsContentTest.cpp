#include "app/ContentCorpus.h"
#include "engine/audio/Clip.h"
#include "engine/audio/SoundContent.h"
#include "game/flow/SoundDefines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <unordered_map>

// Every sound the game plays is authored, every authored sound is played, and every baked clip is heard: not
// silent, not clipping, and a loop comes round without a click.

namespace {

using namespace ContentCorpus;

struct Sounds {
    Engine::SoundContent content;
    std::set<std::string> groups, playlists;

    Sounds() {
        content.LoadFolder(SourceDir() / "content/audio");
        for (const Engine::SoundGroupDef& g : content.Groups())
            groups.insert(g.name);
        for (const Engine::PlaylistDef& p : content.Playlists())
            playlists.insert(p.name);
    }
};

const Sounds& SharedSounds() {
    static const Sounds sounds;
    return sounds;
}

/// Where a played name came from, for the failure line.
using Played = std::map<std::string, std::string>;

bool IsWordChar(char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
}

size_t SkipSpaces(const std::string& code, size_t i) {
    while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i])))
        ++i;
    return i;
}

/// The names the code hands to a play call, written there or held in a constant that is ("Sound::Play(SHOW_SOUND"
/// with "SHOW_SOUND = \"showPanel\"").
void PlayedByCode(const std::string& code, Played& played) {
    std::set<std::string> constants;
    for (const char* call : {"Sound::Play(", "Sound::PlayAndRemember(", "PlaySound("}) {
        const std::string needle(call);
        for (size_t at = code.find(needle); at != std::string::npos; at = code.find(needle, at + 1)) {
            if (at > 0 && IsWordChar(code[at - 1]) && needle[0] == 'P') continue;
            size_t i = SkipSpaces(code, at + needle.size());
            if (i < code.size() && code[i] == '"') {
                const size_t close = code.find('"', i + 1);
                played.emplace(code.substr(i + 1, close - i - 1), "code");
                continue;
            }
            const size_t from = i;
            while (i < code.size() && (IsWordChar(code[i]) || code[i] == ':'))
                ++i;
            std::string name = code.substr(from, i - from);
            name = name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
            if (!name.empty() && std::isupper(static_cast<unsigned char>(name[0])) &&
                std::all_of(name.begin(), name.end(),
                            [](char ch) { return !std::islower(static_cast<unsigned char>(ch)); }))
                constants.insert(name);
        }
    }
    for (const std::string& name : constants)
        for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
            if ((at > 0 && IsWordChar(code[at - 1])) || IsWordChar(code[at + name.size()])) continue;
            size_t i = SkipSpaces(code, at + name.size());
            if (i >= code.size() || code[i] != '=') continue;
            i = SkipSpaces(code, i + 1);
            if (i >= code.size() || code[i] != '"') continue;
            played.emplace(code.substr(i + 1, code.find('"', i + 1) - i - 1), "code, " + name);
        }
}

/// Fields of authored objects that name a sound group: "m_sound", "m_soundTick", "m_ambientSound", and an
/// authored play's "soundName" (`{"m_value": …}`). A notification's sound is the phone's own, not a group.
void PlayedByData(const Engine::JsonValue& value, const std::string& file, Played& played) {
    if (!value.IsArray() && !value.IsObject()) return;
    for (size_t i = 0; i < value.Size(); ++i) {
        const Engine::JsonValue& item = value[i];
        if (value.IsObject()) {
            const std::string key(value.NameAt(i));
            const bool names = (key.find("Sound") != std::string::npos || key.find("sound") != std::string::npos) &&
                               key != "defaultSound";
            const Engine::JsonValue* text = item.IsObject() ? item.Find("m_value") : &item;
            if (names && text && text->IsString() && !text->AsString().empty())
                played.emplace(text->AsString(), file + ": " + key);
        }
        PlayedByData(item, file, played);
    }
}

Played PlayedNames() {
    const Corpus& c = Shared();
    Played played;
    PlayedByCode(c.codeText, played);
    for (const File& f : c.files)
        if (f.json && f.root != "audio") PlayedByData(*f.json, fs::relative(f.file, SourceDir()).string(), played);
    return played;
}

} // namespace

// A name played that no group has is a silent moment in the game; the cue table and the music are the game's own
// list of what it must be able to play.
TEST(SoundsContent, EveryCuePlayedOrListedIsAnAuthoredGroup) {
    const Sounds& s = SharedSounds();
    EXPECT_TRUE(s.content.Errors().empty()) << Lines(s.content.Errors());
    std::vector<std::string> missing;
    for (const Game::SoundCue& cue : Game::SoundDefines::All())
        if (!s.groups.contains(std::string(cue.name))) missing.push_back(std::string(cue.name) + " (cue table)");
    const Played played = PlayedNames();
    EXPECT_GT(played.size(), 40u);
    for (const auto& [name, from] : played)
        if (!s.groups.contains(name)) missing.push_back(name + " (" + from + ")");
    EXPECT_TRUE(s.playlists.contains(Game::MusicDefines::PLAYLIST_MAIN)) << "the home screen's playlist";
    EXPECT_TRUE(missing.empty()) << missing.size() << " sounds played with no group:" << Lines(missing);
}

// A group is used when the code or the content names it: a play call, the cue table, a critter's own id for its
// call, a table of voices. One that nothing names is never heard.
TEST(SoundsContent, EveryAuthoredGroupIsNamedByTheGame) {
    const Corpus& c = Shared();
    std::set<std::string> named(c.code.begin(), c.code.end());
    for (const File& f : c.files)
        if (f.root != "audio") named.insert(f.strings.begin(), f.strings.end());
    std::vector<std::string> unused;
    for (const Engine::SoundGroupDef& g : SharedSounds().content.Groups())
        if (!named.contains(g.name)) unused.push_back(g.name + " (" + g.file + ")");
    EXPECT_TRUE(unused.empty()) << unused.size() << " groups nothing plays:" << Lines(unused);
}

namespace {

struct Levels {
    double seconds = 0.0;
    float peak = 0.f;
    /// dBFS of the RMS of the 10 ms windows within 20 dB of the loudest, as the baker levels them.
    double loudness = -200.0;
    float first = 0.f, last = 0.f;
    size_t hash = 0;
};

std::optional<Levels> Measure(const fs::path& file, std::string& error) {
    std::optional<Engine::Clip> clip = Engine::Clip::Load(file, Engine::Clip::Mode::Decoded, &error);
    if (!clip) return std::nullopt;
    const std::vector<int16_t>& samples = clip->Samples();
    const int channels = std::max(clip->Channels(), 1);
    Levels l;
    l.seconds = clip->Seconds();
    if (samples.empty()) return l;
    l.first = samples.front() / 32768.f;
    l.last = samples[samples.size() - static_cast<size_t>(channels)] / 32768.f;
    std::vector<double> windows;
    const size_t window = static_cast<size_t>(clip->SampleRate() / 100 * channels);
    double sum = 0.0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float v = samples[i] / 32768.f;
        l.peak = std::max(l.peak, std::abs(v));
        sum += static_cast<double>(v) * v;
        if ((i + 1) % window == 0 || i + 1 == samples.size()) {
            windows.push_back(sum / static_cast<double>(i % window + 1));
            sum = 0.0;
        }
    }
    const double loudest = *std::max_element(windows.begin(), windows.end());
    double kept = 0.0;
    size_t count = 0;
    for (double w : windows)
        if (w >= loudest * 0.01) kept += w, ++count;
    if (kept > 0.0) l.loudness = 10.0 * std::log10(kept / static_cast<double>(count));
    l.hash = std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t)));
    return l;
}

} // namespace

// What baking promises, checked on the clips the game will load: levelled near -20 dBFS with the peak under
// -3 dBFS, never silent, ends that are quiet (a one-shot) or meet (a loop), and no two cues sharing one sound.
// The main tune runs a minute or more and its ends meet, so its loop has no seam.
TEST(SoundsContent, EveryBakedClipIsLevelledAndLoopsWithoutAClick) {
    constexpr float PEAK_MAX = 0.75f;      // -3 dBFS and what encoding adds
    constexpr double LOUDNESS_MIN = -32.0; // a very peaky sound sits under the -20 aimed at
    constexpr double LOUDNESS_MAX = -17.0;
    constexpr float QUIET_END = 0.02f;
    constexpr float LOOP_STEP = 0.03f;
    constexpr double TUNE_SECONDS_MIN = 60.0;
    const Sounds& s = SharedSounds();
    const fs::path baked = BuildDir() / "content/audio";
    std::vector<std::string> faults;
    std::unordered_map<size_t, std::string> seen;
    auto check = [&](const std::string& clip, bool loop) -> std::optional<Levels> {
        std::string error;
        std::optional<Levels> l = Measure(baked / (clip + ".ogg"), error);
        if (!l) {
            faults.push_back(clip + ": " + error);
            return l;
        }
        char line[256];
        std::snprintf(line, sizeof line, "%s: peak %.3f, loudness %.1f dBFS, ends %.3f .. %.3f", clip.c_str(), l->peak,
                      l->loudness, l->first, l->last);
        if (l->peak > PEAK_MAX) faults.push_back(std::string(line) + ": too hot, or clipping");
        if (l->loudness < LOUDNESS_MIN || l->loudness > LOUDNESS_MAX)
            faults.push_back(std::string(line) + ": " + (l->loudness < LOUDNESS_MIN ? "near silent" : "too loud"));
        if (loop && std::abs(l->first - l->last) > LOOP_STEP) faults.push_back(std::string(line) + ": its loop clicks");
        if (!loop && (std::abs(l->first) > QUIET_END || std::abs(l->last) > QUIET_END))
            faults.push_back(std::string(line) + ": a one-shot that starts or ends on a click");
        auto [it, fresh] = seen.emplace(l->hash, clip);
        if (!fresh) faults.push_back(clip + ": the same sound as " + it->second);
        return l;
    };
    size_t clips = 0;
    for (const Engine::SoundGroupDef& g : s.content.Groups())
        for (const std::string& clip : g.clips) {
            check(clip, g.loop);
            ++clips;
        }
    for (const Engine::PlaylistDef& p : s.content.Playlists()) {
        double seconds = 0.0;
        for (const std::string& song : p.songs)
            if (std::optional<Levels> l = check(song, p.loop && p.songs.size() == 1)) seconds += l->seconds;
        if (p.name == Game::MusicDefines::PLAYLIST_MAIN && seconds < TUNE_SECONDS_MIN)
            faults.push_back(p.name + ": " + std::to_string(seconds) + " s of music, short of a minute");
    }
    EXPECT_GT(clips, 150u);
    EXPECT_TRUE(faults.empty()) << faults.size() << " clips:" << Lines(faults);
}
