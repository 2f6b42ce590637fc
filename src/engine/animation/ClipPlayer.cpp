/*
 * Stages a clip's template before a camera of its own and keeps picture and sound in step. SetClip
 * builds the stage switched off, Play wakes it and starts the animator and the voice, and OnUpdate
 * watches for the end, where it calls Stop or Play again. Play goes through Stop, and a new clip
 * through Stop and ClearStage, so an earlier run leaves no voice or stage behind.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

namespace {

// Stages stand in a row this far out, beyond any world camera's far plane and out of each other's view.
constexpr float STAGE_DISTANCE = 20000.f;
constexpr float STAGE_SPACING = 200.f;
// The camera stands this far in front of the stage, looking at it along +z as the world's cameras look at the lawn.
constexpr float CAMERA_DISTANCE = 50.f;
constexpr int MAX_TEXTURE_SIZE = 2048;

// The count only rises, so the place of a destroyed stage is not used again: the first stands at x
// 20000, the next at 20200.
Vec3 NextStagePlace() {
    static int s_stages = 0;
    return {STAGE_DISTANCE + STAGE_SPACING * static_cast<float>(s_stages++), STAGE_DISTANCE, 0.f};
}

} // namespace

ClipPlayer::ClipPlayer(AudioSystem& audio) : ClipPlayer(audio, Templates::Shared(), Resources::Shared()) {}

ClipPlayer::ClipPlayer(AudioSystem& audio, Templates& templates, const Resources& resources)
    : m_audio(audio), m_templates(templates), m_resources(resources) {}

ClipPlayer::~ClipPlayer() = default;

// The record is read into a local clip first, so a failed load leaves the clip already staged as
// it was, even in mid-play.
bool ClipPlayer::SetClip(std::string_view path) {
    AnimatedClip clip;
    std::string error;
    if (!m_resources.LoadRecord(path, clip, &error)) {
        Log::Errorf("Clip '{}': {}", path, error);
        return false;
    }
    return SetClip(clip, std::string(path));
}

// The old stage goes before the new template is looked up: when that is missing, the player keeps
// the new clip's name but has no stage or target, and Play only warns.
bool ClipPlayer::SetClip(const AnimatedClip& clip, std::string name) {
    Stop();
    ClearStage();
    m_clip = clip;
    m_name = name.empty() ? clip.templatePath : name;

    Scene& scene = GetScene();
    Object& stage = scene.CreateObject("Clip " + m_name);
    stage.SetPosition(NextStagePlace());
    Object* instance = m_templates.Instantiate(scene, clip.templatePath, &stage);
    if (!instance) {
        Log::Errorf("Clip '{}' has no template '{}'", m_name, clip.templatePath);
        stage.Destroy();
        return false;
    }
    instance->SetLocalPosition(Vec3(0.f));

    int width = std::clamp(clip.width, 1, MAX_TEXTURE_SIZE), height = std::clamp(clip.height, 1, MAX_TEXTURE_SIZE);
    m_target = std::make_shared<RenderTarget>(RenderTargetDesc{width, height, true, 1});
    Object& eye = scene.CreateObject("Camera", &stage);
    eye.SetLocalPosition({0.f, 0.f, -CAMERA_DISTANCE});
    auto& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(clip.orthographicSize);
    // The stage is 50 from the camera, so a far plane at 100 leaves as much depth behind it as in
    // front.
    camera.SetFarClip(CAMERA_DISTANCE * 2.f);
    camera.SetBackgroundColor(clip.background);
    camera.SetTargetTexture(m_target);
    camera.SetCullingMask(1u << static_cast<uint32_t>(std::clamp(m_layer, 0, 31)));
    camera.SetShadows(false);
    // SetLayer only stores its number; the mask and the stage take it here, so a change counts
    // from the next SetClip.
    stage.SetLayer(m_layer, true);

    m_stage = Ref<Object>(stage);
    m_instance = Ref<Object>(instance);
    // Nothing moves or draws until Play.
    stage.SetActive(false);
    return true;
}

void ClipPlayer::ClearStage() {
    if (Object* stage = m_stage.Get()) stage->Destroy();
    m_stage.Reset();
    m_instance.Reset();
    m_target.reset();
}

Object* ClipPlayer::Stage() const {
    return m_instance.Get();
}

std::shared_ptr<Texture> ClipPlayer::GetTexture() const {
    return m_target ? m_target->Color() : nullptr;
}

Animator* ClipPlayer::ClipAnimator() const {
    Object* instance = m_instance.Get();
    return instance ? instance->GetComponentInChildren<Animator>(true) : nullptr;
}

void ClipPlayer::Play() {
    Object* stage = m_stage.Get();
    if (!stage) {
        Log::Warning("A clip player was asked to play without a clip");
        return;
    }
    // This puts the stage to sleep, so that the SetActive below is a real change even in mid-play.
    Stop();
    // Waking the stage restarts what plays on its own (particles); the animator starts from the top.
    stage->SetActive(true);
    if (Animator* animator = ClipAnimator())
        animator->Play(m_clip.state.empty() ? animator->DefaultState() : std::string_view(m_clip.state));
    m_playing = true;
    m_elapsed = 0.f;
    StartSound();
}

void ClipPlayer::Stop() {
    m_playing = false;
    m_voice.Stop();
    m_voice = {};
    if (Object* stage = m_stage.Get()) stage->SetActive(false);
}

void ClipPlayer::StartSound() {
    m_voice.Stop();
    m_voice = {};
    if (!m_audioEnabled || m_clip.sound.empty()) return;
    m_voice = m_audio.Play(m_clip.sound);
    // Must be read before ApplyVolume scales the voice. A group volume of 0.8 with a factor of 0.5
    // gives 0.4; read back after that, the factor would count twice.
    m_groupVolume = m_voice.Volume();
    ApplyVolume();
}

void ClipPlayer::ApplyVolume() {
    if (m_voice) m_voice.SetVolume(m_audioMuted ? 0.f : m_groupVolume * std::clamp(m_audioVolume, 0.f, 1.f));
}

void ClipPlayer::SetAudioEnabled(bool enabled) {
    m_audioEnabled = enabled;
    if (!enabled) {
        m_voice.Stop();
        m_voice = {};
    }
}

void ClipPlayer::SetAudioMuted(bool muted) {
    m_audioMuted = muted;
    ApplyVolume();
}

void ClipPlayer::SetAudioVolume(float volume) {
    m_audioVolume = volume;
    ApplyVolume();
}

void ClipPlayer::OnUpdate() {
    if (!m_playing) return;
    m_elapsed += GetScene().Time().DeltaTime();
    const Animator* animator = ClipAnimator();
    const bool timed = m_clip.seconds > 0.f;
    // A length in seconds rules over the animator's end. With no length, a clip whose state loops,
    // or which has no animator, is never over and runs until Stop.
    const bool over = timed ? m_elapsed >= m_clip.seconds : animator && !animator->IsPlaying();
    if (over && !m_clip.loop) {
        Stop();
        return;
    }
    if (over && timed) {
        // Round again, picture and sound together.
        Play();
        return;
    }
    // A looping clip's sound is played again each time it ends.
    if (m_clip.loop && m_audioEnabled && !m_clip.sound.empty() && !m_voice) StartSound();
}

// The stage is not a child of the player's object, so it has to be destroyed here.
void ClipPlayer::OnDestroy() {
    m_voice.Stop();
    ClearStage();
}

} // namespace Engine
