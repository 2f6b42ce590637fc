#pragma once
/// The scrolling backdrop of the more-games page: strips that slide right for ever, each jumping back by
/// twice its width once it has run its own width past its place, so two copies side by side never show a seam.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Game {

class UIMoreGames : public Engine::Component {
public:
    /// Where a strip at anchored x `x` of width `width` goes after moving `step` to the right.
    static float NextStripX(float x, float width, float step);

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    float m_scrollSpeed = 40.f;
    std::vector<Engine::Ref<Engine::RectTransform>> m_rects;
};

} // namespace Game
