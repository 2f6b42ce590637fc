/*
 * Ties an animated clip's members to their field names in the record; "template" fills
 * templatePath, `template` being a C++ keyword.
 */
#include "engine/animation/AnimatedClip.h"

namespace Engine {

void AnimatedClip::Fields(FieldVisitor& v) {
    v.Field("template", templatePath);
    v.Field("state", state);
    v.Field("sound", sound);
    v.Field("seconds", seconds);
    v.Field("loop", loop);
    v.Field("width", width);
    v.Field("height", height);
    v.Field("orthographicSize", orthographicSize);
    v.Field("background", background);
}

} // namespace Engine
