#pragma once
/// The one way the game makes a sound: sound groups by name on the "SFX" bus, and the music
/// playlist. It adds the player's two switches on top of the audio system: with effects off nothing
/// is started at all (a request is dropped, not queued), with music off the playlist is muted but
/// keeps its place. Until the app binds an audio system every call is silent and harmless.
/// Main thread only.

#include "engine/audio/Voice.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class AudioSystem;
}

namespace Tarn {

class PlaySoundConfigAdvanced;

class Sound {
public:
    static constexpr const char* SFX_BUS = "SFX";
    static constexpr float STOP_MUSIC_FADE_SECONDS = 2.f;
    static constexpr float UNPAUSE_FADE_SECONDS = 1.f;

    /// The app hands over its audio system (null to let go of it).
    static void Bind(Engine::AudioSystem* audio);
    static Engine::AudioSystem* Audio() { return s_audio; }

    /// Marks the facade ready and applies the player's options at once.
    static void Init();
    static void InitInternal() { s_initialised = true; }
    static bool IsInitialised() { return s_initialised; }
    /// Effects and music from the player's options, and the global mute lifted (an advert or a
    /// scripted sequence that muted everything relies on this to bring the sound back); then the
    /// root's hook.
    static void ApplyCurrentSoundSettings();

    static void SetSFXEnabled(bool enabled);
    static void SetMusicEnabled(bool enabled);
    static bool IsSFXEnabled() { return s_soundEnabled; }
    static bool IsMusicEnabled() { return s_musicEnabled; }

    /// Plays a group once and forgets it. `pitch` replaces the group's own; an empty variation lets
    /// the group choose. Nothing when the name is empty or effects are off.
    static void Play(std::string_view soundGroup, float volumePercentage = 1.f, std::optional<float> pitch = {},
                     float delaySoundTime = 0.f, std::string_view variationName = {});
    /// An authored choice; its pitch of 1 keeps the group's own.
    static void Play(const PlaySoundConfigAdvanced* config, std::string_view variationName = {});
    /// As Play, but hands back the playing voice for a caller that drives or stops it; an empty voice
    /// when nothing was started.
    static Engine::Voice PlayAndRemember(std::string_view soundGroup, float volumePercentage = 1.f,
                                         std::optional<float> pitch = {}, float delaySoundTime = 0.f,
                                         std::string_view variationName = {});

    /// Everything silent or back, but only while effects are on.
    static void Mute(bool mute);
    /// Everything silent or back, whatever the options.
    static void MuteAll(bool mute);
    static bool IsMuted();

    static void SetBusMute(std::string_view busName, bool mute);
    static void SetBusVolume(std::string_view busName, float volume);

    /// Starts a playlist at full volume; nothing while music is off.
    static void StartMusic(std::string_view playlistName);
    static void StopMusic();
    static void PauseMusic(float fadeTime);
    static void UnpauseMusic();
    static bool IsMusicPlaying();

    static float GetMasterVolume();
    /// The master volume while effects are on, else 0.
    static float GetSFXVolume();
    static bool Exists(std::string_view soundGroup);

private:
    static Engine::AudioSystem* s_audio;
    static bool s_soundEnabled;
    static bool s_musicEnabled;
    static bool s_initialised;
};

} // namespace Tarn
