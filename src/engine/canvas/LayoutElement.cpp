#include "engine/canvas/LayoutElement.h"

namespace Engine {

void LayoutElement::Fields(FieldVisitor& v) {
    v.Field("m_ignoreLayout", m_ignoreLayout);
    v.Field("m_minWidth", m_minWidth);
    v.Field("m_minHeight", m_minHeight);
    v.Field("m_preferredWidth", m_preferredWidth);
    v.Field("m_preferredHeight", m_preferredHeight);
    v.Field("m_flexibleWidth", m_flexibleWidth);
    v.Field("m_flexibleHeight", m_flexibleHeight);
}

} // namespace Engine
