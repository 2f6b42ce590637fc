#pragma once
/// Moves its object towards each state's position: relative to its anchors (the usual way in a
/// canvas), or as an absolute position in the world.

#include "framework/ui/UIStateTransition.h"

namespace Tarn {

class UIMoveEntry final : public UITransitionEntry {
public:
    enum class PositionMode : int32_t { ANCHOR_RELATIVE = 0, ABSOLUTE = 1 };
    PositionMode positionMode = PositionMode::ANCHOR_RELATIVE;
    Engine::Vec2 position{0.f};

    void Fields(Engine::FieldVisitor& v) override {
        UITransitionEntry::Fields(v);
        v.Field("positionMode", positionMode);
        v.Field("position", position);
    }
};

class UIMoveTransition final : public UIStateTransitionOf<UIMoveEntry> {
protected:
    void StartTransition() override;
    void ApplyTransition(float progress) override;

private:
    Engine::Vec2 m_start{0.f};
};

} // namespace Tarn
