#pragma once
/// Reads the text of one model file into a ModelDesc, strictly: an unknown field, a wrong type or a value out of
/// range is a ModelError naming the file and the JSON path. It does not follow `extends`; ModelLoader does.

#include "engine/model/ModelDesc.h"

#include <string>
#include <string_view>

namespace Engine {

class ModelReader {
public:
    static ModelDesc Read(std::string_view text, const std::string& file);

    /// Samples between control points when a profile, outline or path is drawn as a curve.
    static constexpr int CURVE_STEPS = 6;
    static constexpr int MAX_REPEAT = 64;
};

} // namespace Engine
