#pragma once
/// The one music player: plays a playlist's songs in order on the Music bus, streamed, looping the list when the
/// playlist says so (a one-song playlist loops without a seam). It has its own volume, fades with a callback, and
/// pauses with a fade-out. Any new fade, Start, Stop, Pause, Unpause or SetVolume cancels a running fade and drops
/// its callback, so a callback never fires for a fade that was overtaken. Fades run on the audio clock.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Voice.h"

namespace Engine {

class PlaylistController {
public:
    /// Unpausing always fades back in over this long.
    static constexpr float UNPAUSE_FADE_SECONDS = 1.f;

    explicit PlaylistController(AudioSystem& audio) : m_audio(audio) {}

    /// Starts a playlist from its first song, at the controller's volume. An unknown name stops nothing, plays
    /// nothing and is logged once. Starting the playlist that is already playing starts it over.
    void Start(std::string_view playlist);
    void Stop();
    /// A song is playing and no pause was asked for (a pause counts from the call, not from the end of its fade).
    bool IsPlaying() const;
    bool IsPaused() const { return m_paused; }
    /// The playlist started last, while it plays or is paused; "" otherwise.
    std::string_view Current() const;

    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    void FadeTo(float volume, float seconds, std::function<void()> onDone = {});

    /// Fades out over `fadeSeconds` (at once if 0), then holds the song where it is.
    void Pause(float fadeSeconds = 0.f);
    /// Resumes a paused song and fades back to the volume it had before the pause.
    void Unpause();

    /// Silences the playlist alone, leaving the rest of the Music bus as it is.
    void SetMuted(bool muted);
    bool IsMuted() const { return m_muted; }

private:
    friend class AudioSystem;
    struct Fade {
        bool active = false;
        bool pauseAtEnd = false;
        float from = 0.f;
        float to = 0.f;
        double elapsed = 0.0;
        double seconds = 0.0;
        std::function<void()> onDone;
    };

    void Update(double seconds, std::vector<std::function<void()>>& due);
    void StartFade(float to, float seconds, std::function<void()> onDone, bool pauseAtEnd);
    void PlaySong(size_t index);
    void ApplyVolume();

    AudioSystem& m_audio;
    int m_playlist = -1;
    size_t m_song = 0;
    Voice m_voice;
    float m_volume = 1.f;
    float m_volumeBeforePause = 1.f;
    bool m_paused = false;
    bool m_muted = false;
    Fade m_fade;
};

} // namespace Engine
