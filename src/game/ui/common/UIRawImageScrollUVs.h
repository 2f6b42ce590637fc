#pragma once
/// Scrolls a raw image's texture for ever, in real time (so it drifts on while the game is paused).

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class RawImage;
}

namespace Game {

class UIRawImageScrollUVs final : public Engine::Component {
public:
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    Engine::Ref<Engine::RawImage> m_rawImage;
    /// Texture widths and heights a second.
    Engine::Vec2 m_speed{0.f};
};

} // namespace Game
