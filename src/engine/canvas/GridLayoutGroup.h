#pragma once
/// Children in a grid of equal cells, `spacing` apart, filled along the start axis from the start corner. The
/// number of columns (or rows) is fixed by the constraint, or as many as fit the rectangle's width (height).

#include "engine/canvas/LayoutGroup.h"

namespace Engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vec2 size) { m_cellSize = size; }
    Vec2 Spacing() const { return m_spacing; }
    void SetSpacing(Vec2 spacing) { m_spacing = spacing; }
    void SetStartCorner(GridCorner corner) { m_startCorner = corner; }
    void SetStartAxis(GridAxis axis) { m_startAxis = axis; }
    void SetConstraint(GridConstraint constraint, int count = 2) {
        m_constraint = constraint, m_constraintCount = count;
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    /// Cells are placed on both axes at once, once the width is known.
    void SetLayoutVertical() override;

    void Fields(FieldVisitor& v) override;

private:
    Vec2 m_cellSize{100.f, 100.f};
    Vec2 m_spacing{0.f};
    GridCorner m_startCorner = GridCorner::UpperLeft;
    GridAxis m_startAxis = GridAxis::Horizontal;
    GridConstraint m_constraint = GridConstraint::Flexible;
    int m_constraintCount = 2;
};

} // namespace Engine
