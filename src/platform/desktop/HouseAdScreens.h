#pragma once
/// Draws the desktop's house adverts (DesktopAds) in the running scene, from the interface templates
/// "Ui/houseAdvert<Game>" (full screen, over everything) and "Ui/houseBanner<Game>" (a strip at the
/// foot). The full-screen advert's close button is the player's close. A screen that the scene has already
/// dropped is simply made again next time.

#include "engine/scene/Ref.h"
#include "engine/scene/Tracked.h"
#include "platform/desktop/DesktopAds.h"

#include <string>

namespace Engine {
class Object;
class Scene;
} // namespace Engine

namespace Platform {

class HouseAdScreens final : public DesktopAds::Presenter, public Engine::Tracked {
public:
    static constexpr const char* FULL_SCREEN_TEMPLATE = "Ui/houseAdvert";
    static constexpr const char* BANNER_TEMPLATE = "Ui/houseBanner";

    HouseAdScreens(Engine::Scene& scene, DesktopAds& ads);
    ~HouseAdScreens() override;

    void ShowFullScreen(const DesktopAds::FullScreenView& view) override;
    void SetCountdown(int secondsLeft) override;
    void HideFullScreen() override;
    void ShowBanner(const std::string& game) override;
    void HideBanner() override;

    Engine::Object* FullScreen() const { return m_fullScreen.Get(); }
    Engine::Object* Banner() const { return m_banner.Get(); }
    /// "vaultBird" -> "Ui/houseAdvertVaultBird".
    static std::string TemplateFor(const char* base, const std::string& game);

private:
    Engine::Scene& m_scene;
    DesktopAds& m_ads;
    Engine::Ref<Engine::Object> m_fullScreen;
    Engine::Ref<Engine::Object> m_banner;
};

} // namespace Platform
