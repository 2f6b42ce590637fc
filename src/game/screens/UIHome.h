#pragma once
/// The home screen between lawns, while the mower waits for the player's upward swipe: the logo and
/// title, the streets-mowed counter, the street sign, the lower panel with the four menu buttons and
/// the swipe hint. Its entry brings all of it in, then runs the onboarding points that are due, one
/// after another, or, when none is, invites the swipe and marks the screen settled.

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "game/ui/common/UIPanel.h"

#include <string>
#include <vector>

namespace Engine {
class RectTransform;
class UIText;
} // namespace Engine

namespace Game {

class GameStateHome;
class HomeChests;
class UIButtonMowing;
class UIControlHint;

class UIHome : public UIPanel {
public:
    static constexpr float SHOW_SECONDS = 0.3f;
    static constexpr float LOGO_SCALE_SECONDS = 0.3f;
    static constexpr const char* STREETS_MOWED_PLURAL = "GAME/STREETS_MOWED_PLURAL";
    static constexpr const char* ONE_STREET_MOWED = "GAME/ONE_STREET_MOWED";
    static constexpr const char* FIRST_CRITTER_POINT = "firstCritter";
    /// The second chest's note gives this many coins, this long after its pointer shows, to open that chest now.
    static constexpr int SECOND_CHEST_GIFT = 200;
    static constexpr float SECOND_CHEST_GIFT_DELAY = 0.5f;

    void Init() override;
    float HidePanel(bool animate = true) override;

    Engine::Routine ShowHome(bool isNewStreet);
    Engine::Routine DoNewStreetSequence();
    void ShowAllPanels();
    void ShowLowerPanel();
    void HideLowerPanel();
    void SetStreetsMowed(int streetsMowed, bool increasing);
    /// The text the counter shows for a number of streets (empty for none).
    static std::string StreetsMowedText(int streetsMowed);
    float GetTitlePos() const;
    void ShowControlHint();
    bool IsSettled() const { return m_isSettled; }
    HomeChests* Chests() const;

    void OnTapOptions();
    void OnTapShop();
    void OnTapProfile();
    void OnTapEquip();

    void Fields(Engine::FieldVisitor& v) override;

private:
    /// Runs the due points one by one; false when there was none.
    Engine::Routine RunOnboardingPoints(bool* startedAny);
    /// "firstChest2" and "firstChestLightning", which point at the chest slot they are about.
    Engine::Routine RunChestPoint(std::string id, bool* started);
    /// The button that a tap on that home chest slot reaches, or none.
    Engine::Object* ChestSlotButton(int slot) const;
    void ScaleIn(Engine::Object& object);

    Engine::Ref<UIButtonMowing> m_optionsButton;
    Engine::Ref<UIButtonMowing> m_equipButton;
    Engine::Ref<UIButtonMowing> m_profileButton;
    Engine::Ref<UIButtonMowing> m_shopButton;
    Engine::Ref<Engine::Object> m_logo;
    std::vector<Engine::Ref<Engine::Object>> m_objectsToShow;
    Engine::Ref<Engine::Object> m_menuButtons;
    Engine::Ref<Engine::RectTransform> m_titleRect;
    Engine::Ref<Engine::Object> m_title;
    Engine::Ref<Engine::Object> m_dailyReward;
    Engine::Ref<UIControlHint> m_controlHint;
    Engine::Ref<Engine::UIText> m_streetsMowed;
    Engine::Ref<HomeChests> m_chests;
    bool m_isSettled = false;
};

} // namespace Game
