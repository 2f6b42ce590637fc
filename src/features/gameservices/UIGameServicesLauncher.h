#pragma once
/// A leaderboard button's behaviour: the button hides itself on a device without game services, and
/// a tap opens the leaderboard screen.

#include "engine/scene/Component.h"

namespace Tarn {

class UIGameServicesLauncher : public Engine::Component {
public:
    void OnTapGameServices();

protected:
    void OnCreate() override;
};

} // namespace Tarn
