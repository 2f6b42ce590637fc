#pragma once
/// Answers the first game's guide as a player would, through the pointer: an adult's age and yes to the
/// consent question, a rider and then OK are tapped
/// where they stand on screen, a gift's one button is taken, the swipe that each tutorial step asks for is made,
/// the onboarding notes are tapped away, and a step that points at one button has that button tapped. Used by the
/// play tests that start from an empty data folder, with a cutter that clears a lawn at once.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerEventSystem.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Selectable.h"
#include "engine/input/PointerScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "features/consent/UIDialogAgeGate.h"
#include "framework/ui/UIDialogBase.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateHome.h"
#include "game/lawn/GrassMesh.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/screens/UI.h"
#include "game/ui/common/UIButtonMowing.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace PlayTest {

/// Where a shown, enabled button of that name stands, in pixels from the top left.
inline std::optional<Engine::Vec2> ButtonAt(Engine::Scene& scene, const std::string& name) {
    for (Engine::Canvas* canvas : Engine::Canvas::EnabledCanvases(scene))
        for (auto* button : canvas->GetObject().GetComponentsInChildren<Game::UIButtonMowing>()) {
            if (button->GetObject().Name() != name || !button->IsActiveAndEnabled() || !button->IsButtonEnabled())
                continue;
            Engine::RectTransform* rect = Engine::RectTransform::Of(button->GetObject());
            Engine::Canvas* own = Engine::Canvas::Containing(button->GetObject());
            Engine::Rect r = rect->GetRect();
            Engine::Vec2 at = rect->LocalToScreenPoint(r.Min() + r.Size() * 0.5f, own->EventCamera());
            return Engine::Vec2(at.x, static_cast<float>(Engine::Screen::Size().y) - at.y);
        }
    return std::nullopt;
}

/// Where a tap on a clickable element of that name would land on it now, as the driver finds it: a shown,
/// clickable element that the pointer's hit test reaches at its centre; in pixels from the top left.
inline std::optional<Engine::Vec2> ReachableAt(Engine::Scene& scene, const std::string& name) {
    auto* events = scene.GetSystem<Engine::PointerEventSystem>();
    if (!events) return std::nullopt;
    for (Engine::Canvas* canvas : Engine::Canvas::EnabledCanvases(scene))
        for (Engine::Component* c : canvas->GetObject().GetComponentsInChildren<Engine::Component>()) {
            auto* handler = dynamic_cast<Engine::PointerHandler*>(c);
            if (!handler || !c->IsActiveAndEnabled() || c->GetObject().Name() != name) continue;
            if (!(handler->HandledPointerEvents() & Engine::POINTER_CLICK)) continue;
            if (auto* s = dynamic_cast<Engine::Selectable*>(c); s && !s->IsInteractable()) continue;
            Engine::Object& o = c->GetObject();
            Engine::RectTransform* rect = Engine::RectTransform::Of(o);
            Engine::Canvas* own = Engine::Canvas::Containing(o);
            if (!rect || !own) continue;
            const Engine::Rect r = rect->GetRect();
            const Engine::Vec2 at = rect->LocalToScreenPoint(r.Min() + r.Size() * 0.5f, own->EventCamera());
            Engine::Object* hit = events->HitAt(at);
            if (!hit || (hit != &o && !hit->IsChildOf(o))) continue;
            return Engine::Vec2(at.x, static_cast<float>(Engine::Screen::Size().y) - at.y);
        }
    return std::nullopt;
}

/// Where every clickable element stands that a tap at its centre would reach, in pixels from the top left.
inline std::vector<Engine::Vec2> ReachableClicks(Engine::Scene& scene) {
    std::vector<Engine::Vec2> out;
    auto* events = scene.GetSystem<Engine::PointerEventSystem>();
    if (!events) return out;
    std::vector<const Engine::Object*> seen;
    for (Engine::Canvas* canvas : Engine::Canvas::EnabledCanvases(scene))
        for (Engine::Component* c : canvas->GetObject().GetComponentsInChildren<Engine::Component>()) {
            auto* handler = dynamic_cast<Engine::PointerHandler*>(c);
            if (!handler || !c->IsActiveAndEnabled() || !(handler->HandledPointerEvents() & Engine::POINTER_CLICK))
                continue;
            if (auto* s = dynamic_cast<Engine::Selectable*>(c); s && !s->IsInteractable()) continue;
            Engine::Object& o = c->GetObject();
            Engine::RectTransform* rect = Engine::RectTransform::Of(o);
            Engine::Canvas* own = Engine::Canvas::Containing(o);
            if (!rect || !own || std::find(seen.begin(), seen.end(), &o) != seen.end()) continue;
            Engine::Rect r = rect->GetRect();
            Engine::Vec2 at = rect->LocalToScreenPoint(r.Min() + r.Size() * 0.5f, own->EventCamera());
            Engine::Object* hit = events->HitAt(at);
            if (!hit || (hit != &o && !hit->IsChildOf(o))) continue;
            seen.push_back(&o);
            out.emplace_back(at.x, static_cast<float>(Engine::Screen::Size().y) - at.y);
        }
    return out;
}

/// The age that the guide's answers give at the age gate.
inline constexpr int ADULT_AGE = 30;

/// One answer to whatever the guide asks now, if it asks anything.
inline void AnswerGuide(Engine::Scene& scene, Engine::PointerScript& script) {
    Game::Mower* mower = Game::Game::Instance()->GetMower();
    Game::UI* ui = Game::UI::Get();
    const Engine::Vec2i screen = Engine::Screen::Size();
    // A gift between lawns (a rank's hat, a won chest, a coin gift) waits for its one free button; in the
    // shop the same card would buy.
    const Tarn::UIDialogBase* dialog = ui ? ui->DialogManager().CurrentDialog() : nullptr;
    const std::string gift = dialog ? dialog->GetObject().Name() : std::string();
    const auto* home = Game::Game::State()->GetCurrentState<Game::GameStateHome>();
    const bool inShop = home && home->SubState() == Game::GameStateHome::SUB_STATE_SHOP;
    const bool isGift = !inShop && (gift == "DialogItemOffer" || gift == "dialogChest" || gift == "dialogCurrencyGift");
    // A dialog on its way out keeps its buttons in view though they no longer answer; a tap meant for one of
    // them lands, once the dialog is gone, on whatever it uncovers. Nothing is asked until it has gone.
    if (dialog && dialog->CurrentState() == Tarn::UIElementStateDefines::HIDDEN() && !dialog->IsComplete()) return;
    // The first start asks the player's age, a year at a time up to an adult's, and then for consent.
    if (const auto* gate = dialog ? dialog->GetObject().GetComponent<Tarn::UIDialogAgeGate>() : nullptr) {
        if (auto at = ButtonAt(scene, gate->SliderAge() < ADULT_AGE ? "Plus" : "Confirm")) script.Tap(*at);
        return;
    }
    // Full chest slots on a street's last yard: the player mows on all the same.
    if (home && home->IsAskingChestsFull()) {
        if (auto at = ButtonAt(scene, "Yes")) script.Tap(*at);
        return;
    }
    if (gift == "dialogServerConsentScreen") {
        if (auto at = ButtonAt(scene, "Accept")) script.Tap(*at);
        return;
    }
    if (auto ok = ButtonAt(scene, "Ok")) {
        script.Tap(*ok);
    } else if (auto yes = isGift ? ButtonAt(scene, "Yes") : std::nullopt) {
        script.Tap(*yes);
    } else if (auto main = isGift ? ButtonAt(scene, "Main") : std::nullopt) {
        script.Tap(*main);
    } else if (auto rider = ButtonAt(scene, "Rider1")) {
        script.Tap(*rider);
    } else if (auto decline = ButtonAt(scene, "Decline")) {
        // An offer of coins for an advert between lawns: the player watches none.
        script.Tap(*decline);
    } else if (auto close = gift == "DialogNoAds" ? ButtonAt(scene, "Close") : std::nullopt) {
        script.Tap(*close);
    } else if (ui && ui->Onboarding() && ui->Onboarding()->IsShowing()) {
        // A step that waits for one button leaves only that one in reach; a note waits for a tap anywhere.
        const std::vector<Engine::Vec2> reachable = ReachableClicks(scene);
        script.Tap(reachable.size() == 1 ? reachable.front() : Engine::Vec2(screen.x * 0.5f, screen.y * 0.5f));
    } else {
        // Each step of the first yard holds the mower until it is sent the way the step asks for.
        using Control = Game::Mower::ControlStateType;
        switch (mower->GetControlState()) {
        case Control::NORTH:
            script.Swipe(Engine::SwipeDirection::Up, screen);
            break;
        case Control::EAST:
            script.Swipe(Engine::SwipeDirection::Right, screen);
            break;
        case Control::SOUTH:
            script.Swipe(Engine::SwipeDirection::Down, screen);
            break;
        case Control::WEST:
            script.Swipe(Engine::SwipeDirection::Left, screen);
            break;
        default:
            break;
        }
    }
}

/// A perfect cutter: every blade of the current lawn goes at once.
inline void ClearLawn(Engine::Scene& scene) {
    Game::Level* level = Game::Game::Instance()->GetLevel();
    if (!level) return;
    Engine::Object& sweep = scene.CreateObject("sweep");
    const Engine::Vec2 area = level->GetLevelArea();
    sweep.SetPosition(level->Pos() + Engine::Vec3(area * 0.5f, 0.f));
    auto& box = sweep.AddComponent<Engine::BoxCollider2D>();
    box.SetSize(area + Engine::Vec2(1.f));
    scene.GetSystem<Engine::PhysicsWorld2D>()->SyncTransforms();
    level->GetGrassMesh()->CutGrassByChunk(box, 0);
    sweep.Destroy();
}

} // namespace PlayTest
