/*
 * Shows one critter label at a time. SpottedCritter stops the running routine, works out the text
 * and rarity, and starts DoSpottedCritter, which lives across several frames: reset everything to
 * transparent, wait a frame for the label's size, place it with Place, fade in and rise, linger,
 * fade out and hide. Since objects may go away during a wait, the routine checks the label again
 * after waiting and before using it.
 */
#include "game/screens/UIFoundCritter.h"

#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/Logging.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/TweenExtensions.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game {

using Tarn::TweenExtensions;

namespace {
// Alpha is zero here, so a discovery label starts invisible, like the white one, and the fade-in
// brings it up.
constexpr Engine::Color DISCOVERY_COLOUR{1.f, 1.f, 0.5f, 0.f};
constexpr float NEW_RISE_SECONDS = 0.5f;
constexpr float NEW_LINGER_SECONDS = 0.75f;
// The rise runs alongside the linger and the fade: 2 seconds of linger plus 1 of fading make 3, so
// a known critter's label moves until it is gone.
constexpr float KNOWN_RISE_SECONDS = 3.f;
constexpr float KNOWN_LINGER_SECONDS = 2.f;
constexpr float FADE_OUT_SECONDS = 1.f;
} // namespace

void UIFoundCritter::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    Engine::LinkRef(v, "m_reward", m_reward);
    Engine::LinkRef(v, "m_spottedCritter", m_spottedCritter);
    Engine::LinkRef(v, "m_rareText", m_rareText);
    Engine::LinkRef(v, "m_fitter", m_fitter);
}

// Positions are measured from the canvas centre. On a 1000 by 2000 canvas, a 200 wide label at
// (0.95, 0.9) has x held to 875, giving 375, and y held to 1600, giving 600 plus a lift of 100, so
// 700.
UIFoundCritter::Placement UIFoundCritter::Place(Engine::Vec2 screenPos, Engine::Vec2 canvas, float labelWidth) {
    const float w = canvas.x, h = canvas.y;
    const float x = w * screenPos.x, y = h * screenPos.y;
    const float margin = MARGIN * w;
    const float limit = 0.5f * w - 0.5f * labelWidth;
    Placement out;
    // This also guards std::clamp, whose lower bound must not exceed its upper one. A 980 wide
    // label on 1000 units has a limit of 10 against a margin of 25, so it is centred and shrunk to
    // 950.
    if (margin < limit) {
        out.anchored.x = std::clamp(x, margin + 0.5f * labelWidth, w - margin - 0.5f * labelWidth) - 0.5f * w;
    } else {
        out.anchored.x = 0.f;
        out.shrunkWidth = w - 2.f * margin;
    }
    // The cap leaves room for the later rise: at most 0.35 of the height above centre, plus RISE,
    // makes 0.45, still under the top edge at 0.5.
    out.anchored.y = std::min(y, HIGHEST * h) - 0.5f * h + LIFT * h;
    return out;
}

// Keeps the x that Place chose, as the rise tween drives only the height.
void UIFoundCritter::SetPosY(float y) {
    if (Engine::UIText* label = m_spottedCritter.Get())
        if (Engine::RectTransform* rect = Engine::RectTransform::Of(label->GetObject()))
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void UIFoundCritter::SetAlphas(float label, float prize, float rare) {
    if (Engine::UIText* t = m_spottedCritter.Get()) t->SetAlpha(label);
    if (Engine::UIText* t = m_reward.Get()) t->SetAlpha(prize);
    if (Engine::UIText* t = m_rareText.Get()) t->SetAlpha(rare);
}

void UIFoundCritter::SpottedCritter(Engine::Vec2 screenPos, const CatalogItemDefinition& item, bool newDiscovery,
                                    int prize) {
    // The old routine must end first, or its fade and hide would act on the new critter's label.
    StopRoutine(m_critterSpottedTask);
    std::string text;
    if (newDiscovery) {
        const std::string set = InventoryLawnMower::GetSetId(item);
        // Without a name lookup set, the set's raw id is shown.
        text = Tarn::Localisation::LocaliseWithInsertions(NEW_DISCOVERY_TERM, m_setNameOf ? m_setNameOf(set) : set);
    } else {
        text = item.DisplayName();
    }
    const bool rare = InventoryLawnMower::GetDistribution(item) == InventoryLawnMower::ItemDistribution::RARE;
    // The routine gets its own copies of the text and flags, so the item reference need not
    // outlive this call.
    m_critterSpottedTask = StartRoutine(DoSpottedCritter(screenPos, std::move(text), newDiscovery, rare, prize));
}

Engine::Routine UIFoundCritter::DoSpottedCritter(Engine::Vec2 screenPos, std::string text, bool newDiscovery, bool rare,
                                                 int prize) {
    Engine::UIText* label = m_spottedCritter.Get();
    if (!label) co_return;
    // An earlier label that was too wide may have left the fitter off; it has to be on again to
    // measure the new text.
    if (Engine::ContentSizeFitter* fitter = m_fitter.Get()) fitter->SetEnabled(true);
    ShowPanel(false);
    // Tweens run apart from the routine that started them, so stopping it is not enough: an old
    // rise would keep moving the label.
    Tweens().Cancel(label->GetObject());
    Tweens().Cancel(*label);
    SetAlphas(0.f, 0.f, 0.f);
    label->SetText(text);
    label->SetColor(newDiscovery ? DISCOVERY_COLOUR : Engine::Colors::WHITE.WithAlpha(0.f));
    // A known critter shows its prize only from 2 upwards, while a discovery shows it whatever the
    // amount.
    const bool showPrize = newDiscovery || prize > 1;
    if (Engine::UIText* reward = m_reward.Get()) {
        reward->GetObject().SetActive(showPrize);
        reward->SetText(fmt::format("<sprite=0>{}", prize));
    }
    if (Engine::UIText* marker = m_rareText.Get()) marker->GetObject().SetActive(rare);
    label->GetObject().SetActive(true);
    // The fitter sizes the label in the frame's layout.
    co_await Engine::NextFrame{};
    if (!m_spottedCritter) co_return;
    label = m_spottedCritter.Get();
    for (Engine::UIText* t : {label, m_reward.Get(), m_rareText.Get()})
        if (t) TweenExtensions::TweenAlpha(*t, 1.f, FADE_IN_SECONDS).Unscaled();

    Engine::RectTransform* rect = Engine::RectTransform::Of(label->GetObject());
    Engine::RectTransform* canvas = Rect();
    if (rect && canvas) {
        const Engine::Vec2 size = canvas->Size();
        const Engine::Vec2 before = rect->AnchoredPosition();
        const Placement place = Place(screenPos, size, rect->Size().x);
        if (place.shrunkWidth > 0.f) {
            // The fitter goes off first, so that it does not size the label back to its full text
            // width.
            if (Engine::ContentSizeFitter* fitter = m_fitter.Get()) fitter->SetEnabled(false);
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::HORIZONTAL, place.shrunkWidth);
        }
        rect->SetAnchoredPosition(place.anchored);
        Tarn::Logging::LogIfDebug(fmt::format("Critter label from ({}, {}) to ({}, {}) on {} x {}", before.x, before.y,
                                              place.anchored.x, place.anchored.y, size.x, size.y));
        const float from = place.anchored.y, to = place.anchored.y + RISE * size.y;
        // The tween may outlast this panel, so it holds a Ref that can be tested in place of a
        // bare pointer.
        Engine::Ref<UIFoundCritter> self(this);
        auto rise =
            Tweens().Value(*label, from, to, newDiscovery ? NEW_RISE_SECONDS : KNOWN_RISE_SECONDS, [self](float y) {
                if (self) self->SetPosY(y);
            });
        if (newDiscovery)
            rise.Ease(Engine::Ease::OutCubic).Unscaled();
        else
            rise.Ease(Engine::Ease::Linear);
    }
    co_await Engine::WaitSeconds(newDiscovery ? NEW_LINGER_SECONDS : KNOWN_LINGER_SECONDS);
    if (!m_spottedCritter) co_return;
    for (Engine::UIText* t : {m_spottedCritter.Get(), m_reward.Get()})
        if (t) {
            auto fade = TweenExtensions::TweenAlpha(*t, 0.f, FADE_OUT_SECONDS);
            if (newDiscovery) fade.Unscaled();
        }
    if (Engine::UIText* marker = m_rareText.Get())
        TweenExtensions::TweenAlpha(*marker, 0.f, FADE_OUT_SECONDS).Unscaled();
    // Waits out the fade, so that the label is not switched off while still partly visible.
    co_await Engine::WaitSeconds(FADE_OUT_SECONDS);
    if (Engine::UIText* t = m_spottedCritter.Get()) t->GetObject().SetActive(false);
    HidePanel(false);
}

} // namespace Game
