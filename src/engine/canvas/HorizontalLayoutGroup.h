#pragma once
/// Lays its children out in a row, left to right (see LinearLayoutGroup).

#include "engine/canvas/LinearLayoutGroup.h"

namespace Engine {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

} // namespace Engine
