/*
 * Wraps one OpenAL device and its context behind plain ids. A factory opens the device,
 * MakeContext makes the context current, and from then on the source and buffer calls act on that
 * current context, not on a member. A decoded clip goes through CreateBuffer and SetBuffer; a
 * stream cycles its buffers through FillBuffer, QueueBuffers and UnqueueProcessed. A source must
 * let go of its buffers before they are deleted.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Clip.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstring>

namespace Engine {

struct Mixer::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    LPALCDEVICEPAUSESOFT pause = nullptr;
    LPALCDEVICERESUMESOFT resume = nullptr;
};

namespace {

ALenum FormatFor(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

template <class F>
F DeviceProc(ALCdevice* device, const char* name) {
    return reinterpret_cast<F>(alcGetProcAddress(device, name));
}

} // namespace

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    std::unique_ptr<Mixer> mixer(new Mixer);
    mixer->m_device = std::make_unique<Device>();
    mixer->m_device->device = device;
    // On failure the mixer's destructor closes the device, and destroys the context if one was
    // made.
    if (!mixer->MakeContext(nullptr)) return nullptr;
    return mixer;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!open) return nullptr;
    ALCdevice* device = open(nullptr);
    if (!device) return nullptr;
    std::unique_ptr<Mixer> mixer(new Mixer);
    mixer->m_loopback = true;
    mixer->m_device = std::make_unique<Device>();
    mixer->m_device->device = device;
    mixer->m_device->renderSamples = DeviceProc<LPALCRENDERSAMPLESSOFT>(device, "alcRenderSamplesSOFT");
    // Key and value pairs, ended by 0. Stereo floats match the layout Render fills: 2 floats, or 8
    // bytes, per frame.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, sampleRate,
                                 // A test measures the mix itself, so nothing may bend it on the way out.
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    if (!mixer->m_device->renderSamples || !mixer->MakeContext(attributes)) return nullptr;
    return mixer;
}

bool Mixer::MakeContext(const int* attributes) {
    m_device->context = alcCreateContext(m_device->device, attributes);
    // The context is stored before this test so that the destructor can destroy it even when it
    // cannot be made current.
    if (!m_device->context || !alcMakeContextCurrent(m_device->context)) return false;
    if (alcIsExtensionPresent(m_device->device, "ALC_SOFT_pause_device")) {
        m_device->pause = DeviceProc<LPALCDEVICEPAUSESOFT>(m_device->device, "alcDevicePauseSOFT");
        m_device->resume = DeviceProc<LPALCDEVICERESUMESOFT>(m_device->device, "alcDeviceResumeSOFT");
    }
    // Acts on the current context, so it must follow alcMakeContextCurrent.
    alDistanceModel(AL_NONE);
    return true;
}

Mixer::~Mixer() {
    if (!m_device) return;
    if (m_device->context) {
        // OpenAL wants a context released before it is destroyed, and destroyed before its device
        // is closed.
        if (alcGetCurrentContext() == m_device->context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_device->context);
    }
    if (m_device->device) alcCloseDevice(m_device->device);
}

uint32_t Mixer::CreateBuffer(const Clip& clip) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const auto& samples = clip.Samples();
    alBufferData(buffer, FormatFor(clip.Channels()), samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.SampleRate());
    return buffer;
}

void Mixer::CreateBuffers(uint32_t* out, int count) {
    alGenBuffers(count, out);
}

void Mixer::FillBuffer(uint32_t buffer, const int16_t* samples, int frames, int channels, int sampleRate) {
    alBufferData(buffer, FormatFor(channels), samples, static_cast<ALsizei>(frames * channels * sizeof(int16_t)),
                 sampleRate);
}

void Mixer::DeleteBuffers(const uint32_t* buffers, int count) {
    alDeleteBuffers(count, buffers);
}

uint32_t Mixer::CreateSource() {
    // OpenAL keeps the first error until it is read. Clearing an old one here keeps it from making
    // a good source look like a failure below.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.f, 0.f, 0.f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.f);
    // Voices may be played louder than authored (a volume factor up to 2).
    alSourcef(source, AL_MAX_GAIN, 4.f);
    return source;
}

void Mixer::DeleteSource(uint32_t source) {
    ALuint name = source;
    alSourceStop(name);
    // Detaching lets the buffers be deleted afterwards, which OpenAL refuses while a source holds
    // them.
    alSourcei(name, AL_BUFFER, 0);
    alDeleteSources(1, &name);
}

void Mixer::SetBuffer(uint32_t source, uint32_t buffer, bool looping) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void Mixer::SetLooping(uint32_t source, bool looping) {
    alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void Mixer::QueueBuffers(uint32_t source, const uint32_t* buffers, int count) {
    alSourceQueueBuffers(source, count, buffers);
}

int Mixer::UnqueueProcessed(uint32_t source, uint32_t* out, int max) {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    // OpenAL rejects a request for more buffers than are processed. With 3 processed and a max of
    // 2, two are taken and the third waits for the next call.
    int count = processed < max ? processed : max;
    if (count > 0) alSourceUnqueueBuffers(source, count, out);
    return count;
}

void Mixer::SetGainAndPitch(uint32_t source, float gain, float pitch) {
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
}

void Mixer::SetOffsetFrames(uint32_t source, int64_t frames) {
    alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(frames));
}

void Mixer::Play(uint32_t source) {
    alSourcePlay(source);
}

void Mixer::Pause(uint32_t source) {
    alSourcePause(source);
}

void Mixer::Stop(uint32_t source) {
    // Stopping comes first because OpenAL refuses to change AL_BUFFER on a playing or paused
    // source; buffer 0 then drops the whole queue.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
}

bool Mixer::IsStopped(uint32_t source) const {
    // Starts as stopped, so a failed query reads as stopped. A paused source does not count, but
    // one that has never played does.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED || state == AL_INITIAL;
}

void Mixer::Render(float* out, int frames) {
    if (!m_loopback) {
        // Without a loopback device the caller still gets defined output: 512 frames clear 512 * 2
        // * 4 = 4096 bytes.
        std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(frames));
        return;
    }
    m_device->renderSamples(m_device->device, out, frames);
}

void Mixer::SetSuspended(bool suspended) {
    // Does nothing where MakeContext found no ALC_SOFT_pause_device.
    if (suspended && m_device->pause) m_device->pause(m_device->device);
    if (!suspended && m_device->resume) m_device->resume(m_device->device);
}

} // namespace Engine
