#pragma once
/// Plays keyframe clips (AnimationClip) on the objects below it, through named states. A state names a
/// clip and says how fast it plays and whether it loops; code moves between states with Play (at once)
/// or CrossFade (blending from the pose of the moment over some seconds).
///
/// Time is a state's normalised time: 0 at its start, 1 at the end of one play of its clip, and on past
/// 1 while a looping state goes round (2.25 is a quarter into the third round); a state that does not
/// loop stops at 1 and holds its last pose. The animator advances each frame by the scene's time,
/// unscaled if asked, or only when Update(seconds) is called by hand.
///
/// Each state has two hooks, owned events that get the normalised time: Entered when Play or CrossFade
/// starts it, Updated after each advance while it plays. A hook may play another state or destroy the
/// animator. Play applies the new pose at once; a missing state is logged and changes nothing.

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Material;
class Object;

struct AnimatorState : Record {
    std::string name;
    /// The name of one of the animator's clips.
    std::string clip;
    float speed = 1.f;
    bool loop = true;

    void Fields(FieldVisitor& v) override;
};

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    void Play(std::string_view state, float normalizedTime = 0.f);
    /// Blends from the current pose into the state over `seconds` (at once when 0).
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0.f);
    /// Stops advancing and holds the pose.
    void Stop();
    /// Moves time on by `seconds` and applies the pose; the tick calls it unless advance is manual.
    void Update(float seconds);

    bool HasState(std::string_view state) const;
    /// The state played at start: the authored default, else the first.
    const std::string& DefaultState() const;
    /// The state playing (or held), or empty.
    const std::string& CurrentState() const;
    float NormalizedTime() const;
    /// A state is playing and, unless it loops, has not reached its end.
    bool IsPlaying() const;
    bool IsInTransition() const { return m_fadeSeconds > 0.f; }

    void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }
    bool IsUnscaledTime() const { return m_unscaledTime; }
    void SetManualAdvance(bool manual) { m_manualAdvance = manual; }
    bool IsManualAdvance() const { return m_manualAdvance; }

    Event<float>& Entered(std::string_view state);
    Event<float>& Updated(std::string_view state);

    /// For animators made in code; a clip or state with a name already there replaces it.
    void AddClip(AnimationClip clip);
    void AddState(AnimatorState state);
    const AnimationClip* FindClip(std::string_view name) const;

    void Fields(FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Channel;
    struct Playhead {
        int state = -1;
        float seconds = 0.f; // into the state, already multiplied by its speed
    };
    struct Hooks {
        Event<float> entered;
        Event<float> updated;
    };

    int FindState(std::string_view name) const;
    const AnimationClip* ClipOf(const Playhead& head) const;
    float Normalized(const Playhead& head) const;
    bool Finished(const Playhead& head) const;
    void Advance(Playhead& head, float seconds) const;
    void Start(int state, float normalizedTime);
    /// The channel of every track of a clip, made on first use.
    const std::vector<int>& ChannelsOf(const AnimationClip& clip);
    void Sample(const Playhead& head, std::vector<Vec4>& values, std::vector<bool>& has);
    void ApplyPose();
    Vec4 Read(Channel& channel) const;
    void Write(Channel& channel, Vec4 value);
    void Validate() const;
    Hooks& HooksOf(std::string_view state);

    // Authored
    std::vector<AnimationClip> m_clips;
    std::vector<AnimatorState> m_states;
    std::string m_defaultState;
    bool m_playOnStart = true;
    bool m_unscaledTime = false;
    bool m_manualAdvance = false;

    // Running
    Playhead m_current;
    Playhead m_previous;
    float m_fadeSeconds = 0.f;
    float m_fadeElapsed = 0.f;
    std::vector<std::unique_ptr<Channel>> m_channels;
    std::map<std::string, std::vector<int>, std::less<>> m_clipChannels;
    std::map<std::string, Hooks, std::less<>> m_hooks;
};

} // namespace Engine
