#pragma once
/// Sizes its own object to what its content asks for (its layout group's or text's minimum or preferred size),
/// on either axis. The new size is there after the canvas's next layout update, at the latest the next frame.

#include "engine/canvas/LayoutController.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component, public LayoutController {
public:
    void SetFit(FitMode horizontal, FitMode vertical) { m_horizontal = horizontal, m_vertical = vertical; }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool ControlsOwnSize() const override { return true; }

    void Fields(FieldVisitor& v) override;

private:
    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
};

} // namespace Engine
