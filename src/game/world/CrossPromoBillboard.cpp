/*
 * Drives a clip player whose picture is drawn on the board's screen object. Init creates both,
 * ChooseGameToPromote selects logo and clip from a saved turn counter, and PlayVideo starts
 * playback. While the clip plays, each update sets its volume from the mower's distance. Enabling
 * the board returns it to a stopped, muted state.
 */
#include "game/world/CrossPromoBillboard.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "game/flow/GameDefines.h"
#include "game/world/WorldHost.h"

#include <algorithm>
#include <cmath>

namespace Game {

void CrossPromoBillboard::Fields(Engine::FieldVisitor& v) {
    v.Field("minDist", minDist);
    v.Field("maxDist", maxDist);
    v.Field("m_videoClips", m_videoClips);
    Engine::LinkRefs(v, "m_gameLogos", m_gameLogos);
    Engine::LinkRef(v, "m_screen", m_screen);
}

void CrossPromoBillboard::Init(WorldHost& host) {
    m_host = &host;
    Engine::AudioSystem* audio = host.Audio();
    // Without audio no player is made, and the other methods then skip their player work. A
    // repeated Init only replaces the host.
    if (!audio || m_player) return;
    m_player =
        &GetObject().AddComponent<Engine::ClipPlayer>(*audio, Engine::Templates::Shared(), Engine::Resources::Shared());
    if (m_screen) m_picture = &m_screen->AddComponent<Engine::SpriteRenderer>();
    // Until a game is chosen the board shows the first one, so it is never blank.
    if (!m_videoClips.empty()) ShowClip(m_videoClips.front());
    // An earlier enable found no player and returned at once, so its setup is applied now.
    OnEnable();
}

void CrossPromoBillboard::ShowClip(const std::string& path) {
    if (!m_player || !m_player->SetClip(path) || !m_picture) return;
    // The picture is one unit wide on the screen object, whose scale sizes it.
    const auto texture = m_player->GetTexture();
    // Pixels per unit equal the texture's width, so a 512-pixel clip is still one unit wide.
    if (texture) m_picture->SetSprite(Engine::Sprite::FromTexture(texture, static_cast<float>(texture->Width())));
}

void CrossPromoBillboard::ChooseGameToPromote() {
    if (!m_host) return;
    const int next = static_cast<int>(m_host->GetStat(StatDefines::NEXT_CROSS_PROMO_TYPE));
    m_chosenGame = GAME_TYPE::REEF_RUNNER;
    if (next == 1 || next == 2) {
        m_chosenGame = static_cast<GAME_TYPE>(next);
    } else if (next != 0) {
        // The counter runs 0, 1, 2, then 3, which is reset here and plays game 0 again. The
        // increment at the end rereads it, so 3 leaves 1 behind.
        m_host->SetStat(StatDefines::NEXT_CROSS_PROMO_TYPE, 0.f);
    }
    for (const auto& logo : m_gameLogos)
        if (logo) logo->SetActive(false);
    const size_t logo = static_cast<size_t>(m_chosenGame);
    if (logo < m_gameLogos.size() && m_gameLogos[logo]) m_gameLogos[logo]->SetActive(true);

    if (!m_videoClips.empty()) {
        const int last = static_cast<int>(m_videoClips.size()) - 1;
        m_chosenGame = static_cast<GAME_TYPE>(std::clamp(static_cast<int>(m_chosenGame), 0, last));
        const std::string& clip = m_videoClips[static_cast<size_t>(m_chosenGame)];
        ShowClip(clip);
        Engine::Log::Info("Playing Cross Promo Video Clip : " + clip);
    }
    m_host->SetStat(StatDefines::NEXT_CROSS_PROMO_TYPE, m_host->GetStat(StatDefines::NEXT_CROSS_PROMO_TYPE) + 1.f);
    m_host->SetStat(StatDefines::STREETS_SINCE_X_PROMO, 0.f);
}

void CrossPromoBillboard::PlayVideo() {
    if (m_player && !m_player->IsPlaying()) m_player->Play();
}

void CrossPromoBillboard::SetVideoAudio(float volume) {
    if (!m_player) return;
    // OnEnable mutes the player, so the first positive volume has to lift that.
    if (volume > 0.f) m_player->SetAudioMuted(false);
    m_player->SetAudioVolume(volume);
}

float CrossPromoBillboard::VolumeAtDistance(float distance) const {
    if (distance < minDist) return 1.f;
    if (distance > maxDist) return 0.f;
    // With the default distances, 8.35 gives 1 - 0.65 / 1.3 = 0.5.
    return 1.f - (distance - minDist) / (maxDist - minDist);
}

void CrossPromoBillboard::OnEnable() {
    if (!m_player) return;
    m_player->SetAudioMuted(true);
    m_player->SetAudioVolume(0.f);
    m_player->Stop();
    // The music option is read only here, so a change takes effect at the next enable.
    m_player->SetAudioEnabled(m_host && m_host->IsMusicOn());
}

void CrossPromoBillboard::OnDisable() {
    if (m_player) m_player->Stop();
}

void CrossPromoBillboard::OnUpdate() {
    if (!m_host || !m_player || !m_player->IsPlaying()) return;
    SetVideoAudio(VolumeAtDistance(glm::length(m_host->MowerPosition() - GetObject().Position())));
}

} // namespace Game
