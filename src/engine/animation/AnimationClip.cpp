/*
 * Holds keyframe tracks as authored data, checks them and works out a track's value at a given
 * time. Sample finds the two keys around the time, widens both to four numbers and blends them
 * with the track's ease. It relies on sorted keys of a fitting width, which Check tests; a track's
 * path field arranges for that check when a template's links are bound. A clip is a list of such
 * tracks with an authored or derived length.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/NamedChoice.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr NamedValue<AnimatedProperty> PROPERTY_NAMES[] = {
    {"position", AnimatedProperty::Position}, {"rotation", AnimatedProperty::Rotation},
    {"scale", AnimatedProperty::Scale},       {"color", AnimatedProperty::Color},
    {"active", AnimatedProperty::Active},     {"float", AnimatedProperty::Float},
};

constexpr NamedValue<Ease> EASE_NAMES[] = {
    {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
};
// Stops the build when the table and EASE_COUNT differ in size. It does not notice a name paired
// with the wrong ease.
static_assert(std::size(EASE_NAMES) == EASE_COUNT);

/// A key's values widened to four numbers.
Vec4 Widen(const std::vector<float>& key, AnimatedProperty property) {
    // The last number starts at 1, so a colour key with three values is opaque: {0.5, 1, 0, 0}
    // gives (1, 0, 0, 1).
    Vec4 v(0.f, 0.f, 0.f, 1.f);
    // The size is unsigned, so taking one from an empty key would wrap to a huge count.
    const size_t n = !key.empty() ? key.size() - 1 : 0;
    for (size_t i = 0; i < n && i < 4; ++i)
        v[static_cast<int>(i)] = key[i + 1];
    // One scale value serves all three axes: the key {0.4, 2} gives (2, 2, 2, 1).
    if (property == AnimatedProperty::Scale && n == 1) v = Vec4(key[1], key[1], key[1], 1.f);
    return v;
}

} // namespace

int AnimationTrack::MaxWidth(AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::Color:
        return 4;
    case AnimatedProperty::Active:
    case AnimatedProperty::Float:
        return 1;
    default:
        return 3;
    }
}

int AnimationTrack::MinWidth(AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::Scale:
    case AnimatedProperty::Active:
    case AnimatedProperty::Float:
        return 1;
    default:
        return 3;
    }
}

Vec4 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return Vec4(0.f);
    // Finds the first key later than `time`. With keys at 0, 0.4 and 0.8 and a time of 0.5, that
    // is the one at 0.8, and the blend runs from 0.4 with a fraction of 0.25; a linear change from
    // 12 to 0 then gives 9. A time exactly on a key starts from that key, and of two keys at the
    // same time the later one in the list counts.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const std::vector<float>& key) { return !key.empty() && t < key[0]; });
    if (after == keys.begin()) return Widen(keys.front(), property);
    if (after == keys.end()) return Widen(keys.back(), property);
    const std::vector<float>& a = *(after - 1);
    const std::vector<float>& b = *after;
    // An active track holds its value even without `step`, since there is nothing between on and
    // off.
    const bool holds = step || property == AnimatedProperty::Active;
    // The time test also keeps the division below from a zero or negative span.
    if (holds || b[0] <= a[0]) return Widen(a, property);
    float t = Evaluate(ease, (time - a[0]) / (b[0] - a[0]));
    Vec4 from = Widen(a, property), to = Widen(b, property);
    // The eased fraction is not clamped, so an ease that runs past 1 carries the value beyond the
    // next key.
    return from + (to - from) * t;
}

float AnimationTrack::LastKeyTime() const {
    return keys.empty() || keys.back().empty() ? 0.f : keys.back()[0];
}

std::string AnimationTrack::Check() const {
    const int lo = MinWidth(property), hi = MaxWidth(property);
    float last = -1e30f;
    for (size_t i = 0; i < keys.size(); ++i) {
        // An empty key gets a width of -1 and is refused below, before its time is read.
        const int width = static_cast<int>(keys[i].size()) - 1;
        if (width < lo || width > hi) {
            std::string want = lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi);
            return "key " + std::to_string(i) + " needs a time and " + want + " values";
        }
        // Equal times pass: two keys at one time make the value jump.
        if (keys[i][0] < last) return "key " + std::to_string(i) + " comes before the key ahead of it";
        last = keys[i][0];
    }
    if (property == AnimatedProperty::Float && name.empty()) return "a float track needs the property's name";
    return {};
}

namespace {

/// A track's path, checked when a template's links bind: the object must exist and the keys fit.
class TrackPath final : public LinkField {
public:
    TrackPath(std::string& path, const AnimationTrack& track) : m_path(path), m_track(track) {}
    void Read(std::string_view text) override {
        m_path = text;
        LinkBinder* binder = LinkBinder::Current();
        // With no binder at work the path is stored without being checked.
        if (!binder) return;
        // The path is read before the keys, as Fields orders them, so the check is handed to the
        // binder to run later. It keeps a pointer to the track, which must stay at its address
        // until then.
        const AnimationTrack* track = &m_track;
        binder->Add(m_path, [track](Object& holder, std::string& error) {
            if (!LinkBinder::Resolve(holder, track->path)) {
                error = "no object at '" + track->path + "'";
                return false;
            }
            error = track->Check();
            if (!error.empty()) error = "track '" + track->path + "': " + error;
            return error.empty();
        });
    }
    std::string Write() const override { return m_path; }

private:
    std::string& m_path;
    const AnimationTrack& m_track;
};

} // namespace

void AnimationTrack::Fields(FieldVisitor& v) {
    TrackPath link(path, *this);
    v.Link("path", link);
    ChoiceField(v, "property", property, PROPERTY_NAMES);
    v.Field("name", name);
    ChoiceField(v, "ease", ease, EASE_NAMES);
    v.Field("step", step);
    v.Field("keys", keys);
}

float AnimationClip::Length() const {
    // An authored length wins even over later keys: with a length of 0.5, a key at 0.8 lies beyond
    // the end. Otherwise the latest key of all tracks decides, and a clip without keys is 0 long.
    if (length > 0.f) return length;
    float last = 0.f;
    for (const AnimationTrack& t : tracks)
        last = std::max(last, t.LastKeyTime());
    return last;
}

void AnimationClip::Fields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("length", length);
    v.Field("tracks", tracks);
}

} // namespace Engine
