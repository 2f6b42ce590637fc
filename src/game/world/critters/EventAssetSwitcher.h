#pragma once
/// Gives a scene object its seasonal look when enabled: the current event's objects shown and every other
/// season's hidden (the default ones when the event has none), the event's sprite on its sprite renderer,
/// and the event's colour on its interface image.

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Object;
class UIImage;
} // namespace Engine

namespace Game {

class EventAssetSwitcher : public Engine::Component {
public:
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    std::vector<Engine::Ref<Engine::Object>> m_defaultAssets;
    std::vector<Engine::Ref<Engine::Object>> m_springAssets;
    std::vector<Engine::Ref<Engine::Object>> m_summerAssets;
    std::vector<Engine::Ref<Engine::Object>> m_autumnAssets;
    std::vector<Engine::Ref<Engine::Object>> m_halloweenAssets;
    std::vector<Engine::Ref<Engine::Object>> m_winterAssets;
    std::string m_summerSprite;
    Engine::Ref<Engine::UIImage> m_image;
    Engine::Color m_defaultColour{1.f, 1.f, 1.f, 1.f};
};

} // namespace Game
