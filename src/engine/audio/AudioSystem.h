#pragma once
/// The game's sound. Sound groups (a name, variations, volume, pitch range, bus) are played by name onto two buses,
/// "SFX" and "Music"; one playlist controller plays the music; a master volume and a global mute sit on top.
///
/// It keeps its own sample-exact clock, which the engine moves on each frame, and every voice keeps time on that
/// clock whether or not a device mixes it: a voice "plays" for its clip's length even in silence. So the game gets
/// the same answers with or without a sound device, and the simulation never depends on one. Without a device it
/// says so once in the log and stays silent. A loopback output mixes into memory on request, so tests can listen.
/// Main thread only; callbacks run inside Update.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/Clip.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundContent.h"
#include "engine/audio/Voice.h"

namespace Engine {

class Mixer;
class OggStream;

enum class AudioOutput {
    Device,   ///< the default output device; silent if there is none
    Loopback, ///< mixes only in RenderLoopback (tests)
    Silent,   ///< never opens a device
};

struct PlayOptions {
    /// Factor on the group's volume, 0 to 2.
    float volume = 1.f;
    /// Replaces the group's pitch (normally a random pick within its range).
    std::optional<float> pitch;
    /// Seconds on the audio clock before it starts; 0 or negative plays at once.
    float delay = 0.f;
    /// A variation's clip name; empty picks one at random, never the one played last when there is a choice.
    std::string_view variation;
};

class AudioSystem {
public:
    /// The clock counts samples at this rate, whatever rate the device mixes at.
    static constexpr int CLOCK_RATE = 48000;
    static constexpr int MAX_VOICES = 48;
    static constexpr float MAX_VOLUME_FACTOR = 2.f;
    /// Clips decoded side by side while content loads.
    static constexpr unsigned MAX_DECODE_THREADS = 4;

    /// `clipRoot` is the folder of baked clips: the resource path "ui/click" is `clipRoot/ui/click.ogg`.
    AudioSystem(AudioOutput output, std::filesystem::path clipRoot);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Reads the groups and playlists under a content folder (see SoundContent) and loads their clips. Each error
    /// is logged naming its file; returns false if there was any. What loaded is usable either way.
    bool LoadContent(const std::filesystem::path& contentRoot);
    /// Adds definitions already read. Returns false if a clip is missing or unreadable (logged).
    bool AddContent(const SoundContent& content);

    /// True when a device (real or loopback) mixes what plays.
    bool IsAudible() const { return m_mixer != nullptr; }

    /// Moves the audio clock on: starts voices whose delay is over, ends those whose clip is done, runs fades,
    /// feeds streams and the playlist, then runs the callbacks that fell due.
    void Update(double seconds);
    int64_t ClockSamples() const { return m_clock; }
    double ClockSeconds() const { return static_cast<double>(m_clock) / CLOCK_RATE; }

    /// Plays a group. An unknown group or variation plays nothing, returns an empty handle and is logged once.
    Voice Play(std::string_view group, const PlayOptions& options = {});
    bool HasGroup(std::string_view group) const;
    /// True while any voice of the group exists, including one still waiting out its delay.
    bool IsGroupPlaying(std::string_view group) const;
    bool HasPlaylist(std::string_view playlist) const;

    float MasterVolume() const { return m_masterVolume; }
    void SetMasterVolume(float volume);
    bool IsMuted() const { return m_muted; }
    void SetMuted(bool muted) { m_muted = muted; }
    float BusVolume(Bus bus) const { return m_buses[static_cast<int>(bus)].volume; }
    void SetBusVolume(Bus bus, float volume);
    bool IsBusMuted(Bus bus) const { return m_buses[static_cast<int>(bus)].muted; }
    void SetBusMuted(Bus bus, bool muted) { m_buses[static_cast<int>(bus)].muted = muted; }

    PlaylistController& Playlist() { return m_playlist; }

    /// Loopback only: mixes the next `frames` frames and returns them as mono samples (left and right averaged).
    /// Other outputs return silence. Call it after Update, for the time that Update just covered.
    std::vector<float> RenderLoopback(int frames);
    /// Halts the device's mixing while the game is suspended; the clock stands still anyway, as Update is not called.
    void SetSuspended(bool suspended);

private:
    friend class Voice;
    friend class PlaylistController;

    struct ClipEntry {
        std::string path;
        Clip clip;
        uint32_t buffer = 0;
    };
    struct SoundGroup {
        SoundGroupDef def;
        std::vector<int> clips;
        int lastVariation = -1;
    };
    struct PlaylistEntry {
        PlaylistDef def;
        std::vector<int> songs;
    };
    struct VoiceFade {
        bool active = false;
        float from = 0.f;
        float to = 0.f;
        double elapsed = 0.0;
        double seconds = 0.0;
        std::function<void()> onDone;
    };
    static constexpr int STREAM_BUFFERS = 4;
    static constexpr int STREAM_BUFFER_FRAMES = 8192;
    struct VoiceSlot {
        uint32_t generation = 0;
        bool active = false;
        int clip = -1;
        int group = -1;
        Bus bus = Bus::Sfx;
        float volume = 1.f;
        float pitch = 1.f;
        bool looping = false;
        bool paused = false;
        bool started = false;
        int64_t startSample = 0;
        uint64_t order = 0;
        double position = 0.0;
        VoiceFade fade;
        uint32_t source = 0;
        std::unique_ptr<OggStream> stream;
        std::array<uint32_t, STREAM_BUFFERS> buffers{};
        int queued = 0;
        bool streamStarted = false;
        bool streamDone = false;
    };
    struct BusState {
        float volume = 1.f;
        bool muted = false;
    };

    /// The index of a clip already loaded, or -1.
    int FindLoaded(const std::string& path, Clip::Mode mode) const;
    void AddClip(const std::string& path, Clip clip);
    Voice StartVoice(int clip, int group, Bus bus, float volume, float pitch, bool looping, double delaySeconds);
    int FreeSlot();
    void BeginMixing(VoiceSlot& voice);
    void FeedStream(VoiceSlot& voice);
    void EndVoice(VoiceSlot& voice);
    void ApplyGain(VoiceSlot& voice);
    VoiceSlot* Resolve(const Voice& voice);
    const VoiceSlot* Resolve(const Voice& voice) const;
    const ClipEntry& ClipOf(const VoiceSlot& voice) const { return *m_clips[static_cast<size_t>(voice.clip)]; }
    void ReportOnce(const std::string& line);
    uint32_t NextRandom();

    std::filesystem::path m_clipRoot;
    std::unique_ptr<Mixer> m_mixer;
    std::vector<std::unique_ptr<ClipEntry>> m_clips;
    std::vector<SoundGroup> m_groups;
    std::unordered_map<std::string, int> m_groupIndex;
    std::vector<PlaylistEntry> m_playlists;
    std::vector<VoiceSlot> m_voices;
    std::vector<uint32_t> m_freeSources;
    std::array<BusState, BUS_COUNT> m_buses{};
    float m_masterVolume = 1.f;
    bool m_muted = false;
    int64_t m_clock = 0;
    double m_clockRemainder = 0.0;
    uint64_t m_startCount = 0;
    uint32_t m_random = 0x9E3779B9u;
    std::vector<int16_t> m_streamScratch;
    std::set<std::string> m_reported;
    PlaylistController m_playlist{*this};
};

} // namespace Engine
