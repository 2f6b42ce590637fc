#pragma once
/// Private to the canvas folder: visits the objects that one drawing canvas is responsible for, in draw order,
/// with what the groups and masks above each one say. Drawing and pointer hits walk the same way, so what is
/// seen on top is what is hit first.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"

#include <vector>

namespace Engine {

struct CanvasWalkState {
    /// The nearest enabled canvas at or above the object.
    Canvas* canvas = nullptr;
    float alpha = 1.f;
    bool blocksRaycasts = true;
    /// Masks above the object (its own included), outermost first.
    std::vector<const RectTransform*> masks;
};

class CanvasWalker {
public:
    /// Calls visit(object, state) for the drawing canvas's object and every active object below it, parents
    /// first, leaving out what disabled canvases hide and what canvases overriding sorting draw themselves.
    template <class Fn>
    static void Walk(Canvas& drawing, Fn&& visit) {
        CanvasWalkState state;
        Visit(drawing.GetObject(), drawing, state, visit);
    }

private:
    template <class Fn>
    static void Visit(Object& object, Canvas& drawing, CanvasWalkState state, Fn& visit) {
        if (object.IsDestroyed() || !object.IsActiveInHierarchy()) return;
        if (Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas != &drawing) {
            if (!canvas->IsEnabled()) return;
            if (canvas->OverridesSorting()) return;
        }
        if (Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsEnabled()) state.canvas = canvas;
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& c = object.ComponentAt(i);
            if (!c.IsAlive() || !c.IsEnabled()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(&c)) {
                if (group->IgnoresParentGroups()) {
                    state.alpha = group->Alpha();
                    state.blocksRaycasts = group->BlocksRaycasts();
                } else {
                    state.alpha *= group->Alpha();
                    state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
                }
            } else if (dynamic_cast<RectMask*>(&c)) {
                if (const RectTransform* rt = RectTransform::Of(object)) state.masks.push_back(rt);
            }
        }
        visit(object, state);
        for (Object* child : object.Children())
            Visit(*child, drawing, state, visit);
    }
};

} // namespace Engine
