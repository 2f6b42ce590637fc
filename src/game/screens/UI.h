#pragma once
/// The game's interface root. Beyond the framework's root (canvases, dialog queue, back key, waiting
/// blocker) it holds the game's panels: the home screen with its street sign, the in-game panel, the
/// coin counter, the onboarding overlay and the white flash; it makes the screens that live only while
/// needed (options, the first-lawn tutorial, the critter pointer), switches between screens with timed
/// hand-overs and keeps the transition timer that the game states read. The game states decide which
/// screen comes next; the root only carries it out.

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "framework/ui/DialogResult.h"
#include "framework/ui/TarnUI.h"
#include "game/flow/ProgressInfo.h"
#include "game/profile/UIProfile.h"
#include "game/screens/UICashTally.h"
#include "game/screens/UIChestOpen.h"
#include "game/screens/UICrossPromo.h"
#include "game/screens/UIFoundCritter.h"
#include "game/screens/UIHiddenObjectTally.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIHouseBubble.h"
#include "game/screens/UIInGame.h"
#include "game/screens/UILetter.h"
#include "game/screens/UILevelAdmire.h"
#include "game/screens/UIOnboarding.h"
#include "game/screens/UIRewardedAd.h"
#include "game/screens/UIRewardedInterstitialAd.h"
#include "game/screens/UIShop.h"
#include "game/screens/UIStreetProg.h"
#include "game/screens/UITutorial.h"
// The van.
#include "game/van/UIConsumablesVan.h"
#include "game/van/UIVanIntro.h"

#include <optional>
#include <string>

namespace Engine {
class UIImage;
class UIText;
} // namespace Engine

namespace Game {

class CatalogItemDefinition;
class StreetDefinition;
class TutorialYard;
class UIEquip;

class UI : public Tarn::TarnUI {
public:
    static constexpr const char* TUTORIAL_RESOURCE = "Ui/tutorial";
    static constexpr const char* OPTIONS_RESOURCE = "Ui/options";
    static constexpr const char* CRITTER_TUTORIAL_RESOURCE = "Ui/critterTutorial";
    static constexpr float FLASH_ON_ENTRY_SECONDS = 0.6f;
    static constexpr float TALLY_VIEWING_SECONDS = 0.5f;

    /// The game's root, or null before the interface is up (or when the root is the framework's own).
    static UI* Get();

    void Init() override;
    void ToggleHideUi() override;
    void UpdateUI() override;

    UIHome* Home() const { return m_home.Get(); }
    UIInGame* InGame() const { return m_inGame.Get(); }
    UIStreetProg* StreetProg() const { return m_streetProg.Get(); }
    UIOnboarding* Onboarding() const { return m_onboarding.Get(); }
    UICashTally* CashTally() const { return m_cashTally.Get(); }
    UITutorial* Tutorial() const { return m_tutorial.Get(); }
    UIHouseBubble* HouseBubble() const { return m_houseBubble.Get(); }
    static constexpr float BUBBLE_HIDE_DELAY = 2.f;
    static constexpr float BUBBLE_HIDE_SECONDS = 0.5f;
    /// Sends the house bubble away two seconds on. The game's own bubble leaves through its panel's hide.
    void HideBubble();
    static constexpr const char* COIN_SPRITE = "sprites/coin";
    /// The icon of a currency: the coin for the soft currency, none for any other code.
    static std::string GetSpriteForCurrency(const std::string& currencyCode);
    UIFoundCritter* FoundCritter() const { return m_foundCritter.Get(); }
    void SetFoundCritter(UIFoundCritter* found) { m_foundCritter = found; }
    UILevelAdmire* LevelAdmire() const { return m_levelAdmire.Get(); }
    UILetter* RankLetter() const { return m_letter.Get(); }
    Engine::Object* Options() const { return m_options.Get(); }
    bool LevelCompleteSequenceDone() const { return m_levelCompleteSequenceDone; }

    // ---- Shop and advert offers ----
    UIShop* Shop() const { return m_shop.Get(); }
    UIRewardedAd* RewardedAd() const { return m_rewardedAd.Get(); }
    UIRewardedInterstitialAd* RewardedInterstitialAd() const { return m_rewardedInterstitial.Get(); }
    void ShowShop();
    /// After a chest bought in the shop has been opened: the shop again, without a screen-change event.
    void ReturnToShop();
    void HideShop();
    void HomeToShop();
    void ShopToHome();
    void ShopToEquip();
    void EquipToShop();
    // ---- Profile: the book and the membership card ----
    static constexpr const char* PROFILE_RESOURCE = "Ui/profile";
    static constexpr const char* MEMBERSHIP_CARD_RESOURCE = "Ui/membershipCard";
    UIProfile* Profile() const { return m_profile.Get(); }
    /// The card template that the profile book and the rank tally make their cards from.
    const std::string& MembershipCardTemplate() const { return m_membershipCardTemplate; }
    void ShowProfile();
    void HomeToProfile();
    void ProfileToHome();
    // ---- End of profile ----

    // ---- Equip screen ----
    UIEquip* EquipPanel() const;
    /// The icon sprite of each mower-part set, in set order.
    const std::vector<std::string>& SetIcons() const { return m_setIcons; }
    /// The icon named "icon_" + the set, or empty (logged).
    std::string GetSetIcon(const std::string& setName) const;
    bool IsEquipScreenUp() const;
    void ShowEquip();
    void HomeToEquip();
    void EquipToHome();
    static constexpr const char* SET_ICON_PREFIX = "icon_";
    // ---- End of equip screen ----

    // ---- Screens ----
    void ShowHome();
    void HideHome();
    void ShowOptions();
    void ShowCash();
    void HideCash();
    void TallyCash(std::function<void()> onComplete = {});
    void ShowInGame();
    void HideInGame();
    void ShowPauseButton();
    void HidePauseButton();
    void SetupStreetProg();
    void ShowNewStreetProg();
    /// With a shift, the label of the yard just left travels with it; without, only the current one shows.
    void InitNewYard(std::optional<Engine::Vec3> worldShift = {});
    void UpdateAddress(bool hardCut);
    void ShowWhiteScreen();
    void DoScreenFlash(float fadeTime, float delay);

    // ---- Hand-overs between screens ----
    void HomeToOptions();
    void OptionsToHome();
    bool IsTransitioning() const;
    void AddTransitionTime(float time);

    // ---- The first lawn ----
    void InitTutorial();
    void FinishTutorial();
    Engine::Routine ShowTutorialIntro();
    void FadeOutIntro();
    Engine::Routine ShowTutorialChoice();
    void ShowTutorialLetsGo();
    Engine::Routine ShowTutorialStep(const TutorialYard& yard, int step);
    void OnTutorialTrigger();
    void ShowCritterTutorial(Engine::Object& critter);
    void HideCritterTutorial();

    // ---- Post-lawn sequences ----
    Engine::Routine SequenceShowAndTallyCash(bool hideOnComplete, bool ignoreTimeScale);
    /// After every lawn: the daily reward when due and the street sign; at a street's end the rank tally,
    /// and on a new rank its letter, card and gift (and the credits at the last named rank).
    Engine::Routine SequenceLevelComplete(const StreetDefinition* street, const StreetDefinition* nextStreet,
                                          int yardCompleted, bool isLevelUpStreet);
    Engine::Routine DoNewStreetSequence();
    /// The face over a finished house; `housePos` is a world point on the lawn, `rating` 0 to 1.
    Engine::Routine SequenceGoodJob(Engine::Vec2 housePos, float rating);
    /// The name of a finished picture lawn, then the lawn to admire until a press.
    Engine::Routine SequenceLawnPictureLabel(const StreetDefinition& street);
    Engine::Routine SequenceYardAdmire();
    Engine::Routine SequenceProgressTally(ProgressInfo oldProgress, ProgressInfo newProgress);
    Engine::Routine ShowMembershipCard();
    /// A letter without words is not shown.
    Engine::Routine ShowLetter(Letter letter);
    /// Opens a zero-time chest on the chest panel and shows the part it held (already awarded).
    Engine::Routine SequenceAwardProgressChest(const CatalogItemDefinition* chest, const CatalogItemDefinition* prize);
    /// Ends once the pointer is down (anywhere, or only off the interface when `ignoreUI` is false).
    static Engine::Routine WaitForClick(bool ignoreUI);
    /// The advert offers after a lawn; `onAccept` hears the player's answer.
    void ShowRewardedAdOffer(std::function<void(Tarn::DialogResult)> onAccept, int rewardAmount);
    void ShowRewardedInterstitialAdOffer(std::function<void(Tarn::DialogResult)> onAccept, int rewardAmount);
    /// Also lets the game go on: an advert over this prompt paused it.
    void HideRewardedAdOffer();
    void HideRewardedInterstitialAdOffer();
    /// How the advert went; the prompt goes 1.5 s (real time) later.
    void ShowRewardedAdSucessState();
    void ShowRewardedAdFailState();
    void ShowRewardedInterstitialSucessState();
    void ShowRewardedInterstitialFailState();

    // ---- Options and cross-promotion ----
    static constexpr const char* CROSS_PROMO_RESOURCE = "Ui/crossPromo";
    /// The question about one of our other games, made on first use; null until then.
    UICrossPromo* CrossPromo() const { return m_crossPromo.Get(); }
    void ShowCrossPromo(CrossPromoBillboard::GAME_TYPE gameType);
    void HideCrossPromo();
    bool IsShowingCrossPromo() const;
    // ---- The van: its counter and its keeper's introduction ----
    static constexpr const char* CONSUMABLES_VAN_RESOURCE = "Ui/consumablesVan";
    static constexpr const char* VAN_INTRO_RESOURCE = "Ui/vanIntro";
    UIConsumablesVan* ConsumablesVan() const { return m_consumablesVan.Get(); }
    UIVanIntro* ConsumablesVanIntro() const { return m_consumablesVanIntro.Get(); }
    void LoadVanIntro();
    void DestroyVanIntro();

    // ---- The hidden-object event's token counter, and the chest-opening panel ----
    UIHiddenObjectTally* HiddenObjectTally() const { return m_hiddenObjectTally.Get(); }
    UIChestOpen* ChestOpen() const { return m_chestOpen.Get(); }
    /// The token counter, once the event has started.
    void ShowHiddenObjects();
    void HideHiddenObjects();
    /// While the event runs: the counter shows and counts to its tokens plus `fakeDelta`, taking no taps meanwhile;
    /// otherwise one frame passes.
    Engine::Routine SequenceShowAndTallyHiddenObjects(bool hideOnComplete, bool ignoreTimeScale, int fakeDelta = 0,
                                                      float viewingTime = TALLY_VIEWING_SECONDS);
    // ---- End of the token counter ----

    void Fields(Engine::FieldVisitor& v) override;

private:
    // ---- The hidden-object event's token counter ----
    void InitHiddenObjectTally();
    Engine::Ref<UIHiddenObjectTally> m_hiddenObjectTally;
    Engine::Ref<UIChestOpen> m_chestOpen;
    // ---- End of the token counter ----
    // ---- The van ----
    void InitConsumablesVan();
    Engine::Ref<UIConsumablesVan> m_consumablesVan;
    Engine::Ref<UIVanIntro> m_consumablesVanIntro;
    std::string m_consumablesVanIntroTemplate = VAN_INTRO_RESOURCE;

    Engine::Ref<UIHome> m_home;
    Engine::Ref<UIInGame> m_inGame;
    Engine::Ref<UIStreetProg> m_streetProg;
    Engine::Ref<UIOnboarding> m_onboarding;
    Engine::Ref<UICashTally> m_cashTally;
    Engine::Ref<UIHouseBubble> m_houseBubble;
    Engine::Ref<UIFoundCritter> m_foundCritter;
    Engine::Ref<UILevelAdmire> m_levelAdmire;
    Engine::Ref<UILetter> m_letter;
    Engine::Ref<Engine::UIImage> m_screenFlash;
    /// [1] the current yard's address, [0] the yard just left.
    std::vector<Engine::Ref<Engine::UIText>> m_addresses;
    Engine::Ref<UITutorial> m_tutorial;
    Engine::Ref<Engine::Object> m_options;
    Engine::Ref<Engine::Object> m_critterTutorial;
    // Options and cross-promotion
    Engine::Ref<UICrossPromo> m_crossPromo;
    Engine::Ref<Engine::Object> m_flashTweenOwner;
    bool m_flashRunning = false;
    float m_transitionTimer = 0.f;
    bool m_levelCompleteSequenceDone = false;

    // ---- Post-lawn sequences ----
    Engine::Routine SequenceRankUp(ProgressInfo oldProgress, ProgressInfo newProgress);
    /// The progress hat when there is one, else a part in a lightning chest, else coins.
    Engine::Routine SequenceRankGift(const CatalogItemDefinition* hat);
    Engine::Routine SequenceCredits();
    void QueueItemCard(const CatalogItemDefinition& item, std::function<void(Tarn::DialogResult)> onResult,
                       bool darkness);
    void HideOfferLater(bool interstitial);
    Engine::Ref<Engine::Object> m_pictureLabel;
    Engine::Ref<Engine::UIText> m_pictureLabelTitle;
    Engine::Ref<Engine::UIText> m_pictureLabelDescription;
    Engine::Ref<Engine::Object> m_membershipCardHolder;
    // ---- Shop and advert offers ----
    void InitShopAndOffers();
    Engine::Ref<UIShop> m_shop;
    Engine::Ref<UIRewardedAd> m_rewardedAd;
    Engine::Ref<UIRewardedInterstitialAd> m_rewardedInterstitial;
    // ---- Profile ----
    void InitProfile();
    Engine::Ref<UIProfile> m_profile;
    std::string m_membershipCardTemplate = MEMBERSHIP_CARD_RESOURCE;
    // ---- End of profile ----

    // ---- Equip screen ----
    Engine::Ref<UIEquip> m_equip;
    std::vector<std::string> m_setIcons;
    // ---- End of equip screen ----
};

} // namespace Game
