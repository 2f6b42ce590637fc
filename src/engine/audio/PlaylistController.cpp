/*
 * Plays one playlist at a time through a single voice. Start finds the list and PlaySong starts a
 * voice; Update, given the elapsed seconds, moves the fade on and starts the next song once the
 * voice has ended. Volume changes go into m_volume, and ApplyVolume turns that into the voice's
 * volume. Timed fades, fade callbacks and song changes are completed by Update, so they advance
 * only as often as it is called.
 */
#include "engine/audio/PlaylistController.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

#include <algorithm>

namespace Engine {

void PlaylistController::Start(std::string_view playlist) {
    auto& playlists = m_audio.m_playlists;
    auto it = std::find_if(playlists.begin(), playlists.end(), [&](auto& p) { return p.def.name == playlist; });
    if (it == playlists.end()) {
        m_audio.ReportOnce(fmt::format("Playlist '{}' does not exist.", playlist));
        return;
    }
    // Only after the lookup, so an unknown name leaves the music alone, and before m_playlist is
    // set, since Stop resets it to -1.
    Stop();
    m_playlist = static_cast<int>(it - playlists.begin());
    PlaySong(0);
}

void PlaylistController::Stop() {
    m_fade = {};
    m_voice.Stop();
    m_voice = {};
    m_playlist = -1;
    // A pause takes m_volume towards 0; without this the next Start could be silent.
    if (m_paused) m_volume = m_volumeBeforePause;
    m_paused = false;
}

bool PlaylistController::IsPlaying() const {
    return m_playlist >= 0 && !m_paused && m_voice.IsValid();
}

std::string_view PlaylistController::Current() const {
    return m_playlist >= 0 ? std::string_view(m_audio.m_playlists[static_cast<size_t>(m_playlist)].def.name)
                           : std::string_view();
}

void PlaylistController::SetVolume(float volume) {
    m_fade = {};
    m_volume = Clamp01(volume);
    ApplyVolume();
}

void PlaylistController::FadeTo(float volume, float seconds, std::function<void()> onDone) {
    StartFade(Clamp01(volume), seconds, std::move(onDone), false);
}

void PlaylistController::Pause(float fadeSeconds) {
    if (m_playlist < 0 || m_paused) return;
    // Resume to where a running fade was heading, not to wherever it had got to.
    m_volumeBeforePause = m_fade.active && !m_fade.pauseAtEnd ? m_fade.to : m_volume;
    m_paused = true;
    StartFade(0.f, fadeSeconds, {}, true);
}

void PlaylistController::Unpause() {
    if (!m_paused) return;
    m_paused = false;
    m_voice.SetPaused(false);
    // Starts from wherever the pause fade had got to: paused at 0.8 and caught at 0.4, it climbs
    // from 0.4 to 0.8. Replacing the fade also cancels a pause not yet in force.
    StartFade(m_volumeBeforePause, UNPAUSE_FADE_SECONDS, {}, false);
}

void PlaylistController::SetMuted(bool muted) {
    m_muted = muted;
    ApplyVolume();
}

void PlaylistController::StartFade(float to, float seconds, std::function<void()> onDone, bool pauseAtEnd) {
    m_fade = {true, pauseAtEnd, m_volume, to, 0.0, std::max(0.0, static_cast<double>(seconds)), std::move(onDone)};
    if (seconds <= 0.f) {
        // Reached at once; the callback and the pause still wait for the next update, like any other fade's.
        m_volume = to;
        ApplyVolume();
    }
}

void PlaylistController::PlaySong(size_t index) {
    const auto& playlist = m_audio.m_playlists[static_cast<size_t>(m_playlist)];
    m_song = index;
    bool loopSong = playlist.def.loop && playlist.songs.size() == 1;
    m_voice = m_audio.StartVoice(playlist.songs[index], -1, Bus::Music, 0.f, 1.f, loopSong, 0.0);
    ApplyVolume();
}

void PlaylistController::ApplyVolume() {
    float authored = m_playlist >= 0 ? m_audio.m_playlists[static_cast<size_t>(m_playlist)].def.volume : 1.f;
    // Muting leaves m_volume and any fade running, so unmuting lands at the level reached by then.
    m_voice.SetVolume(m_muted ? 0.f : authored * m_volume);
}

void PlaylistController::Update(double seconds, std::vector<std::function<void()>>& due) {
    if (m_fade.active) {
        m_fade.elapsed += seconds;
        double t = m_fade.seconds > 0.0 ? std::min(1.0, m_fade.elapsed / m_fade.seconds) : 1.0;
        m_volume = Lerp(m_fade.from, m_fade.to, static_cast<float>(t));
        if (t >= 1.0) {
            if (m_fade.pauseAtEnd) m_voice.SetPaused(true);
            // Handed to the caller instead of called here, where a fade begun by the callback
            // would be wiped by the reset below.
            if (m_fade.onDone) due.push_back(std::move(m_fade.onDone));
            m_fade = {};
        }
    }
    if (m_playlist >= 0 && !m_voice.IsValid()) {
        const auto& playlist = m_audio.m_playlists[static_cast<size_t>(m_playlist)];
        // In a looping list of three, song 2 gives next = 3, which is past the end, so song 0
        // follows.
        size_t next = m_song + 1;
        if (next < playlist.songs.size())
            PlaySong(next);
        else if (playlist.def.loop)
            PlaySong(0);
        else
            m_playlist = -1;
    }
    ApplyVolume();
}

} // namespace Engine
