#pragma once
/// The speech box of a guided step: it hangs below a target in the upper half of the screen and stands
/// above one in the lower half, keeping the box itself where it was authored across the screen.

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/ui/common/UIPanel.h"

#include <string>

namespace Engine {
class RectTransform;
class UIText;
} // namespace Engine

namespace Game {

class UITextPanel : public UIPanel {
public:
    /// `bounds` are the target's world corners' box (min and max); answers the show's length, 0 for no text.
    float ShowText(const std::string& text, bool autoTranslate, Engine::Vec3 boundsMin, Engine::Vec3 boundsMax,
                   bool targetInUpperHalf);
    const std::string& Text() const;

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::UIText> m_text;
    Engine::Ref<Engine::RectTransform> m_base;
    Engine::Ref<Engine::RectTransform> m_box;
};

} // namespace Game
