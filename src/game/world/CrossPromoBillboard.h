#pragma once
/// The roadside billboard at a street's end that plays a short clip of one of our other games and invites the
/// player to it. The games take turns, one per showing; the clip's sound swells as the mower drives up to the
/// board and fades as it leaves, and plays only while the music option is on.

#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Links.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace Game {

class WorldHost;

class CrossPromoBillboard : public Engine::Component {
public:
    enum class GAME_TYPE : int32_t { REEF_RUNNER = 0, VAULT_BIRD = 1, CLOUD_LEAPER = 2 };

    /// Makes the clip player and the screen's picture; sound and the distance fade need the host.
    void Init(WorldHost& host);

    /// Picks the next game in turn, shows its logo and loads its clip; the turn and the gap counter move on.
    void ChooseGameToPromote();
    void PlayVideo();
    void SetVideoAudio(float volume);
    /// The clip's volume for a mower this far from the board: full within minDist, silent beyond maxDist.
    float VolumeAtDistance(float distance) const;

    GAME_TYPE ChosenGame() const { return m_chosenGame; }
    Engine::ClipPlayer* Player() const { return m_player.Get(); }

    void Fields(Engine::FieldVisitor& v) override;

    float minDist = 7.7f;
    float maxDist = 9.f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void ShowClip(const std::string& path);

    WorldHost* m_host = nullptr;
    /// Clip resource paths, one per game in GAME_TYPE order.
    std::vector<std::string> m_videoClips;
    std::vector<Engine::Ref<Engine::Object>> m_gameLogos;
    /// Where the clip's picture shows.
    Engine::Ref<Engine::Object> m_screen;
    GAME_TYPE m_chosenGame = GAME_TYPE::REEF_RUNNER;
    Engine::Ref<Engine::ClipPlayer> m_player;
    Engine::Ref<Engine::SpriteRenderer> m_picture;
};

} // namespace Game
