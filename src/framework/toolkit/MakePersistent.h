#pragma once
/// Marks its object to survive scene loads: whoever loads a scene keeps the objects that carry one.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Tarn {

class MakePersistent final : public Engine::Component {
public:
    static bool IsPersistent(const Engine::Object& object) { return object.GetComponent<MakePersistent>() != nullptr; }
};

} // namespace Tarn
