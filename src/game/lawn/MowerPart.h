#pragma once
/// The base of the components on a mower part's model: a body, a cutter or a hat carries its own settings on one
/// of these. Plain parts (seat, steering, wheels) need none.

#include "engine/scene/Component.h"

namespace Game {

class MowerPart : public Engine::Component {
public:
    void Fields(Engine::FieldVisitor&) override {}
};

} // namespace Game
