/*
 * Turns the calls of DesktopAds into template instances in the scene. The constructor registers
 * this object as the presenter; from then on a show call replaces the instance held for its kind
 * of advert and a hide call destroys it. The full screen and the banner are held apart, so
 * changing one leaves the other alone. A click on the close child is only reported to DesktopAds;
 * the screen stays until a later call drops it.
 */
#include "platform/desktop/HouseAdScreens.h"

#include "engine/canvas/PointerListener.h"
#include "engine/canvas/UIText.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <cctype>

namespace Platform {

namespace {
// An empty reference passes through, so hiding twice, or before anything was shown, does nothing.
void Drop(Engine::Ref<Engine::Object>& object) {
    if (Engine::Object* o = object.Get()) o->Destroy();
    object = nullptr;
}
} // namespace

HouseAdScreens::HouseAdScreens(Engine::Scene& scene, DesktopAds& ads) : m_scene(scene), m_ads(ads) {
    m_ads.SetPresenter(this);
}

HouseAdScreens::~HouseAdScreens() {
    // Unregisters through m_ads, so the DesktopAds must outlive this object.
    m_ads.SetPresenter(nullptr);
}

std::string HouseAdScreens::TemplateFor(const char* base, const std::string& game) {
    std::string name = game;
    // An empty game yields the bare base. The cast is needed because toupper is undefined for
    // negative char values.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return base + name;
}

void HouseAdScreens::ShowFullScreen(const DesktopAds::FullScreenView& view) {
    Drop(m_fullScreen);
    Engine::Object* screen =
        Engine::Templates::Shared().Instantiate(m_scene, TemplateFor(FULL_SCREEN_TEMPLATE, view.game));
    // The old screen is already gone here, so a failed instantiation leaves no full-screen advert
    // and SetCountdown then does nothing.
    if (!screen) return;
    m_fullScreen = screen;
    if (Engine::Object* label = screen->FindPath("Body/Column/Countdown/RewardLabel")) label->SetActive(view.rewarded);
    if (Engine::Object* label = screen->FindPath("Body/Column/Countdown/CloseLabel")) label->SetActive(!view.rewarded);
    if (Engine::Object* close = screen->FindPath("Close"))
        if (auto* listener = close->GetComponent<Engine::PointerListener>())
            listener->Click().Subscribe(*this, [this](Engine::PointerEventData&) { m_ads.CloseByPlayer(); });
}

void HouseAdScreens::SetCountdown(int secondsLeft) {
    Engine::Object* screen = m_fullScreen.Get();
    Engine::Object* number = screen ? screen->FindPath("Body/Column/Countdown/Badge/Number") : nullptr;
    if (auto* text = number ? number->GetComponent<Engine::UIText>() : nullptr)
        text->SetText(std::to_string(secondsLeft));
}

void HouseAdScreens::HideFullScreen() {
    Drop(m_fullScreen);
}

void HouseAdScreens::ShowBanner(const std::string& game) {
    Drop(m_banner);
    if (Engine::Object* banner = Engine::Templates::Shared().Instantiate(m_scene, TemplateFor(BANNER_TEMPLATE, game)))
        m_banner = banner;
}

void HouseAdScreens::HideBanner() {
    Drop(m_banner);
}

} // namespace Platform
