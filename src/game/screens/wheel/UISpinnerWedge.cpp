/*
 * Shows one prize on a wedge and animates changes to it. Setup and upgrade both store the prize
 * first, because the text, picture, pulse and fallback colour are read back from that copy. The
 * spoke and the icon holder can move under another parent and be fetched back. Each linked part is
 * tested before use, so a missing one is skipped.
 */
#include "game/screens/wheel/UISpinnerWedge.h"

#include "engine/base/Easing.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/TweenExtensions.h"

#include <algorithm>
#include <string>

namespace Game {

void UISpinnerWedge::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_backing", m_backing);
    Engine::LinkRef(v, "m_iconHolder", m_iconHolder);
    Engine::LinkRef(v, "m_icon", m_icon);
    Engine::LinkRef(v, "m_text", m_text);
    Engine::LinkRef(v, "m_spoke", m_spoke);
}

float UISpinnerWedge::IconScaleFor(int value, float smallest) {
    const float t = std::clamp((static_cast<float>(value) - SMALL_VALUE) / (LARGE_VALUE - SMALL_VALUE), 0.f, 1.f);
    return smallest + (ICON_LARGEST - smallest) * t;
}

void UISpinnerWedge::ShowPrize() {
    if (Engine::UIText* text = m_text.Get()) text->SetText(std::to_string(m_prize.value));
    // An empty icon name keeps the sprite already showing.
    if (Engine::UIImage* icon = m_icon.Get(); icon && !m_prize.icon.empty()) icon->SetSpriteName(m_prize.icon);
}

void UISpinnerWedge::SetupWedge(const UISpinnerPrizeDefinition& prize, float angle) {
    m_prize = prize;
    ShowPrize();
    if (Engine::UIImage* backing = m_backing.Get()) {
        backing->SetColor(prize.color);
        // The fill is a share of the full circle and the holder turns by half the span, so a 40
        // degree wedge fills about 0.111 and has its icon at 20 degrees.
        backing->SetFillAmount(angle / 360.f);
    }
    if (Engine::Object* holder = m_iconHolder.Get()) holder->SetLocalEuler({0.f, 0.f, angle * 0.5f});
    GetObject().SetLocalScale(Engine::Vec3(1.f));
    if (Engine::UIImage* icon = m_icon.Get()) icon->GetObject().SetLocalScale(Engine::Vec3(IconScaleFor(prize.value)));
}

// The span and icon angle stay as SetupWedge left them; the new colour reaches the backing only
// through the pulse.
void UISpinnerWedge::UpgradeWedge(const UISpinnerPrizeDefinition& prize) {
    m_prize = prize;
    ShowPrize();
    PulsePrize(false);
}

void UISpinnerWedge::PulsePrize(bool prizeWon) {
    if (Engine::UIImage* backing = m_backing.Get())
        Tarn::TweenExtensions::TweenColor(*backing, Engine::Colors::WHITE, m_prize.color, PULSE_COLOR_SECONDS);
    if (Engine::UIImage* icon = m_icon.Get()) {
        Engine::Object& o = icon->GetObject();
        Tweens().Cancel(o);
        // A win passes the largest size as the smallest too, so the range collapses and any value
        // ends at 1.25; an upgrade to 10 coins ends at 0.75.
        const float to = IconScaleFor(m_prize.value, prizeWon ? ICON_LARGEST : ICON_SMALLEST);
        Tweens()
            .Scale(o, to, PULSE_SCALE_SECONDS)
            .From(Engine::Vec3(PULSE_SCALE_FROM))
            .Ease(Engine::Ease::OutElastic)
            .Overshoot(PULSE_OVERSHOOT);
    }
}

void UISpinnerWedge::Lend(Engine::Object* item, Engine::Object& parent) {
    if (!item) return;
    item->SetParent(&parent, true);
    // Runs after the reparenting, so the child count includes the item and the index is the last
    // one.
    item->SetSiblingIndex(parent.Children().size() - 1);
    item->SetLocalScale(Engine::Vec3(1.f));
}

void UISpinnerWedge::SetupSpokeDraw(Engine::Object& parent) {
    Lend(m_spoke ? &m_spoke->GetObject() : nullptr, parent);
}

void UISpinnerWedge::SetupIconDraw(Engine::Object& parent) {
    Lend(m_iconHolder.Get(), parent);
}

void UISpinnerWedge::ReclaimItems() {
    // Items still at home are skipped and so keep their place among the siblings.
    for (Engine::Object* item : {m_spoke ? &m_spoke->GetObject() : nullptr, m_iconHolder.Get()})
        if (item && item->Parent() != &GetObject()) Lend(item, GetObject());
}

void UISpinnerWedge::SetSpokeColor(Engine::Color color) {
    if (Engine::UIImage* spoke = m_spoke.Get()) spoke->SetColor(color);
}

Engine::Color UISpinnerWedge::GetColor() const {
    const Engine::UIImage* backing = m_backing.Get();
    return backing ? backing->GetColor() : m_prize.color;
}

void UISpinnerWedge::UpdateBackingColor(Engine::Color color) {
    if (Engine::UIImage* backing = m_backing.Get()) backing->SetColor(color);
}

Engine::Vec2 UISpinnerWedge::GetIconPos() const {
    const Engine::UIImage* icon = m_icon.Get();
    if (!icon) return {0.f, 0.f};
    const Engine::Vec3 p = icon->GetObject().Position();
    return {p.x, p.y};
}

float UISpinnerWedge::GetFillAngle() const {
    const Engine::UIImage* backing = m_backing.Get();
    return backing ? backing->FillAmount() * 360.f : 0.f;
}

} // namespace Game
