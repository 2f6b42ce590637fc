/*
 * Implements a voice as a handle: the state lives in the audio system, and each call looks it up
 * again through Resolve. When there is no system or the lookup gives nothing, setters do nothing
 * and getters return false, 0 or an empty view. A change is written to the state first and then
 * passed on through ApplyGain or the mixer.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"

#include <algorithm>

namespace Engine {

bool Voice::IsValid() const {
    return m_system && m_system->Resolve(*this);
}

bool Voice::IsPlaying() const {
    auto* v = m_system ? m_system->Resolve(*this) : nullptr;
    return v && v->started && !v->paused;
}

std::string_view Voice::GroupName() const {
    auto* v = m_system ? m_system->Resolve(*this) : nullptr;
    // A negative group marks a voice that belongs to none. Otherwise the view points into the
    // system's own definition and must not outlive it.
    if (!v || v->group < 0) return {};
    return m_system->m_groups[static_cast<size_t>(v->group)].def.name;
}

std::string_view Voice::VariationName() const {
    auto* v = m_system ? m_system->Resolve(*this) : nullptr;
    return v ? std::string_view(m_system->ClipOf(*v).clip.Name()) : std::string_view();
}

float Voice::Volume() const {
    auto* v = m_system ? m_system->Resolve(*this) : nullptr;
    return v ? v->volume : 0.f;
}

void Voice::SetVolume(float volume) {
    if (auto* v = m_system ? m_system->Resolve(*this) : nullptr) {
        // An explicit volume ends a running fade and drops its callback uncalled.
        v->fade = {};
        v->volume = std::max(0.f, volume);
        m_system->ApplyGain(*v);
    }
}

void Voice::FadeTo(float volume, float seconds, std::function<void()> onDone) {
    auto* v = m_system ? m_system->Resolve(*this) : nullptr;
    if (!v) return;
    v->fade = {
        true, v->volume, std::max(0.f, volume), 0.0, std::max(0.0, static_cast<double>(seconds)), std::move(onDone)};
    // The target applies at once, but the fade stays stored and active, so `onDone` is not called
    // from here.
    if (seconds <= 0.f) {
        v->volume = v->fade.to;
        m_system->ApplyGain(*v);
    }
}

float Voice::Pitch() const {
    auto* v = m_system ? m_system->Resolve(*this) : nullptr;
    return v ? v->pitch : 0.f;
}

void Voice::SetPitch(float pitch) {
    if (auto* v = m_system ? m_system->Resolve(*this) : nullptr) {
        v->pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
        m_system->ApplyGain(*v);
    }
}

bool Voice::IsLooping() const {
    auto* v = m_system ? m_system->Resolve(*this) : nullptr;
    return v && v->looping;
}

void Voice::SetLooping(bool looping) {
    auto* v = m_system ? m_system->Resolve(*this) : nullptr;
    if (!v) return;
    v->looping = looping;
    // A stream loops by rewinding its decoder; only a whole-clip buffer loops in OpenAL itself.
    if (v->source && !v->stream) m_system->m_mixer->SetLooping(v->source, looping);
}

void Voice::SetPaused(bool paused) {
    auto* v = m_system ? m_system->Resolve(*this) : nullptr;
    // Returning on no change matters: OpenAL starts a playing source over from the beginning if it
    // is told to play again.
    if (!v || v->paused == paused) return;
    v->paused = paused;
    // Without a source only the flag is kept.
    if (!v->source) return;
    if (paused)
        m_system->m_mixer->Pause(v->source);
    else
        m_system->m_mixer->Play(v->source);
}

void Voice::Stop() {
    if (auto* v = m_system ? m_system->Resolve(*this) : nullptr) m_system->EndVoice(*v);
}

} // namespace Engine
