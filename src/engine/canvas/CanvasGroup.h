#pragma once
/// Fades and switches off input for a whole subtree of the interface at once. Alpha multiplies down the tree;
/// a group that is not interactable makes every selectable below it inert; one that does not block raycasts
/// lets the pointer through everything below it. A group that ignores its parents starts afresh.

#include "engine/scene/Component.h"

namespace Engine {

class CanvasGroup : public Component {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    bool IgnoresParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_ignoreParentGroups = ignore; }

    /// Whether the groups above an object (itself included) let it be used.
    static bool AllowsInteraction(const Object& object);

    void Fields(FieldVisitor& v) override;

private:
    float m_alpha = 1.f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace Engine
