#pragma once
/// One yard on the street sign: its picture, a fill that pulses softly while it is the yard being
/// played, and a tick once it is done.

#include "engine/base/Color.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class Object;
class UIImage;
} // namespace Engine

namespace Game {

class UIYardIcon : public Engine::Component {
public:
    enum class YardCompletion { YES = 0, CURRENT = 1, NO = 2 };
    static constexpr float SCALED_UP = 1.25f;
    static constexpr float FILL_PULSE_ALPHA = 0.8f;
    static constexpr float FILL_PULSE_SECONDS = 1.f;
    static constexpr float FILL_PULSE_DELAY = 0.5f;
    static constexpr float TICK_SECONDS = 0.75f;
    static constexpr float TICK_OVERSHOOT = 5.f;
    static constexpr const char* TICK_EFFECT = "tickDing";
    /// How long a spark burst is left before it goes: longer than its sparks live.
    static constexpr float TICK_EFFECT_SECONDS = 1.f;

    void SetupIcon(const std::string& icon, const std::string& fillIcon, Engine::Color colour, YardCompletion status,
                   bool progressing);
    void UpdateFill(float value);
    /// The tick arrives with a chime.
    Engine::Routine DoComplete(Engine::Color colour);
    /// A burst of sparks and the tick's bounce.
    void Pulse();
    /// A burst of sparks where the icon stands, placed under `under` (so that it stays put while the icon
    /// bounces) at that scale; it goes by itself once it has played.
    void SpawnSparks(Engine::Object& under, float scale);
    void SetSprite(const std::string& sprite);
    /// The picture alone, leaving what stands on the icon (the won chest) in view.
    void SetPictureVisible(bool visible);
    YardCompletion Status() const { return m_status; }
    bool IsTicked() const;

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::UIImage> m_image;
    Engine::Ref<Engine::UIImage> m_fill;
    Engine::Ref<Engine::UIImage> m_tick;
    YardCompletion m_status = YardCompletion::NO;
};

} // namespace Game
