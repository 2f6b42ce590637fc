#pragma once
/// Draws the desktop stand-ins' own screens as sheets in the running game: the leaderboard of kept
/// scores, the saved-game picker, and the notices of the review and the share sheet.

namespace Engine {
class Scene;
}
namespace Platform {
class DesktopPlatform;
}

namespace App {

class StandInScreens {
public:
    static void Connect(Platform::DesktopPlatform& platform, Engine::Scene& scene);
};

} // namespace App
