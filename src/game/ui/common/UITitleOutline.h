#pragma once
/// Keeps a second text, drawn behind a title as its thick outline, saying what the title says.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class UIText;
}

namespace Game {

class UITitleOutline final : public Engine::Component {
public:
    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Copy();

    Engine::Ref<Engine::UIText> m_titleTarget;
    Engine::Ref<Engine::UIText> m_titleOutline;
};

} // namespace Game
