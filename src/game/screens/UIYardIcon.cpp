/*
 * Switches a yard's picture, fill and tick between the completion states and animates the change
 * to done. SetupIcon puts the icon directly into a state and may be called again on the same icon,
 * while DoComplete plays the transition from current to done. Both drive the fill's alpha through
 * UpdateFill, so each cancels the fill's running tween before starting on it.
 */
#include "game/screens/UIYardIcon.h"

#include "engine/canvas/UIImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/Sound.h"

namespace Game {

namespace {
constexpr float FILL_FADE_SECONDS = 0.15f;
constexpr float COMPLETE_WAIT_SECONDS = 0.5f;
constexpr float PULSE_FROM_SCALE = 0.7f;
constexpr const char* TICK_SOUND = "reward1";
} // namespace

void UIYardIcon::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_image", m_image);
    Engine::LinkRef(v, "m_fill", m_fill);
    Engine::LinkRef(v, "m_tick", m_tick);
}

void UIYardIcon::SetSprite(const std::string& sprite) {
    if (Engine::UIImage* image = m_image.Get()) image->SetSpriteName(sprite);
}

bool UIYardIcon::IsTicked() const {
    const Engine::UIImage* tick = m_tick.Get();
    return tick && tick->GetObject().IsActiveSelf();
}

// Fill and tick exclude each other: CURRENT shows the fill, YES shows the tick, and NO shows
// neither.
void UIYardIcon::SetupIcon(const std::string& icon, const std::string& fillIcon, Engine::Color colour,
                           YardCompletion status, bool progressing) {
    m_status = status;
    SetSprite(icon);
    if (Engine::UIImage* image = m_image.Get()) image->GetObject().SetLocalScale(Engine::Vec3(1.f));
    Engine::UIImage* fill = m_fill.Get();
    Engine::UIImage* tick = m_tick.Get();
    // The pulse repeats without end, so an icon set up again would keep being faded by the old
    // tween if it weren't cancelled here.
    if (fill) Tweens().Cancel(*fill);
    if (fill) fill->GetObject().SetActive(status == YardCompletion::CURRENT);
    if (tick) tick->GetObject().SetActive(status == YardCompletion::YES);
    if (status == YardCompletion::CURRENT && fill) {
        fill->SetSpriteName(fillIcon);
        // A yard that is progressing holds its fill fully opaque, which is also the value
        // DoComplete starts fading from.
        if (progressing) {
            UpdateFill(1.f);
        } else {
            UpdateFill(0.f);
            Engine::Ref<UIYardIcon> self(this);
            // After half a second the alpha swings between 0 and 0.8, one second each way. The
            // tween belongs to the fill, so the callback checks that the icon itself still exists.
            Tweens()
                .Value(*fill, 0.f, FILL_PULSE_ALPHA, FILL_PULSE_SECONDS,
                       [self](float a) {
                           if (self) self->UpdateFill(a);
                       })
                .Ease(Engine::Ease::InOutSine)
                .Delay(FILL_PULSE_DELAY)
                .PingPong(-1);
        }
    }
    if (status == YardCompletion::YES && tick) {
        tick->GetObject().SetLocalScale(Engine::Vec3(1.f));
        tick->SetColor(colour);
    }
}

void UIYardIcon::UpdateFill(float value) {
    if (Engine::UIImage* fill = m_fill.Get()) fill->SetAlpha(value);
}

// Returns to the awaiting caller after 0.5 seconds, while the tick's bounce takes 0.75, so the
// tick is still settling at that point.
Engine::Routine UIYardIcon::DoComplete(Engine::Color colour) {
    m_status = YardCompletion::YES;
    if (Engine::UIImage* fill = m_fill.Get()) {
        Tweens().Cancel(*fill);
        Engine::Ref<UIYardIcon> self(this);
        Tweens().Value(*fill, 1.f, 0.f, FILL_FADE_SECONDS, [self](float a) {
            if (self) self->UpdateFill(a);
        });
    }
    if (Engine::UIImage* tick = m_tick.Get()) {
        Engine::Object& o = tick->GetObject();
        // Shrunk before it is activated, so the tick never appears at full size ahead of its
        // bounce.
        o.SetLocalScale(Engine::Vec3(0.f));
        o.SetActive(true);
        tick->SetColor(colour);
        Tweens().Scale(o, 1.f, TICK_SECONDS).Ease(Engine::Ease::OutElastic);
    }
    Tarn::Sound::Play(TICK_SOUND);
    co_await Engine::WaitSeconds(COMPLETE_WAIT_SECONDS);
}

void UIYardIcon::SpawnSparks(Engine::Object& under, float scale) {
    Engine::Object* sparks = Engine::Templates::Shared().Instantiate(GetScene(), TICK_EFFECT, &under);
    if (!sparks) return;
    sparks->SetPosition(GetObject().Position());
    sparks->SetLocalScale(Engine::Vec3(scale));
    if (auto* system = sparks->GetComponent<Engine::ParticleSystem>()) system->Play();
    Engine::Ref<Engine::Object> ref(*sparks);
    // The timer is tied to the parent of the sparks, not to the icon, so losing the icon doesn't
    // stop the clean-up. The Ref covers sparks that have been destroyed earlier.
    Tweens().DelayedCall(under, TICK_EFFECT_SECONDS, [ref] {
        if (Engine::Object* done = ref.Get()) done->Destroy();
    });
}

// The sparks hang two levels up, outside the object that bounces; an icon without a grandparent
// bounces without them.
void UIYardIcon::Pulse() {
    Engine::Object* parent = GetObject().Parent();
    if (Engine::Object* under = parent ? parent->Parent() : nullptr) SpawnSparks(*under, 1.f);
    // An active tick bounces alone; otherwise the whole icon does. Cancelling first prevents an
    // earlier bounce from writing the same scale.
    Engine::Object& target = m_tick && m_tick->GetObject().IsActiveSelf() ? m_tick->GetObject() : GetObject();
    Tweens().Cancel(target);
    target.SetLocalScale(Engine::Vec3(PULSE_FROM_SCALE));
    Tweens().Scale(target, 1.f, TICK_SECONDS).Ease(Engine::Ease::OutElastic).Overshoot(TICK_OVERSHOOT);
}

void UIYardIcon::SetPictureVisible(bool visible) {
    if (Engine::UIImage* image = m_image.Get()) image->SetEnabled(visible);
}

} // namespace Game
