/*
 * Puts the player's effects and music switches between the game and the bound audio system. The
 * setters keep a switch here and pass it on to the system; effects are then checked before a sound
 * starts, music before a playlist starts. All state is static and shared by all callers, and the
 * audio pointer is borrowed, so Bind(nullptr) must come before the system is destroyed.
 */
#include "framework/ui/Sound.h"

#include "engine/audio/AudioSystem.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/PlaySoundConfig.h"

namespace Tarn {

Engine::AudioSystem* Sound::s_audio = nullptr;
// Both switches start off, so requests are dropped until Init, ApplyCurrentSoundSettings or a
// setter turns them on.
bool Sound::s_soundEnabled = false;
bool Sound::s_musicEnabled = false;
bool Sound::s_initialised = false;

// Binding does not send the current switches to the new system; Init or ApplyCurrentSoundSettings
// has to follow for its bus and playlist to match them.
void Sound::Bind(Engine::AudioSystem* audio) {
    s_audio = audio;
    if (!audio) s_initialised = false;
}

void Sound::Init() {
    s_initialised = true;
    ApplyCurrentSoundSettings();
}

void Sound::ApplyCurrentSoundSettings() {
    Tarn::PlayerOptions* options = GameTarn::PlayerOptions();
    // Without player options both effects and music count as on.
    SetSFXEnabled(options ? options->SoundEffects() : true);
    SetMusicEnabled(options ? options->Music() : true);
    if (s_audio) s_audio->SetMuted(false);
    if (GameTarn* root = GameTarn::InstanceTarn()) root->OnCurrentSoundSettingsApplied();
}

void Sound::SetSFXEnabled(bool enabled) {
    // Kept even with no system bound, so IsSFXEnabled still answers with the last setting.
    s_soundEnabled = enabled;
    if (s_audio) s_audio->SetBusMuted(Engine::Bus::Sfx, !enabled);
}

void Sound::SetMusicEnabled(bool enabled) {
    s_musicEnabled = enabled;
    if (s_audio) s_audio->Playlist().SetMuted(!enabled);
}

void Sound::Play(std::string_view soundGroup, float volumePercentage, std::optional<float> pitch, float delaySoundTime,
                 std::string_view variationName) {
    PlayAndRemember(soundGroup, volumePercentage, pitch, delaySoundTime, variationName);
}

void Sound::Play(const PlaySoundConfigAdvanced* config, std::string_view variationName) {
    if (!config || config->soundName.IsNullOrEmpty()) return;
    // An authored pitch of 1 is passed on as no pitch, since a value given here would replace the
    // group's own.
    std::optional<float> pitch;
    if (config->pitch != 1.f) pitch = config->pitch;
    Play(config->soundName.Name(), config->volumePercentage, pitch, config->delayTime, variationName);
}

Engine::Voice Sound::PlayAndRemember(std::string_view soundGroup, float volumePercentage, std::optional<float> pitch,
                                     float delaySoundTime, std::string_view variationName) {
    if (soundGroup.empty() || !s_soundEnabled || !s_audio) return {};
    Engine::PlayOptions options;
    options.volume = volumePercentage;
    options.pitch = pitch;
    options.delay = delaySoundTime;
    options.variation = variationName;
    return s_audio->Play(soundGroup, options);
}

void Sound::Mute(bool mute) {
    // The condition holds for unmuting too: with effects off, Mute(false) leaves a global mute
    // standing, and MuteAll(false) or ApplyCurrentSoundSettings is needed to lift it.
    if (s_soundEnabled) MuteAll(mute);
}

void Sound::MuteAll(bool mute) {
    if (s_audio) s_audio->SetMuted(mute);
}

bool Sound::IsMuted() {
    return s_audio && s_audio->IsMuted();
}

void Sound::SetBusMute(std::string_view busName, bool mute) {
    Engine::Bus bus;
    // bus has no value until BusFromName succeeds, so the name test must stay ahead of its use; an
    // unknown name changes nothing.
    if (s_audio && Engine::BusFromName(busName, bus)) s_audio->SetBusMuted(bus, mute);
}

void Sound::SetBusVolume(std::string_view busName, float volume) {
    Engine::Bus bus;
    if (s_audio && Engine::BusFromName(busName, bus)) s_audio->SetBusVolume(bus, volume);
}

void Sound::StartMusic(std::string_view playlistName) {
    if (!s_musicEnabled || !s_audio) return;
    // StopMusic fades the playlist to 0, so without this reset the next playlist could start
    // inaudible.
    s_audio->Playlist().SetVolume(1.f);
    s_audio->Playlist().Start(playlistName);
}

void Sound::StopMusic() {
    if (!s_audio) return;
    Engine::PlaylistController& playlist = s_audio->Playlist();
    // Stopping waits for the end of the fade, so the music does not break off. The callback refers
    // to the controller itself, not to a local copy, so the controller has to outlive the fade.
    playlist.FadeTo(0.f, STOP_MUSIC_FADE_SECONDS, [&playlist] { playlist.Stop(); });
}

void Sound::PauseMusic(float fadeTime) {
    if (s_audio) s_audio->Playlist().Pause(fadeTime);
}

void Sound::UnpauseMusic() {
    if (!s_audio) return;
    s_audio->Playlist().Unpause();
    // Ends at full volume, whatever the volume was before the pause.
    s_audio->Playlist().FadeTo(1.f, UNPAUSE_FADE_SECONDS);
}

bool Sound::IsMusicPlaying() {
    return s_audio && s_audio->Playlist().IsPlaying();
}

float Sound::GetMasterVolume() {
    return s_audio ? s_audio->MasterVolume() : 0.f;
}

float Sound::GetSFXVolume() {
    return s_soundEnabled ? GetMasterVolume() : 0.f;
}

bool Sound::Exists(std::string_view soundGroup) {
    return s_audio && s_audio->HasGroup(soundGroup);
}

} // namespace Tarn
