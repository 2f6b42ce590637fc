/*
 * Exposes a group's settings as named fields and answers, by walking up the parents, whether an
 * object may be used.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/scene/Object.h"

namespace Engine {

void CanvasGroup::Fields(FieldVisitor& v) {
    v.Field("m_alpha", m_alpha);
    v.Field("m_interactable", m_interactable);
    v.Field("m_blocksRaycasts", m_blocksRaycasts);
    v.Field("m_ignoreParentGroups", m_ignoreParentGroups);
}

// All enabled groups on one object are checked before the walk stops, so a non-interactable group
// still refuses beside one that ignores its parents.
bool CanvasGroup::AllowsInteraction(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent()) {
        std::vector<CanvasGroup*> groups;
        o->GetComponents(groups);
        bool stop = false;
        for (CanvasGroup* g : groups) {
            if (!g->IsActiveAndEnabled()) continue;
            if (!g->m_interactable) return false;
            stop |= g->m_ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

} // namespace Engine
