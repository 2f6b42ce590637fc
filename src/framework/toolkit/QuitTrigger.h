#pragma once
/// Ends the application when its object starts: the scene "quit" carries one, and loading that scene
/// is how the game quits from inside.

#include "engine/scene/Component.h"

namespace Tarn {

class QuitTrigger final : public Engine::Component {
protected:
    void OnStart() override;
};

} // namespace Tarn
