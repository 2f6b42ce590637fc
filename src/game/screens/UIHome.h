#pragma once
/// The home screen between lawns, while the mower waits for the player's upward swipe: the logo and
/// title, the streets-mowed counter, the street sign, the lower panel with the four menu buttons and
/// the swipe hint. Its entry brings all of it in, then runs the onboarding points that are due, one
/// after another, or, when none is, invites the swipe and marks the screen settled. Its row of chest slots
/// shows the chests held, lets newly won ones arrive one by one, keeps the open-now box with its timer under
/// the chest that unlocks, and passes taps on a slot to the home state, which opens the chest's dialog.

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "game/ui/common/UIPanel.h"

#include <string>
#include <vector>

namespace Engine {
class ParticleSystem;
class RectTransform;
class UIText;
} // namespace Engine

namespace Tarn {
class UITimerText;
}

namespace Game {

class GameStateHome;
class UIButtonMowing;
class UIChestButton;
class UIControlHint;

class UIHome : public UIPanel {
public:
    static constexpr float SHOW_SECONDS = 0.3f;
    static constexpr float LOGO_SCALE_SECONDS = 0.3f;
    static constexpr const char* STREETS_MOWED_PLURAL = "GAME/STREETS_MOWED_PLURAL";
    static constexpr const char* ONE_STREET_MOWED = "GAME/ONE_STREET_MOWED";
    static constexpr const char* FIRST_CRITTER_POINT = "firstCritter";

    void Init() override;
    float HidePanel(bool animate = true) override;

    Engine::Routine ShowHome(bool isNewStreet);
    Engine::Routine DoNewStreetSequence();
    /// The screen's first look: the counter empty, the groups that show with the screen shrunk away, the logo
    /// growing in. Nothing in the game runs it yet.
    Engine::Routine OnFirstEntry();
    void ShowAllPanels();
    void ShowLowerPanel();
    void HideLowerPanel();
    void SetStreetsMowed(int streetsMowed, bool increasing);
    /// The text the counter shows for a number of streets (empty for none).
    static std::string StreetsMowedText(int streetsMowed);
    float GetTitlePos() const;
    void ShowControlHint();
    bool IsSettled() const { return m_isSettled; }
    /// The first lawn of a new day brings its rewards before any note: until it is mowed the home starts no due
    /// guided point, so nothing may wait for one either.
    static bool HoldsNotesForTheDay();

    void OnTapOptions();
    void OnTapShop();
    void OnTapProfile();
    void OnTapEquip();
    /// The feedback web form, at the address the game settings give.
    void OnTapFeedback();

    // ---- Chest slots ----
    static constexpr const char* NOTIFICATION_PROMPT_POINT = "notificationPrompt";
    static constexpr const char* REMINDERS_TITLE = "GAME/REMINDERS";
    static constexpr const char* REMINDERS_MSG = "GAME/REMINDERS_MSG";
    static constexpr const char* CHEST_READY = "GAME/CHEST_READY";
    static constexpr const char* LIGHTNING_POINT = "firstChestLightning";
    static constexpr const char* SECOND_CHEST_POINT = "firstChest2";
    static constexpr int SECOND_CHEST_COINS = 200;
    static constexpr float SECOND_CHEST_COINS_DELAY = 0.5f;
    /// Registers the once-a-second refresh and rebuilds the slots.
    void InitScreen();
    void InitChestButtons();
    void InitButtonAttracts();
    void UpdateChests();
    void OnTapChest(int index);
    void OnChestButtonDown(int index);
    void OnChestButtonUp(int index);
    void StopBouncingChests();
    void ChestStartOpen(int chestIndex);
    void HideChestTimer();
    Engine::Routine SequenceChestOpen(int chestIndex);
    /// After an unlock has started: the slots again, and the reminders question the first time.
    void ChestStartUnlock(int chestIndex);
    void ChestConsume(int chestIndex);
    /// Chests not yet seen arrive one after another, each with the burst of its rarity.
    Engine::Routine ShowNewChests();
    UIChestButton* ChestButton(int index) const;
    int ChestButtonCount() const { return static_cast<int>(m_chestButtons.size()); }
    bool IsOpenNowShown() const;
    /// The two chest notes point at the chest they are about, which only this screen knows: false when it has none.
    /// The second-chest note pays its coins half a second in.
    bool RunChestPoint(const std::string& point);
    static bool IsChestPoint(const std::string& point) {
        return point == LIGHTNING_POINT || point == SECOND_CHEST_POINT;
    }
    /// The open-now variant the unlocking chest shows: the advert one, or the coin one.
    UIButtonMowing* VisibleOpenNow() const;
    const std::string& ChestTimerText() const;
    // ---- End of chest slots ----

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnDestroy() override;

private:
    // ---- Chest slots ----
    void OnSecond();
    /// Starts a guided step pointing at the tap target of a chest slot; false when the slot has none.
    bool PointAtChest(const std::string& point, int slot);
    Engine::Routine GiveSecondChestCoins();
    std::vector<Engine::Ref<UIChestButton>> m_chestButtons;
    Engine::Ref<Engine::Object> m_chestRow;
    Engine::Ref<Engine::RectTransform> m_openNow;
    Engine::Ref<UIButtonMowing> m_openNowCurrency;
    Engine::Ref<UIButtonMowing> m_openNowAdvert;
    Engine::Ref<Tarn::UITimerText> m_chestTimer;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_chestAppearEffects;
    bool m_onSecondRegistered = false;
    // ---- End of chest slots ----

    /// Runs the due points one by one; false when there was none.
    Engine::Routine RunOnboardingPoints(bool* startedAny);
    /// With nothing to guide: a zero-time chest bounces, else the swipe hint, or every waiting chest bounces.
    void InviteToAct();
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
    /// Bursts along the counter's text as it goes up by one.
    Engine::Ref<Engine::ParticleSystem> m_streetsMowedEffect;
    bool m_isSettled = false;
};

} // namespace Game
