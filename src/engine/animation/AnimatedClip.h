#pragma once
/// A short animated picture with its sound, authored as JSON: a template to stage (one with an Animator),
/// the picture's size and framing, and the sound group that goes with it. A ClipPlayer plays it into a
/// texture; nothing is decoded, so a clip is as small as its template.
///
///     { "template": "promo/summerStage", "state": "show", "sound": "promo/summerJingle",
///       "seconds": 6, "loop": true, "width": 512, "height": 256, "orthographicSize": 2,
///       "background": "#7FD0F5" }

#include "engine/base/Color.h"
#include "engine/records/Record.h"

#include <cstdint>
#include <string>

namespace Engine {

struct AnimatedClip : Record {
    /// The template staged in front of the clip's camera.
    std::string templatePath;
    /// The animator state to play; empty plays the animator's default.
    std::string state;
    /// A sound group; empty is silent.
    std::string sound;
    /// How long one play lasts; 0 means until the animator's state ends (or for ever when looping).
    float seconds = 0.f;
    bool loop = false;
    int32_t width = 512;
    int32_t height = 256;
    /// Half the picture's height in the template's units.
    float orthographicSize = 1.f;
    /// An alpha of 0 leaves the picture clear around what is drawn.
    Color background{0.f, 0.f, 0.f, 1.f};

    void Fields(FieldVisitor& v) override;
};

} // namespace Engine
