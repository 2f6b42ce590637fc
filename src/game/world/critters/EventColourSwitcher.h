#pragma once
/// Tints an interface image in the current event's colour when enabled, or in its own summer override.

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class UIImage;
}

namespace Game {

class EventColourSwitcher : public Engine::Component {
public:
    static constexpr Engine::Color DefaultColour{0.345098f, 0.541176f, 0.6980392f, 1.f};

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::UIImage> m_image;
    bool m_useDefaultEventColors = true;
    Engine::Color SpringColourOverride{1.f, 1.f, 1.f, 1.f};
    Engine::Color SummerColourOverride{1.f, 1.f, 1.f, 1.f};
    Engine::Color AutumnColourOverride{1.f, 1.f, 1.f, 1.f};
    Engine::Color HalloweenColourOverride{1.f, 1.f, 1.f, 1.f};
    Engine::Color WinterColourOverride{1.f, 1.f, 1.f, 1.f};
};

} // namespace Game
