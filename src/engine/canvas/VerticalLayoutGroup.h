#pragma once
/// Lays its children out in a column, top to bottom (see LinearLayoutGroup).

#include "engine/canvas/LinearLayoutGroup.h"

namespace Engine {

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

} // namespace Engine
