#pragma once
/// Overrides what its object says about its size in a layout: any value set (0 or more) wins over those of the
/// object's image or text; -1 leaves it to them. `ignoreLayout` takes the object out of its parent's layout group.

#include "engine/canvas/LayoutSource.h"
#include "engine/scene/Component.h"

namespace Engine {

class LayoutElement : public Component, public LayoutSource {
public:
    static constexpr int PRIORITY = 1;

    bool IgnoresLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { m_ignoreLayout = ignore; }
    void SetMinSize(float width, float height) { m_minWidth = width, m_minHeight = height; }
    void SetPreferredSize(float width, float height) { m_preferredWidth = width, m_preferredHeight = height; }
    void SetFlexibleSize(float width, float height) { m_flexibleWidth = width, m_flexibleHeight = height; }

    float MinWidth() const override { return m_minWidth; }
    float PreferredWidth() const override { return m_preferredWidth; }
    float FlexibleWidth() const override { return m_flexibleWidth; }
    float MinHeight() const override { return m_minHeight; }
    float PreferredHeight() const override { return m_preferredHeight; }
    float FlexibleHeight() const override { return m_flexibleHeight; }
    int LayoutPriority() const override { return PRIORITY; }

    void Fields(FieldVisitor& v) override;

private:
    bool m_ignoreLayout = false;
    float m_minWidth = -1.f;
    float m_minHeight = -1.f;
    float m_preferredWidth = -1.f;
    float m_preferredHeight = -1.f;
    float m_flexibleWidth = -1.f;
    float m_flexibleHeight = -1.f;
};

} // namespace Engine
