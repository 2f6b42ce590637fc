#include "engine/canvas/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {

namespace {

int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : 0;
}

/// How many cells fit along a length.
int CellsThatFit(float length, float cell, float spacing) {
    if (cell + spacing <= 0.f) return INT_MAX;
    // A hair of slack so that an exact fit is not lost to rounding.
    constexpr float SLACK = 0.001f;
    return std::max(1, static_cast<int>(std::floor((length + spacing + SLACK) / (cell + spacing))));
}

} // namespace

void GridLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v.Field("m_cellSize", m_cellSize);
    v.Field("m_spacing", m_spacing);
    v.Field("m_startCorner", m_startCorner);
    v.Field("m_startAxis", m_startAxis);
    v.Field("m_constraint", m_constraint);
    v.Field("m_constraintCount", m_constraintCount);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(Children().size());
    int minColumns = 1, preferredColumns = 1;
    if (m_constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = m_constraintCount;
    } else if (m_constraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, m_constraintCount);
    } else {
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(float(count))));
    }
    float padding = GetPadding().Horizontal();
    SetLayoutInput(padding + (m_cellSize.x + m_spacing.x) * float(minColumns) - m_spacing.x,
                   padding + (m_cellSize.x + m_spacing.x) * float(preferredColumns) - m_spacing.x, -1.f,
                   RectTransform::HORIZONTAL);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(Children().size());
    int rows = 1;
    if (m_constraint == GridConstraint::FixedColumnCount) {
        rows = CeilDiv(count, m_constraintCount);
    } else if (m_constraint == GridConstraint::FixedRowCount) {
        rows = m_constraintCount;
    } else {
        int columns = CellsThatFit(OwnRect().Size().x - GetPadding().Horizontal(), m_cellSize.x, m_spacing.x);
        rows = CeilDiv(count, columns);
    }
    float space = GetPadding().Vertical() + (m_cellSize.y + m_spacing.y) * float(rows) - m_spacing.y;
    SetLayoutInput(space, space, -1.f, RectTransform::VERTICAL);
}

void GridLayoutGroup::SetLayoutVertical() {
    int count = static_cast<int>(Children().size());
    if (count == 0) return;
    Vec2 size = OwnRect().Size();
    int columns = 1, rows = 1;
    if (m_constraint == GridConstraint::FixedColumnCount) {
        columns = m_constraintCount;
        rows = CeilDiv(count, columns);
    } else if (m_constraint == GridConstraint::FixedRowCount) {
        rows = m_constraintCount;
        columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(size.x - GetPadding().Horizontal(), m_cellSize.x, m_spacing.x);
        rows = CellsThatFit(size.y - GetPadding().Vertical(), m_cellSize.y, m_spacing.y);
    }
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);

    int perLine = m_startAxis == GridAxis::Horizontal ? columns : rows;
    int actualColumns, actualRows;
    if (m_startAxis == GridAxis::Horizontal) {
        actualColumns = std::clamp(columns, 1, count);
        actualRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        actualRows = std::clamp(rows, 1, count);
        actualColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }
    Vec2 required(float(actualColumns) * m_cellSize.x + float(actualColumns - 1) * m_spacing.x,
                  float(actualRows) * m_cellSize.y + float(actualRows - 1) * m_spacing.y);
    Vec2 start(StartOffset(RectTransform::HORIZONTAL, required.x), StartOffset(RectTransform::VERTICAL, required.y));
    bool fromRight = m_startCorner == GridCorner::UpperRight || m_startCorner == GridCorner::LowerRight;
    bool fromBottom = m_startCorner == GridCorner::LowerLeft || m_startCorner == GridCorner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int column = m_startAxis == GridAxis::Horizontal ? i % perLine : i / perLine;
        int row = m_startAxis == GridAxis::Horizontal ? i / perLine : i % perLine;
        if (fromRight) column = actualColumns - 1 - column;
        if (fromBottom) row = actualRows - 1 - row;
        RectTransform& child = *Children()[size_t(i)];
        SetChildAlongAxis(child, RectTransform::HORIZONTAL, start.x + (m_cellSize.x + m_spacing.x) * float(column),
                          m_cellSize.x);
        SetChildAlongAxis(child, RectTransform::VERTICAL, start.y + (m_cellSize.y + m_spacing.y) * float(row),
                          m_cellSize.y);
    }
}

} // namespace Engine
