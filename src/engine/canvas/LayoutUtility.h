#pragma once
/// Reads the layout wishes of an object from its LayoutSource components (see there for the rule between
/// several), and the layout update that brings a subtree's rectangles up to date.

#include "engine/canvas/RectTransform.h"

namespace Engine {

class Object;

class LayoutUtility {
public:
    static float MinSize(const Object& object, RectTransform::Axis axis);
    static float PreferredSize(const Object& object, RectTransform::Axis axis);
    static float FlexibleSize(const Object& object, RectTransform::Axis axis);
    /// Whether a LayoutElement tells layout groups to leave this object alone.
    static bool IgnoresLayout(const Object& object);

    /// The full update of a subtree: positions follow their anchors, then every layout source is asked and every
    /// controller sets sizes, widths first and heights after, then positions follow again. A forced layout
    /// update of one rectangle is this on its object.
    static void Rebuild(Object& root);
};

} // namespace Engine
