#pragma once
/// Plays an AnimatedClip into a texture, as a video player would, with its sound as the one audio track.
///
/// Setting a clip stages its template far from the world, on a layer of its own, in front of an
/// orthographic camera that draws only that layer into a render target; whatever shows the target's
/// texture (a billboard's material) shows the clip. Play starts the animator and the sound from the
/// beginning; Stop ends both and leaves the last picture in the texture. A clip that does not loop stops
/// itself at its end. The stage lives and dies with the player.
///
/// The sound plays through the given audio system; a muted track keeps time silently, so unmuting
/// picks up where the picture is. Enabling the track takes effect at the next Play.

#include "engine/animation/AnimatedClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Animator;
class AudioSystem;
class Camera;
class Object;
class RenderTarget;
class Resources;
class Templates;
class Texture;

class ClipPlayer : public Component {
public:
    /// Clips draw on this layer unless told otherwise; the world's cameras should leave it out.
    static constexpr int DEFAULT_LAYER = 31;

    explicit ClipPlayer(AudioSystem& audio);
    ClipPlayer(AudioSystem& audio, Templates& templates, const Resources& resources);
    ~ClipPlayer() override;

    /// Loads a clip by resource path and stages it (stopped); false, logged, when it is missing or faulty.
    bool SetClip(std::string_view path);
    bool SetClip(const AnimatedClip& clip, std::string name = {});
    const std::string& ClipName() const { return m_name; }

    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing; }

    /// The picture, for a material to show; null until a clip is set.
    std::shared_ptr<Texture> GetTexture() const;
    const std::shared_ptr<RenderTarget>& Target() const { return m_target; }
    /// The staged instance of the clip's template, or null.
    Object* Stage() const;

    // The audio track
    void SetAudioEnabled(bool enabled);
    bool IsAudioEnabled() const { return m_audioEnabled; }
    void SetAudioMuted(bool muted);
    bool IsAudioMuted() const { return m_audioMuted; }
    /// A factor on the sound group's own volume, 0 to 1.
    void SetAudioVolume(float volume);
    float AudioVolume() const { return m_audioVolume; }
    /// The sound now playing, if any.
    const Voice& AudioVoice() const { return m_voice; }

    void SetLayer(int layer) { m_layer = layer; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ClearStage();
    void StartSound();
    void ApplyVolume();
    Animator* ClipAnimator() const;

    AudioSystem& m_audio;
    Templates& m_templates;
    const Resources& m_resources;

    AnimatedClip m_clip;
    std::string m_name;
    Ref<Object> m_stage; // the holder at the far place, with the camera and the instance
    Ref<Object> m_instance;
    std::shared_ptr<RenderTarget> m_target;
    int m_layer = DEFAULT_LAYER;
    bool m_playing = false;
    float m_elapsed = 0.f;

    Voice m_voice;
    float m_groupVolume = 1.f;
    bool m_audioEnabled = true;
    bool m_audioMuted = false;
    float m_audioVolume = 1.f;
};

} // namespace Engine
