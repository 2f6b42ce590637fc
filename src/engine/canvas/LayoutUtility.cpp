#include "engine/canvas/LayoutUtility.h"

#include "engine/canvas/LayoutController.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/LayoutSource.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

template <class Fn>
void ForEachEnabled(const Object& object, Fn&& fn) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (c.IsAlive() && c.IsEnabled()) fn(c);
    }
}

/// The winning value of one wish among the sources on an object.
template <class Getter>
float Property(const Object& object, float fallback, Getter get) {
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    ForEachEnabled(object, [&](Component& c) {
        auto* source = dynamic_cast<LayoutSource*>(&c);
        if (!source) return;
        float v = get(*source);
        if (v < 0.f) return;
        int p = source->LayoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    });
    return value;
}

bool Active(const Object& o) {
    return !o.IsDestroyed() && o.IsActiveInHierarchy();
}

void CalculateInputs(Object& object, RectTransform::Axis axis) {
    if (!Active(object)) return;
    for (Object* child : object.Children())
        CalculateInputs(*child, axis);
    ForEachEnabled(object, [&](Component& c) {
        if (auto* source = dynamic_cast<LayoutSource*>(&c)) {
            if (axis == RectTransform::HORIZONTAL)
                source->CalculateLayoutInputHorizontal();
            else
                source->CalculateLayoutInputVertical();
        }
    });
}

void SetLayout(Object& object, RectTransform::Axis axis) {
    if (!Active(object)) return;
    if (RectTransform* rt = RectTransform::Of(object)) rt->SyncPosition();
    // Own size first, then what places the children.
    for (bool own : {true, false})
        ForEachEnabled(object, [&](Component& c) {
            auto* controller = dynamic_cast<LayoutController*>(&c);
            if (!controller || controller->ControlsOwnSize() != own) return;
            if (axis == RectTransform::HORIZONTAL)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        });
    for (Object* child : object.Children())
        SetLayout(*child, axis);
}

} // namespace

float LayoutUtility::MinSize(const Object& object, RectTransform::Axis axis) {
    return Property(object, 0.f, [axis](const LayoutSource& s) {
        return axis == RectTransform::HORIZONTAL ? s.MinWidth() : s.MinHeight();
    });
}

float LayoutUtility::PreferredSize(const Object& object, RectTransform::Axis axis) {
    float preferred = Property(object, 0.f, [axis](const LayoutSource& s) {
        return axis == RectTransform::HORIZONTAL ? s.PreferredWidth() : s.PreferredHeight();
    });
    return std::max(MinSize(object, axis), preferred);
}

float LayoutUtility::FlexibleSize(const Object& object, RectTransform::Axis axis) {
    return Property(object, 0.f, [axis](const LayoutSource& s) {
        return axis == RectTransform::HORIZONTAL ? s.FlexibleWidth() : s.FlexibleHeight();
    });
}

bool LayoutUtility::IgnoresLayout(const Object& object) {
    const LayoutElement* e = object.GetComponent<LayoutElement>();
    return e && e->IsEnabled() && e->IgnoresLayout();
}

void LayoutUtility::Rebuild(Object& root) {
    // Hidden screens hold most of the interface; they skip the layout as the passes below do, and each
    // rectangle takes its place again as it shows.
    RectTransform::SyncTree(root, false);
    for (RectTransform::Axis axis : {RectTransform::HORIZONTAL, RectTransform::VERTICAL}) {
        CalculateInputs(root, axis);
        SetLayout(root, axis);
    }
    RectTransform::SyncTree(root, false);
}

} // namespace Engine
