#pragma once
/// Gives the sprite renderer on its object a picture from the baked sprite atlases by name
/// ("Backdrop/cloud" is content/world/Backdrop/cloud.svg), drawn so many world units wide.

#include "engine/scene/Component.h"

#include <string>

namespace Game {

class WorldSprite : public Engine::Component {
public:
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnCreate() override;

private:
    std::string m_sprite;
    /// The drawn width in world units; the height keeps the picture's shape.
    float m_width = 1.f;
};

} // namespace Game
