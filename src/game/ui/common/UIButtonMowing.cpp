/*
 * Records how the button and its features look at rest, then derives the pressed, disabled and
 * pulsing looks from that record. InitElement fills lists that run parallel to m_features, and the
 * state changes read them by index, so it has to run before them. Pointer events pass through the
 * interactive check, the base class and then the matching face, while SetPressedState and
 * SetUnpressedState can also be called directly.
 */
#include "game/ui/common/UIButtonMowing.h"

#include "engine/base/Easing.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/Sound.h"

namespace Game {

namespace {
// An offset added to the button's own colour, not a colour in itself: a channel at 0.5 pulses
// between 0.6 and 0.7.
constexpr Engine::Color PULSE_LOW{0.1f, 0.1f, 0.1f, 0.1f};
constexpr Engine::Color PULSE_HIGH{0.2f, 0.2f, 0.2f, 0.2f};
} // namespace

void UIButtonMowing::Fields(Engine::FieldVisitor& v) {
    UIButton::Fields(v);
    Engine::LinkRefs(v, "m_features", m_features);
    Engine::LinkRef(v, "m_image", m_image);
    v.Field("m_spriteUp", m_spriteUp);
    v.Field("m_spriteDown", m_spriteDown);
    v.Field("m_featureSink", m_featureSink);
}

Engine::UIImage* UIButtonMowing::Image() {
    // Falls back to the image on the button's own object when none was linked, and keeps it for
    // later calls.
    if (!m_image) m_image = GetObject().GetComponent<Engine::UIImage>();
    return m_image.Get();
}

void UIButtonMowing::InitElement() {
    // PreInit may already have run this. A second pass would append every original again and could
    // record a pressed or disabled look as the resting one.
    if (m_setUp) return;
    m_setUp = true;
    UIButton::InitElement();
    if (Engine::UIImage* image = Image()) m_originalButtonColor = image->GetColor();
    // Empty links go before anything is recorded, so that index i means the same feature in every
    // list.
    std::erase_if(m_features, [](const Engine::Ref<Engine::Graphic>& f) { return !f; });
    for (const auto& feature : m_features) {
        m_originalScales.push_back(feature->GetObject().LocalScale());
        m_originalColors.push_back(feature->GetColor());
        m_originalPositions.push_back(FeaturePosition(*feature));
        auto* label = dynamic_cast<Engine::UIText*>(feature.Get());
        // Features that are not labels get a black filler, which keeps this list in step with the
        // others.
        m_originalOutlines.push_back(label ? label->Outline().color : Engine::Colors::BLACK);
    }
}

// Interface pictures and labels are placed by their anchors, which hold however the button is laid out later;
// a local position read before the first layout would put every feature in the button's middle.
Engine::Vec3 UIButtonMowing::FeaturePosition(const Engine::Graphic& feature) {
    if (const Engine::RectTransform* rect = Engine::RectTransform::Of(feature.GetObject()))
        return Engine::Vec3(rect->AnchoredPosition(), 0.f);
    return feature.GetObject().LocalPosition();
}

// Has to choose between anchored and local position by the same test as FeaturePosition, or a
// recorded position would be written back in the wrong space.
void UIButtonMowing::PlaceFeature(Engine::Graphic& feature, Engine::Vec3 position) {
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(feature.GetObject()))
        rect->SetAnchoredPosition({position.x, position.y});
    else
        feature.GetObject().SetLocalPosition(position);
}

void UIButtonMowing::OnPointerDown(Engine::PointerEventData& event) {
    if (!m_interactive) return;
    UIButtonBase::OnPointerDown(event);
    SetPressedState();
}

void UIButtonMowing::OnPointerUp(Engine::PointerEventData& event) {
    if (!m_interactive) return;
    UIButtonBase::OnPointerUp(event);
    SetUnpressedState();
}

void UIButtonMowing::OnPointerClick(Engine::PointerEventData& event) {
    if (!m_interactive) return;
    UIButton::OnPointerClick(event);
    Tarn::Sound::Play(SOUND_CLICK, 2.f);
    // The release sound started in OnPointerUp, and its voice was kept so that it can be cut off
    // here.
    if (m_buttonUpSound) m_buttonUpSound.Stop();
}

void UIButtonMowing::SetPressedState() {
    if (!m_updatePressedState) return;
    for (size_t i = 0; i < m_features.size(); ++i) {
        Engine::Graphic* feature = m_features[i].Get();
        if (!feature) continue;
        // Works from the recorded originals, not the current values, so pressing twice does not
        // add up: with a sink of 6, a feature at y 10 goes to 4 both times.
        feature->GetObject().SetLocalScale(m_originalScales[i] * PRESSED_SCALE);
        feature->SetColor(m_originalColors[i] * DARKENED);
        PlaceFeature(*feature, m_originalPositions[i] - Engine::Vec3(0.f, m_featureSink, 0.f));
    }
    if (Engine::UIImage* image = Image(); image && !m_spriteDown.empty()) image->SetSpriteName(m_spriteDown);
    Tarn::Sound::Play(SOUND_DOWN, 2.f);
}

void UIButtonMowing::SetUnpressedState() {
    if (!m_updatePressedState) return;
    for (size_t i = 0; i < m_features.size(); ++i) {
        Engine::Graphic* feature = m_features[i].Get();
        // A feature can disappear after set-up; it is skipped, not erased, since erasing would
        // shift the indexes.
        if (!feature) continue;
        feature->GetObject().SetLocalScale(m_originalScales[i]);
        feature->SetColor(m_originalColors[i]);
        PlaceFeature(*feature, m_originalPositions[i]);
    }
    if (Engine::UIImage* image = Image(); image && !m_spriteUp.empty()) image->SetSpriteName(m_spriteUp);
    m_buttonUpSound = Tarn::Sound::PlayAndRemember(SOUND_UP, 1.f);
}

void UIButtonMowing::Disable() {
    m_interactive = false;
    if (Engine::UIImage* image = Image()) image->SetColor(DISABLED);
    for (const auto& feature : m_features) {
        if (!feature) continue;
        feature->SetColor(DISABLED_FEATURE);
        // A label keeps its outline, drawn in the face's own colour; grey on that reads as a smudge.
        if (auto* label = dynamic_cast<Engine::UIText*>(feature.Get()))
            label->SetOutline(label->Outline().width, DISABLED_OUTLINE);
    }
    m_enabled = false;
}

void UIButtonMowing::Enable() {
    m_interactive = true;
    if (Engine::UIImage* image = Image()) image->SetColor(m_originalButtonColor);
    for (size_t i = 0; i < m_features.size(); ++i) {
        if (Engine::Graphic* feature = m_features[i].Get()) {
            feature->GetObject().SetLocalScale(m_originalScales[i]);
            feature->SetColor(m_originalColors[i]);
            if (auto* label = dynamic_cast<Engine::UIText*>(feature))
                label->SetOutline(label->Outline().width, m_originalOutlines[i]);
        }
    }
    m_enabled = true;
}

void UIButtonMowing::SetPulsing(bool pulsing) {
    Engine::UIImage* image = Image();
    if (!image) return;
    // Ends an earlier pulse first, so that two never write the colour at once and switching off
    // can restore the original.
    Tweens().Cancel(*image);
    if (!pulsing) {
        image->SetColor(m_originalButtonColor);
        return;
    }
    // The tween may outlive the image, so its callback checks this reference before writing.
    Engine::Ref<Engine::UIImage> target(image);
    Tweens()
        .ColorTo(*image, m_originalButtonColor + PULSE_LOW, m_originalButtonColor + PULSE_HIGH, PULSE_SECONDS,
                 [target](Engine::Color c) {
                     if (target) target->SetColor(c);
                 })
        .Ease(Engine::Ease::InOutSine)
        .PingPong(-1);
}

void UIButtonMowing::ShowButton() {
    Engine::Object& o = GetObject();
    if (!o.IsActiveSelf()) {
        // Shrunk before it is activated, so the button never appears at full size ahead of growing
        // in.
        o.SetLocalScale(Engine::Vec3(0.f));
        o.SetActive(true);
    }
    Tweens().Scale(o, 1.f, SHOW_SECONDS).Ease(Engine::Ease::OutBack);
}

void UIButtonMowing::HideButton() {
    Engine::Object& o = GetObject();
    // Deactivation waits for the shrink to finish, and the reference covers an object destroyed in
    // the meantime.
    Engine::Ref<Engine::Object> self(o);
    Tweens().Scale(o, 0.f, SHOW_SECONDS).Ease(Engine::Ease::InBack).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

} // namespace Game
