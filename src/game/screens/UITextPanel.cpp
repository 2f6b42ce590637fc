/*
 * Places a speech box against a target, fills in its text and opens the panel it inherits from
 * UIPanel. ShowText moves the base first and then offsets the box by the base's new anchored
 * position, so those two steps can't be swapped.
 */
#include "game/screens/UITextPanel.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/ui/Localisation.h"

namespace Game {

void UITextPanel::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    Engine::LinkRef(v, "m_text", m_text);
    Engine::LinkRef(v, "m_base", m_base);
    Engine::LinkRef(v, "m_box", m_box);
}

const std::string& UITextPanel::Text() const {
    // The function returns a reference, so the fallback needs storage that outlives the call.
    static const std::string s_empty;
    return m_text ? m_text->Text() : s_empty;
}

float UITextPanel::ShowText(const std::string& text, bool autoTranslate, Engine::Vec3 boundsMin, Engine::Vec3 boundsMax,
                            bool targetInUpperHalf) {
    // Empty text leaves the panel as it stands, shown or not.
    if (text.empty()) return 0.f;
    GetObject().SetLocalScale(Engine::Vec3(1.f));
    const Engine::Vec3 centre = (boundsMin + boundsMax) * 0.5f;
    const float halfHeight = (boundsMax.y - boundsMin.y) * 0.5f;
    if (Engine::RectTransform* base = m_base.Get()) {
        Engine::Object& o = base->GetObject();
        Engine::Vec3 at = o.Position();
        at.x = centre.x;
        // A target spanning y 2 to 6 has its centre at 4 and half height 2: the base goes to 2 in
        // the upper half of the screen and to 6 in the lower.
        at.y = targetInUpperHalf ? centre.y - halfHeight : centre.y + halfHeight;
        o.SetPosition(at);
        if (Engine::RectTransform* box = m_box.Get()) {
            const Engine::Vec2 anchored = box->AnchoredPosition();
            box->SetAnchoredPosition({-base->AnchoredPosition().x, anchored.y});
        }
    }
    if (Engine::UIText* label = m_text.Get()) label->SetText(autoTranslate ? Tarn::Localisation::Localise(text) : text);
    return ShowPanel(true);
}

} // namespace Game
