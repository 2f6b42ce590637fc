/*
 * Plays named states, each a clip with a speed and a loop flag, on the objects below the animator,
 * and blends from one state to the next. CrossFade sets the current playhead and keeps the old one
 * for the length of the blend; Update moves both on and ApplyPose writes the result. Tracks of
 * different clips that move the same property of the same object share one channel, so values can
 * be mixed by channel index. Listeners, kept by state name, are called on entering a state and
 * after each step of it.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// CurrentState returns a reference, so the empty name it gives when nothing plays has to outlive
// the call.
const std::string NO_STATE;
} // namespace

/// One property of one object that some clip moves. While blending, the pose it had when the blend
/// began stands in for clips that leave it alone.
struct Animator::Channel {
    // Null when a track's path led nowhere. The channel is made all the same, so that a clip has
    // one channel index per track; Read and Write do nothing with the missing object.
    Ref<Object> object;
    AnimatedProperty property;
    std::string name;
    Vec4 snapshot{0.f};
    /// A sprite's own copy of its material, made the first time a float track writes to it.
    std::shared_ptr<Material> spriteMaterial;
};

void AnimatorState::Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("clip", clip);
    v.Field("speed", speed);
    v.Field("loop", loop);
}

// Defaulted here, below the definition of Channel, because destroying the channels needs the
// complete type.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Fields(FieldVisitor& v) {
    v.Field("m_clips", m_clips);
    v.Field("m_states", m_states);
    v.Field("m_defaultState", m_defaultState);
    v.Field("m_playOnStart", m_playOnStart);
    v.Field("m_unscaledTime", m_unscaledTime);
    v.Field("m_manualAdvance", m_manualAdvance);
}

void Animator::OnCreate() {
    Validate();
}

// Problems are logged and nothing is removed. This is where a state without its clip gets
// reported, as CrossFade returns silently for one.
void Animator::Validate() const {
    for (const AnimatorState& s : m_states)
        if (!FindClip(s.clip))
            Log::Errorf("Animator on '{}': state '{}' plays a clip '{}' that it does not have", GetObject().Name(),
                        s.name, s.clip);
    for (const AnimationClip& c : m_clips)
        for (const AnimationTrack& t : c.tracks)
            if (std::string problem = t.Check(); !problem.empty())
                Log::Errorf("Animator on '{}': clip '{}', track '{}': {}", GetObject().Name(), c.name, t.path, problem);
}

void Animator::OnStart() {
    // A state that was started before OnStart keeps playing and is not replaced by the default.
    if (!m_playOnStart || m_current.state >= 0 || m_states.empty()) return;
    Play(DefaultState());
}

const std::string& Animator::DefaultState() const {
    // Without states the configured name is returned even if it is empty, because front() needs at
    // least one state.
    if (!m_defaultState.empty() || m_states.empty()) return m_defaultState;
    return m_states.front().name;
}

void Animator::OnUpdate() {
    // Whoever set manual advance has to call Update with its own time steps.
    if (m_manualAdvance) return;
    const FrameTime& time = GetScene().Time();
    Update(m_unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void Animator::AddClip(AnimationClip clip) {
    // The cached channel list matches the old clip's tracks one to one, so a replaced clip needs a
    // new list. The erase comes first, while `clip` still has its name.
    m_clipChannels.erase(clip.name);
    for (AnimationClip& c : m_clips)
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    m_clips.push_back(std::move(clip));
}

void Animator::AddState(AnimatorState state) {
    for (AnimatorState& s : m_states)
        if (s.name == state.name) {
            // Replacing in place keeps the index, and the playheads refer to states by index.
            s = std::move(state);
            return;
        }
    m_states.push_back(std::move(state));
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    for (const AnimationClip& c : m_clips)
        if (c.name == name) return &c;
    return nullptr;
}

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(std::string_view state) const {
    return FindState(state) >= 0;
}

const std::string& Animator::CurrentState() const {
    return m_current.state >= 0 ? m_states[static_cast<size_t>(m_current.state)].name : NO_STATE;
}

const AnimationClip* Animator::ClipOf(const Playhead& head) const {
    return head.state >= 0 ? FindClip(m_states[static_cast<size_t>(head.state)].clip) : nullptr;
}

float Animator::Normalized(const Playhead& head) const {
    const AnimationClip* clip = ClipOf(head);
    if (!clip) return 0.f;
    float length = clip->Length();
    // A clip of no length counts as fully played. For a looping state the result keeps growing: 2
    // seconds into a clip of 0.8 gives 2.5.
    return length > 0.f ? head.seconds / length : 1.f;
}

float Animator::NormalizedTime() const {
    return Normalized(m_current);
}

bool Animator::Finished(const Playhead& head) const {
    // The playhead must have a state, as it is used as an index here; IsPlaying and Update test
    // that first.
    return !m_states[static_cast<size_t>(head.state)].loop && Normalized(head) >= 1.f;
}

bool Animator::IsPlaying() const {
    return m_current.state >= 0 && ClipOf(m_current) && !Finished(m_current);
}

void Animator::Advance(Playhead& head, float seconds) const {
    const AnimatorState& state = m_states[static_cast<size_t>(head.state)];
    // Speed scales the step: at speed 2, an update of 0.1 seconds moves the playhead by 0.2. A
    // looping playhead is not wrapped here but in Sample.
    head.seconds += seconds * state.speed;
    const AnimationClip* clip = ClipOf(head);
    float length = clip ? clip->Length() : 0.f;
    // Stopping exactly at the length shows the final pose and makes the normalized time 1, which
    // is what Finished looks for.
    if (!state.loop) head.seconds = std::clamp(head.seconds, 0.f, length);
}

Animator::Hooks& Animator::HooksOf(std::string_view state) {
    // An entry is made on first use, so a listener can subscribe to a state before AddState brings
    // it in.
    auto it = m_hooks.find(state);
    if (it == m_hooks.end()) it = m_hooks.try_emplace(std::string(state)).first;
    return it->second;
}

Event<float>& Animator::Entered(std::string_view state) {
    return HooksOf(state).entered;
}

Event<float>& Animator::Updated(std::string_view state) {
    return HooksOf(state).updated;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    CrossFade(state, 0.f, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    int index = FindState(state);
    // An unknown name leaves the state that is playing untouched.
    if (index < 0) {
        Log::Warningf("Animator on '{}' has no state '{}'", GetObject().Name(), state);
        return;
    }
    const AnimationClip* clip = FindClip(m_states[static_cast<size_t>(index)].clip);
    if (!clip) return;
    // A blend needs a state to come from. Without one, or with no blend time, the new clip takes
    // over at once.
    if (seconds > 0.f && m_current.state >= 0) {
        // What the new clip moves starts from where it is now, however it got there.
        for (int c : ChannelsOf(*clip))
            m_channels[static_cast<size_t>(c)]->snapshot = Read(*m_channels[static_cast<size_t>(c)]);
        m_previous = m_current;
        m_fadeSeconds = seconds;
    } else {
        m_previous = {};
        m_fadeSeconds = 0.f;
    }
    m_fadeElapsed = 0.f;
    // The start is given as a share of the clip: 0.5 of a 0.8 second clip begins at 0.4 seconds.
    m_current = {index, normalizedTime * clip->Length()};
    // Shows the new state right away instead of at the next update. With a blend the weight is
    // still 0 here, so the pose is the one being left.
    ApplyPose();
    // Last: the hook may start yet another state.
    HooksOf(state).entered.Invoke(normalizedTime);
}

// The objects stay in the pose they had, and no listener is called.
void Animator::Stop() {
    m_current = {};
    m_previous = {};
    m_fadeSeconds = 0.f;
}

void Animator::Update(float seconds) {
    // Once a state that does not loop has ended, nothing more is written and its updated event is
    // no longer raised. The order of the tests matters, as Finished needs a valid state.
    if (m_current.state < 0 || !ClipOf(m_current) || Finished(m_current)) return;
    Advance(m_current, seconds);
    if (m_fadeSeconds > 0.f) {
        m_fadeElapsed += seconds;
        // The state being left keeps moving at its own speed during the blend.
        if (m_previous.state >= 0 && ClipOf(m_previous)) Advance(m_previous, seconds);
    }
    ApplyPose();
    // Tested after the pose is applied, so the last blended step is written with full weight
    // before the old state is dropped.
    if (m_fadeSeconds > 0.f && m_fadeElapsed >= m_fadeSeconds) {
        m_fadeSeconds = 0.f;
        m_previous = {};
    }
    const std::string& state = m_states[static_cast<size_t>(m_current.state)].name;
    // Raised last, when the playhead, the blend and the pose are settled for this step.
    HooksOf(state).updated.Invoke(NormalizedTime());
}

// Gives one channel index per track, in track order, and remembers the list under the clip's name.
// Paths are resolved on the first request, so the objects must be there by then. If "idle" and
// "wave" both rotate "Body/Head", they get the same index, which is what lets one blend into the
// other.
const std::vector<int>& Animator::ChannelsOf(const AnimationClip& clip) {
    auto it = m_clipChannels.find(clip.name);
    if (it != m_clipChannels.end()) return it->second;
    std::vector<int> channels;
    for (const AnimationTrack& track : clip.tracks) {
        Object* target = LinkBinder::Resolve(GetObject(), track.path);
        int found = -1;
        // A track without a target skips the search and gets a channel to itself, so unrelated
        // missing objects are not merged.
        for (size_t i = 0; i < m_channels.size() && target; ++i) {
            const Channel& c = *m_channels[i];
            if (c.object.Get() == target && c.property == track.property && c.name == track.name)
                found = static_cast<int>(i);
        }
        if (found < 0) {
            if (!target)
                Log::Warningf("Animator on '{}': clip '{}' moves '{}', which is not there", GetObject().Name(),
                              clip.name, track.path);
            auto channel = std::make_unique<Channel>();
            channel->object = Ref<Object>(target);
            channel->property = track.property;
            channel->name = track.name;
            m_channels.push_back(std::move(channel));
            found = static_cast<int>(m_channels.size() - 1);
        }
        channels.push_back(found);
    }
    // Since the list is kept, a missing object is warned about once and not on every step.
    return m_clipChannels.emplace(clip.name, std::move(channels)).first->second;
}

void Animator::Sample(const Playhead& head, std::vector<Vec4>& values, std::vector<bool>& has) {
    const AnimationClip* clip = ClipOf(head);
    if (!clip) return;
    // Must come before the resizing, because it may add channels.
    const std::vector<int>& channels = ChannelsOf(*clip);
    values.resize(m_channels.size());
    has.resize(m_channels.size(), false);
    float length = clip->Length();
    float t = head.seconds;
    if (m_states[static_cast<size_t>(head.state)].loop && length > 0.f) {
        // std::fmod keeps the sign, and a negative speed takes the time below 0. With a length of
        // 0.8, -0.3 becomes 0.5.
        t = std::fmod(t, length);
        if (t < 0.f) t += length;
    }
    for (size_t i = 0; i < clip->tracks.size(); ++i) {
        auto c = static_cast<size_t>(channels[i]);
        // tracks[i] belongs to channels[i]; should two tracks share a channel, the later one
        // counts.
        values[c] = clip->tracks[i].Sample(t);
        has[c] = true;
    }
}

void Animator::ApplyPose() {
    std::vector<Vec4> current, previous;
    std::vector<bool> inCurrent, inPrevious;
    Sample(m_current, current, inCurrent);
    const bool fading = m_fadeSeconds > 0.f;
    if (fading) Sample(m_previous, previous, inPrevious);
    // Without a blend both lists are still empty here, and the loop below reads them for each
    // channel. Sampling the old clip can also add channels after `current` was sized, hence the
    // bounds test on inCurrent.
    previous.resize(m_channels.size());
    inPrevious.resize(m_channels.size(), false);
    // Runs from 0 to 1 over the blend and is clamped: 0.25 seconds into a blend of 0.2 gives 1.
    const float w = fading ? Clamp01(m_fadeElapsed / m_fadeSeconds) : 1.f;

    for (size_t i = 0; i < m_channels.size(); ++i) {
        Channel& channel = *m_channels[i];
        const bool here = i < inCurrent.size() && inCurrent[i];
        // A channel that neither clip moves is not written and keeps its last value.
        if (!here) {
            // Only the clip being left moves it: it goes on until the blend ends.
            if (inPrevious[i]) Write(channel, previous[i]);
            continue;
        }
        if (w >= 1.f) {
            Write(channel, current[i]);
            continue;
        }
        // A channel that the old clip also moves blends from that clip's running value; the
        // snapshot serves the channels it leaves alone.
        Vec4 from = inPrevious[i] ? previous[i] : channel.snapshot;
        Vec4 to = current[i];
        Vec4 blended;
        switch (channel.property) {
        case AnimatedProperty::Rotation: {
            // Between states a rotation turns the short way: halfway from 350 to 10 degrees about
            // one axis it is at 0, where blending the numbers would give 180. Keys within a track
            // are blended as numbers.
            Quat q = glm::slerp(QuatFromEuler(Vec3(from)), QuatFromEuler(Vec3(to)), w);
            blended = Vec4(EulerFromQuat(q), 0.f);
            break;
        }
        case AnimatedProperty::Active:
            // On and off cannot be mixed, so the switch comes halfway through the blend.
            blended = w < 0.5f ? from : to;
            break;
        default:
            blended = from + (to - from) * w;
            break;
        }
        Write(channel, blended);
    }
}

// Returns a value in the layout that Write takes, so that a snapshot can be blended with sampled
// tracks. A missing object reads as zeros.
Vec4 Animator::Read(Channel& channel) const {
    Object* o = channel.object.Get();
    if (!o) return Vec4(0.f);
    switch (channel.property) {
    case AnimatedProperty::Position:
        return Vec4(o->LocalPosition(), 0.f);
    case AnimatedProperty::Rotation:
        return Vec4(o->LocalEuler(), 0.f);
    case AnimatedProperty::Scale:
        return Vec4(o->LocalScale(), 0.f);
    case AnimatedProperty::Active:
        return Vec4(o->IsActiveSelf() ? 1.f : 0.f);
    case AnimatedProperty::Color:
        // The sprite is tried before the mesh, in the same order as in Write, so both deal with
        // the same component.
        if (auto* sprite = o->GetComponent<SpriteRenderer>()) {
            Color c = sprite->GetColor();
            return {c.r, c.g, c.b, c.a};
        }
        if (auto* mesh = o->GetComponent<MeshRenderer>(); mesh && mesh->SharedMaterial()) {
            Color c = mesh->SharedMaterial()->GetColor("_Color");
            return {c.r, c.g, c.b, c.a};
        }
        return Vec4(1.f);
    case AnimatedProperty::Float:
        // Once the channel has its own copy, the value it last wrote is found there.
        if (channel.spriteMaterial) return Vec4(channel.spriteMaterial->GetFloat(channel.name));
        if (auto* mesh = o->GetComponent<MeshRenderer>(); mesh && mesh->SharedMaterial())
            return Vec4(mesh->SharedMaterial()->GetFloat(channel.name));
        if (auto* sprite = o->GetComponent<SpriteRenderer>(); sprite && sprite->SharedMaterial())
            return Vec4(sprite->SharedMaterial()->GetFloat(channel.name));
        return Vec4(0.f);
    }
    return Vec4(0.f);
}

void Animator::Write(Channel& channel, Vec4 v) {
    Object* o = channel.object.Get();
    if (!o) return;
    switch (channel.property) {
    case AnimatedProperty::Position:
        o->SetLocalPosition(Vec3(v));
        break;
    case AnimatedProperty::Rotation:
        o->SetLocalEuler(Vec3(v));
        break;
    case AnimatedProperty::Scale:
        o->SetLocalScale(Vec3(v));
        break;
    case AnimatedProperty::Active:
        // The threshold turns the track's number into a switch: 0.5 itself is still off.
        o->SetActive(v.x > 0.5f);
        break;
    case AnimatedProperty::Color:
        if (auto* sprite = o->GetComponent<SpriteRenderer>())
            sprite->SetColor({v.x, v.y, v.z, v.w});
        else if (auto* mesh = o->GetComponent<MeshRenderer>(); mesh && mesh->MaterialCount() > 0)
            mesh->MaterialInstance().SetColor("_Color", {v.x, v.y, v.z, v.w});
        break;
    case AnimatedProperty::Float:
        if (auto* mesh = o->GetComponent<MeshRenderer>(); mesh && mesh->MaterialCount() > 0) {
            mesh->MaterialInstance().SetFloat(channel.name, v.x);
        } else if (auto* sprite = o->GetComponent<SpriteRenderer>(); sprite && sprite->SharedMaterial()) {
            if (!channel.spriteMaterial) {
                // Copying keeps the change away from whatever else uses the shared material. The
                // copy is made once, and later writes reuse it.
                channel.spriteMaterial = std::make_shared<Material>(*sprite->SharedMaterial());
                sprite->SetSharedMaterial(channel.spriteMaterial);
            }
            channel.spriteMaterial->SetFloat(channel.name, v.x);
        }
        break;
    }
}

} // namespace Engine
