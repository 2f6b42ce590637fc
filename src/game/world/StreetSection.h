#pragma once
/// One stretch of road. Its width is what it draws across x, measured once from the renderers below it, so
/// a section is defined by its model alone and the road lays sections of any width end to end.

#include "engine/scene/Component.h"

namespace Game {

class StreetSection : public Engine::Component {
public:
    /// Twice the x extent of everything this section draws; 0 when it draws nothing.
    float Width() const;

protected:
    void OnCreate() override;

private:
    float Measure() const;

    mutable float m_width = 0.f;
};

} // namespace Game
