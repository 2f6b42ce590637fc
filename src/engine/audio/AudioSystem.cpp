/*
 * Keeps the game's voices on a sample clock and mirrors them onto mixer sources when there is a
 * mixer. Loading decodes the clips in parallel, then builds groups and playlists that refer to
 * them by index into m_clips. Play picks a variation and StartVoice fills a slot; BeginMixing
 * attaches a source, either right there or from Update once a delay has run out. Update moves
 * clock, positions and fades together, ends finished voices, and runs callbacks last. EndVoice
 * hands the source back to the pool and raises the slot's generation, which makes old handles
 * stale.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/OggStream.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <thread>
#include <utility>

namespace Engine {

AudioSystem::AudioSystem(AudioOutput output, std::filesystem::path clipRoot)
    : m_clipRoot(std::move(clipRoot)), m_voices(MAX_VOICES) {
    if (output == AudioOutput::Device) {
        m_mixer = Mixer::OpenDevice();
        if (!m_mixer) Log::Warning("No sound device: the game plays silently.");
    } else if (output == AudioOutput::Loopback) {
        m_mixer = Mixer::OpenLoopback(CLOCK_RATE);
        if (!m_mixer) Log::Warning("No loopback sound device: the game plays silently.");
    }
}

AudioSystem::~AudioSystem() {
    // The order matters: EndVoice puts each voice's source into m_freeSources, so the next loop
    // deletes those too. Clip buffers go last, since OpenAL refuses to delete a buffer that a
    // source still uses.
    for (auto& voice : m_voices)
        if (voice.active) EndVoice(voice);
    if (!m_mixer) return;
    for (uint32_t source : m_freeSources)
        m_mixer->DeleteSource(source);
    for (auto& entry : m_clips)
        if (entry->buffer) m_mixer->DeleteBuffers(&entry->buffer, 1);
}

bool AudioSystem::LoadContent(const std::filesystem::path& contentRoot) {
    SoundContent content;
    bool read = content.LoadFolder(contentRoot);
    // AddContent stands first so that it runs even when part of the folder failed to read; with
    // the operands swapped, one bad file would keep all the good definitions out.
    return AddContent(content) && read;
}

namespace {

struct DecodeJob {
    std::string path;
    Clip::Mode mode;
    std::optional<Clip> clip;
    std::string error;
};

// One after another, the game's clips take a good part of the launch; they are independent files.
void DecodeAll(std::vector<DecodeJob>& jobs, const std::filesystem::path& root) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The shared counter hands out each index once, so a job is written by a single thread and
        // the vector needs no lock as long as nobody resizes it.
        for (size_t i = next++; i < jobs.size(); i = next++)
            jobs[i].clip = Clip::Load(root / (jobs[i].path + ".ogg"), jobs[i].mode, &jobs[i].error);
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, AudioSystem::MAX_DECODE_THREADS);
    std::vector<std::jthread> helpers;
    // Counts from 1 because the calling thread works as well: 8 cores and 10 jobs give 4 threads,
    // which is 3 helpers plus the caller. With one job no helper starts.
    for (unsigned t = 1; t < threads && t < jobs.size(); ++t)
        helpers.emplace_back(work);
    work();
    // Destroying a jthread joins it, so every job is finished when this returns.
    helpers.clear();
}

} // namespace

bool AudioSystem::AddContent(const SoundContent& content) {
    std::vector<DecodeJob> jobs;
    auto want = [&](const std::string& path, Clip::Mode mode) {
        // Path and mode together identify a clip: a file used by both a group and a playlist is
        // loaded twice, once decoded and once streamed.
        if (FindLoaded(path, mode) >= 0) return;
        for (const DecodeJob& job : jobs)
            if (job.path == path && job.mode == mode) return;
        jobs.push_back({path, mode, std::nullopt, {}});
    };
    for (const SoundGroupDef& def : content.Groups())
        for (const std::string& path : def.clips)
            want(path, Clip::Mode::Decoded);
    for (const PlaylistDef& def : content.Playlists())
        for (const std::string& path : def.songs)
            want(path, Clip::Mode::Streamed);
    DecodeAll(jobs, m_clipRoot);
    // Errors are kept until the definitions are walked, so that each group or playlist using a
    // broken clip is named in the log.
    std::map<std::pair<std::string, Clip::Mode>, std::string> failed;
    for (DecodeJob& job : jobs) {
        if (job.clip)
            AddClip(job.path, std::move(*job.clip));
        else
            failed[{job.path, job.mode}] = job.error;
    }

    bool ok = true;
    auto find = [&](const std::string& path, Clip::Mode mode, const std::string& usedBy) {
        int clip = FindLoaded(path, mode);
        if (clip < 0) Log::Errorf("{}: clip '{}': {}", usedBy, path, failed[{path, mode}]);
        return clip;
    };
    for (const SoundGroupDef& def : content.Groups()) {
        // The first definition of a name wins, including one from an earlier AddContent call.
        if (m_groupIndex.contains(def.name)) {
            Log::Errorf("{}: group '{}' is already defined", def.file, def.name);
            ok = false;
            continue;
        }
        SoundGroup group{def, {}, -1};
        for (const std::string& path : def.clips) {
            int clip = find(path, Clip::Mode::Decoded, def.file + ": group '" + def.name + "'");
            if (clip >= 0) group.clips.push_back(clip);
        }
        // A missing clip makes the result false but doesn't cost the group its other clips: with 3
        // listed and 1 unreadable, it plays with 2.
        ok = ok && group.clips.size() == def.clips.size();
        // A group without clips is left unregistered, so Play can rely on at least one variation
        // and HasGroup answers false.
        if (group.clips.empty()) continue;
        // The index is taken before the push and so names the new element. Voices keep this number
        // too, so groups may be appended but not reordered or removed.
        m_groupIndex.emplace(def.name, static_cast<int>(m_groups.size()));
        m_groups.push_back(std::move(group));
    }
    for (const PlaylistDef& def : content.Playlists()) {
        PlaylistEntry playlist{def, {}};
        for (const std::string& path : def.songs) {
            int clip = find(path, Clip::Mode::Streamed, def.file + ": playlist '" + def.name + "'");
            if (clip >= 0) playlist.songs.push_back(clip);
        }
        ok = ok && playlist.songs.size() == def.songs.size();
        if (!playlist.songs.empty()) m_playlists.push_back(std::move(playlist));
    }
    return ok;
}

int AudioSystem::FindLoaded(const std::string& path, Clip::Mode mode) const {
    for (size_t i = 0; i < m_clips.size(); ++i) {
        if (m_clips[i]->path == path && m_clips[i]->clip.GetMode() == mode) return static_cast<int>(i);
    }
    return -1;
}

void AudioSystem::AddClip(const std::string& path, Clip clip) {
    auto entry = std::make_unique<ClipEntry>(ClipEntry{path, std::move(clip), 0});
    // A streamed clip keeps buffer 0, as its voices each bring their own small buffers; a decoded
    // clip's one buffer is shared by all voices playing it.
    if (m_mixer && entry->clip.GetMode() == Clip::Mode::Decoded) entry->buffer = m_mixer->CreateBuffer(entry->clip);
    // The mixer copies what it is given, and a silent system only keeps time: either way nothing reads the
    // samples again, and all the game's effects together would hold tens of megabytes.
    entry->clip.ReleaseSamples();
    m_clips.push_back(std::move(entry));
}

void AudioSystem::ReportOnce(const std::string& line) {
    // insert reports whether the line is new, so the full text is the key: the same message with
    // another name in it is logged separately.
    if (m_reported.insert(line).second) Log::Warning(line);
}

uint32_t AudioSystem::NextRandom() {
    // Its own small generator: picking a variation must not move the game's shared random sequence.
    m_random ^= m_random << 13;
    // These shifts form a xorshift generator. Its state must not be 0, from which it could not
    // leave; a nonzero seed never gets there. The seed is fixed, so equal calls give equal picks
    // in each run.
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    return m_random;
}

Voice AudioSystem::Play(std::string_view name, const PlayOptions& options) {
    auto it = m_groupIndex.find(std::string(name));
    if (it == m_groupIndex.end()) {
        ReportOnce(fmt::format("Sound group '{}' does not exist.", name));
        return {};
    }
    SoundGroup& group = m_groups[static_cast<size_t>(it->second)];
    int variation = -1;
    int count = static_cast<int>(group.clips.size());
    if (!options.variation.empty()) {
        for (int i = 0; i < count; ++i) {
            // The search doesn't stop at the first match, so if two clips share a file name in
            // different folders, the later one is played.
            if (m_clips[static_cast<size_t>(group.clips[static_cast<size_t>(i)])]->clip.Name() == options.variation)
                variation = i;
        }
        if (variation < 0) {
            ReportOnce(fmt::format("Sound group '{}' has no variation '{}'.", name, options.variation));
            return {};
        }
    } else if (count == 1) {
        variation = 0;
    } else {
        // Skip the last one played: the same click twice in a row sounds like a machine.
        variation = static_cast<int>(NextRandom() % static_cast<uint32_t>(count - 1));
        // The draw covers one value fewer than there are clips, and values from the last one
        // upward shift by one. With 4 clips and 2 played last, draws 0, 1, 2 become 0, 1, 3.
        if (variation >= group.lastVariation && group.lastVariation >= 0) ++variation;
    }
    // Set for named picks too, so a random pick right after one avoids it as well.
    group.lastVariation = variation;

    const SoundGroupDef& def = group.def;
    // The remainder runs from 0 to 10000, so both ends of the pitch range can come up. StartVoice
    // clamps the result, whether given or drawn.
    float pitch = options.pitch ? *options.pitch
                                : Lerp(def.pitchMin, def.pitchMax, static_cast<float>(NextRandom() % 10001) / 10000.f);
    // The limit is on the caller's factor, not on the product: a group volume of 0.8 with a
    // requested 3 gives 0.8 * 2 = 1.6.
    float volume = def.volume * std::clamp(options.volume, 0.f, MAX_VOLUME_FACTOR);
    return StartVoice(group.clips[static_cast<size_t>(variation)], it->second, def.bus, volume, pitch, def.loop,
                      options.delay);
}

int AudioSystem::FreeSlot() {
    for (size_t i = 0; i < m_voices.size(); ++i)
        if (!m_voices[i].active) return static_cast<int>(i);
    // Full: the oldest one-shot effect makes way, as the newest sound is the one the player just caused.
    int oldest = -1;
    for (size_t i = 0; i < m_voices.size(); ++i) {
        const VoiceSlot& v = m_voices[i];
        // Loops and music are not evicted. If they fill every slot, the result stays -1 and the
        // caller has to drop the new sound.
        if (v.looping || v.bus != Bus::Sfx) continue;
        if (oldest < 0 || v.order < m_voices[static_cast<size_t>(oldest)].order) oldest = static_cast<int>(i);
    }
    // Ending the victim here frees its source for the new voice and makes its handle stale. A fade
    // callback it still had is discarded without being called.
    if (oldest >= 0) EndVoice(m_voices[static_cast<size_t>(oldest)]);
    return oldest;
}

Voice AudioSystem::StartVoice(int clip, int group, Bus bus, float volume, float pitch, bool looping,
                              double delaySeconds) {
    int slot = FreeSlot();
    if (slot < 0) {
        ReportOnce("Every voice is busy with loops or music; a sound was dropped.");
        return {};
    }
    VoiceSlot& voice = m_voices[static_cast<size_t>(slot)];
    // Every playback field must be set here, because the slot still holds the values of its last
    // voice. Source, stream and buffers were already cleared by EndVoice, and the generation must
    // stay as EndVoice left it.
    voice.active = true;
    voice.clip = clip;
    voice.group = group;
    voice.bus = bus;
    voice.volume = std::max(0.f, volume);
    voice.pitch = std::clamp(pitch, Voice::MIN_PITCH, Voice::MAX_PITCH);
    voice.looping = looping;
    voice.paused = false;
    voice.started = false;
    voice.order = ++m_startCount;
    voice.position = 0.0;
    voice.fade = {};
    voice.streamDone = false;
    // The delay becomes a whole sample on the clock: 0.5 s is 24000 samples from now. A negative
    // delay counts as 0.
    voice.startSample = m_clock + static_cast<int64_t>(std::llround(std::max(0.0, delaySeconds) * CLOCK_RATE));
    Voice handle(this, static_cast<uint32_t>(slot), voice.generation);
    // A voice with a delay only holds its slot for now; Update calls BeginMixing when the clock
    // reaches startSample.
    if (voice.startSample <= m_clock) {
        voice.started = true;
        BeginMixing(voice);
    }
    return handle;
}

void AudioSystem::BeginMixing(VoiceSlot& voice) {
    // Without a mixer, or when no source can be made, voice.source stays 0. The voice still runs
    // on the clock and ends on time, just unheard.
    if (!m_mixer) return;
    // Sources are made only when the pool is empty and go back to it in EndVoice, so their number
    // grows to the largest count of voices mixed at once.
    if (m_freeSources.empty()) {
        uint32_t source = m_mixer->CreateSource();
        if (!source) {
            ReportOnce("OpenAL has no more sources; a sound plays unheard.");
            return;
        }
        m_freeSources.push_back(source);
    }
    voice.source = m_freeSources.back();
    m_freeSources.pop_back();
    const ClipEntry& entry = ClipOf(voice);
    // The position is above 0 when Update starts a delayed voice some samples late; mixing then
    // begins that far into the clip, to stay level with the clock.
    auto offset = static_cast<int64_t>(voice.position);
    if (entry.clip.GetMode() == Clip::Mode::Streamed) {
        voice.stream = std::make_unique<OggStream>(entry.clip);
        voice.stream->Seek(offset);
        m_mixer->CreateBuffers(voice.buffers.data(), STREAM_BUFFERS);
        m_mixer->SetLooping(voice.source, false);
        voice.queued = 0;
        voice.streamStarted = false;
        // This fills the queue and may already start the source, which is why this branch returns
        // without reaching the Play call below.
        FeedStream(voice);
        ApplyGain(voice);
        if (voice.paused) m_mixer->Pause(voice.source);
        return;
    } else {
        m_mixer->SetBuffer(voice.source, entry.buffer, voice.looping);
        if (offset > 0) m_mixer->SetOffsetFrames(voice.source, offset);
    }
    // The gain must be in place before Play, because a pooled source still carries the settings of
    // the voice that had it before.
    ApplyGain(voice);
    if (!voice.paused) m_mixer->Play(voice.source);
}

void AudioSystem::FeedStream(VoiceSlot& voice) {
    if (!voice.stream || !voice.stream->IsOpen() || voice.streamDone) return;
    const Clip& clip = ClipOf(voice).clip;
    std::array<uint32_t, STREAM_BUFFERS> free{};
    int count = 0;
    // On the first call all the voice's buffers are empty and can be filled. Later only those the
    // mixer has finished with come back, and the queue count drops by as many.
    if (voice.queued == 0 && !voice.streamStarted) {
        std::copy(voice.buffers.begin(), voice.buffers.end(), free.begin());
        count = STREAM_BUFFERS;
        voice.streamStarted = true;
    } else {
        count = m_mixer->UnqueueProcessed(voice.source, free.data(), STREAM_BUFFERS);
        voice.queued -= count;
    }
    m_streamScratch.resize(static_cast<size_t>(STREAM_BUFFER_FRAMES * clip.Channels()));
    for (int i = 0; i < count; ++i) {
        int frames = 0;
        // Guards against looping forever on a stream that yields nothing even after a rewind. Any
        // data resets it, so a short song can wrap several times: 3000 frames fill a buffer as
        // 3000 + 3000 + 2192.
        bool wrapped = false;
        while (frames < STREAM_BUFFER_FRAMES) {
            int got =
                voice.stream->Read(m_streamScratch.data() + frames * clip.Channels(), STREAM_BUFFER_FRAMES - frames);
            if (got > 0) {
                frames += got;
                wrapped = false;
            } else if (voice.looping && !wrapped) {
                // A looped song wraps inside the buffer, so the seam is as tight as the file allows.
                voice.stream->Seek(0);
                wrapped = true;
            } else {
                break;
            }
        }
        // A last, partly filled buffer is still queued at its shorter length; only a read that
        // gives nothing marks the stream as done.
        if (frames == 0) {
            voice.streamDone = true;
            break;
        }
        m_mixer->FillBuffer(free[static_cast<size_t>(i)], m_streamScratch.data(), frames, clip.Channels(),
                            clip.SampleRate());
        m_mixer->QueueBuffers(voice.source, &free[static_cast<size_t>(i)], 1);
        ++voice.queued;
    }
    // A long frame can drain the queue; the source then stops and must be restarted once fed again.
    if (voice.queued > 0 && !voice.paused && m_mixer->IsStopped(voice.source)) m_mixer->Play(voice.source);
}

void AudioSystem::EndVoice(VoiceSlot& voice) {
    if (m_mixer && voice.source) {
        // Stopping comes before the buffer deletion below, as the source may still be playing from
        // them.
        m_mixer->Stop(voice.source);
        m_freeSources.push_back(voice.source);
    }
    // Only streamed voices have buffers of their own, so a nonzero first entry tells them apart. A
    // decoded clip's shared buffer is left alone.
    if (m_mixer && voice.buffers[0]) m_mixer->DeleteBuffers(voice.buffers.data(), STREAM_BUFFERS);
    voice.buffers.fill(0);
    voice.stream.reset();
    voice.queued = 0;
    voice.streamStarted = false;
    voice.source = 0;
    voice.fade = {};
    voice.active = false;
    // Resolve compares this number, so handles to the ended voice stop working even after the slot
    // is taken again.
    ++voice.generation;
}

void AudioSystem::ApplyGain(VoiceSlot& voice) {
    if (!m_mixer || !voice.source) return;
    const BusState& bus = m_buses[static_cast<int>(voice.bus)];
    bool silent = m_muted || bus.muted;
    // Muting changes only the gain sent to the mixer. The voice plays on and keeps its volume, so
    // unmuting brings it back at the right place: 0.8 on a bus at 0.5 and a master of 0.5 gives
    // 0.2.
    float gain = silent ? 0.f : voice.volume * bus.volume * m_masterVolume;
    m_mixer->SetGainAndPitch(voice.source, gain, voice.pitch);
}

void AudioSystem::Update(double seconds) {
    double exact = std::max(0.0, seconds) * CLOCK_RATE + m_clockRemainder;
    // Frame times like 1/60 s are not exact in binary; the epsilon keeps 800 samples from becoming 799.
    auto advance = static_cast<int64_t>(std::floor(exact + 1e-6));
    // Fractions of a sample carry over: three steps of 0.48 samples advance 0, 0 and 1. The
    // epsilon can round up past the exact value, and the max keeps that from leaving a negative
    // remainder.
    m_clockRemainder = std::max(0.0, exact - static_cast<double>(advance));
    m_clock += advance;
    double elapsed = static_cast<double>(advance) / CLOCK_RATE;

    // Callbacks are collected and run after the loop, since one that starts or stops a sound would
    // change slots while they are being walked.
    std::vector<std::function<void()>> due;
    for (VoiceSlot& voice : m_voices) {
        if (!voice.active) continue;
        const Clip& clip = ClipOf(voice).clip;
        // Clip frames per clock sample: a 44100 Hz clip at pitch 1 gives 0.91875, so 800 samples
        // move it 735 frames.
        double framesPerSample = voice.pitch * clip.SampleRate() / static_cast<double>(CLOCK_RATE);
        if (!voice.started) {
            // A waiting voice skips everything below, so its fade doesn't run during the delay.
            if (voice.startSample > m_clock) continue;
            voice.started = true;
            // The voice should have begun between two updates, so it starts as far in as the clock
            // has passed its start sample.
            voice.position = static_cast<double>(m_clock - voice.startSample) * framesPerSample;
            if (voice.looping) voice.position = std::fmod(voice.position, static_cast<double>(clip.Frames()));
            // A clip shorter than that lateness is already over; it skips the mixer and is ended
            // further down in this same pass.
            if (voice.position < static_cast<double>(clip.Frames())) BeginMixing(voice);
        } else if (!voice.paused) {
            voice.position += static_cast<double>(advance) * framesPerSample;
        }
        // Fades run on a paused voice too, as only the position depends on the pause.
        if (voice.fade.active) {
            VoiceFade& fade = voice.fade;
            fade.elapsed += elapsed;
            // A fade of zero length jumps to its target in one step instead of dividing by zero.
            double t = fade.seconds > 0.0 ? std::min(1.0, fade.elapsed / fade.seconds) : 1.0;
            voice.volume = Lerp(fade.from, fade.to, static_cast<float>(t));
            if (t >= 1.0) {
                if (fade.onDone) due.push_back(std::move(fade.onDone));
                fade = {};
            }
        }
        // The clock decides when a voice ends, not the mixer, so the moment is the same with or
        // without a device. A fade callback collected just above still runs, while an unfinished
        // fade is dropped with the voice.
        if (voice.position >= static_cast<double>(clip.Frames())) {
            if (!voice.looping) {
                EndVoice(voice);
                continue;
            }
            // The overshoot is kept so that loops don't drift: 10100 in a clip of 10000 frames
            // becomes 100.
            voice.position = std::fmod(voice.position, static_cast<double>(clip.Frames()));
        }
        if (voice.source && voice.stream) FeedStream(voice);
        // Volume and mute setters only store their values; this call carries them to the mixer,
        // once per update.
        ApplyGain(voice);
    }
    m_playlist.Update(elapsed, due);
    for (auto& callback : due)
        callback();
}

bool AudioSystem::HasGroup(std::string_view group) const {
    return m_groupIndex.contains(std::string(group));
}

bool AudioSystem::HasPlaylist(std::string_view playlist) const {
    return std::any_of(m_playlists.begin(), m_playlists.end(), [&](auto& p) { return p.def.name == playlist; });
}

bool AudioSystem::IsGroupPlaying(std::string_view group) const {
    auto it = m_groupIndex.find(std::string(group));
    if (it == m_groupIndex.end()) return false;
    return std::any_of(m_voices.begin(), m_voices.end(),
                       [&](const VoiceSlot& v) { return v.active && v.group == it->second; });
}

void AudioSystem::SetMasterVolume(float volume) {
    m_masterVolume = Clamp01(volume);
}

void AudioSystem::SetBusVolume(Bus bus, float volume) {
    m_buses[static_cast<int>(bus)].volume = Clamp01(volume);
}

std::vector<float> AudioSystem::RenderLoopback(int frames) {
    // The result has the requested length even when nothing can be mixed; a negative count gives
    // an empty vector.
    std::vector<float> mono(static_cast<size_t>(std::max(0, frames)), 0.f);
    if (!m_mixer || !m_mixer->IsLoopback() || frames <= 0) return mono;
    // Mute and volume changes made since the last Update must already be heard.
    for (VoiceSlot& voice : m_voices)
        if (voice.active) ApplyGain(voice);
    std::vector<float> stereo(static_cast<size_t>(frames) * 2);
    m_mixer->Render(stereo.data(), frames);
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    return mono;
}

void AudioSystem::SetSuspended(bool suspended) {
    if (m_mixer) m_mixer->SetSuspended(suspended);
}

AudioSystem::VoiceSlot* AudioSystem::Resolve(const Voice& voice) {
    if (voice.m_system != this || voice.m_slot >= m_voices.size()) return nullptr;
    VoiceSlot& slot = m_voices[voice.m_slot];
    // A handle of generation 3 fails once EndVoice has raised the slot to 4, even if a new voice
    // is active there.
    return slot.active && slot.generation == voice.m_generation ? &slot : nullptr;
}

const AudioSystem::VoiceSlot* AudioSystem::Resolve(const Voice& voice) const {
    // The cast is sound because the other overload changes nothing, and the result is const again.
    return const_cast<AudioSystem*>(this)->Resolve(voice);
}

} // namespace Engine
