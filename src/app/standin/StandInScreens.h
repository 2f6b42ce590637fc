#pragma once
/// Draws the desktop stand-ins' own screens as sheets in the running game: the leaderboard of kept
/// scores, the saved-game picker, and the notices of the review, the share sheet and links without an
/// address.

namespace Engine {
class Scene;
}
namespace Platform {
class DesktopPlatform;
class XdgUrlOpener;
} // namespace Platform

namespace App {

class StandInScreens {
public:
    static void Connect(Platform::DesktopPlatform& platform, Platform::XdgUrlOpener& urls, Engine::Scene& scene);
};

} // namespace App
