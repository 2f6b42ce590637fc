/*
 * Runs the street sign in two ways: Setup fills and shows it for the home screen, while
 * ShowStreetProg plays it as a routine after a lawn. The routine fills the panel, completes the
 * yard's icon, may wait for an onboarding point, and then either hides the sign or passes to
 * DoStreetComplete for the chimes and the reward. SetupPanel serves both ways and also undoes what
 * an earlier reward changed. Init has to run before the first shine, because it records where the
 * shine starts.
 */
#include "game/screens/UIStreetProg.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/core/Logging.h"
#include "framework/core/StatsFeature.h"
#include "framework/ui/Sound.h"
#include "framework/ui/StringTable.h"
#include "framework/ui/UIDialogManager.h"
#include "game/dialogs/DialogExtensions.h"
#include "game/economy/ChestsInfo.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/economy/OfferManager.h"
#include "game/flow/Game.h"
#include "game/flow/OnboardingManager.h"
#include "game/screens/ChestDefines.h"
#include "game/screens/UI.h"
#include "game/screens/UIChest.h"
#include "game/screens/UIYardIcon.h"
#include "game/ui/common/UIPanel.h"
#include "game/world/StreetDefinition.h"

namespace Game {

namespace {
constexpr const char* CHIMES[] = {"dingC", "dingD", "dingE", "dingF"};
constexpr const char* LAST_CHIME = "dingG";
constexpr const char* REWARD_SOUND = "reward0";
constexpr float REWARD_ECHO_VOLUME = 1.2f;
constexpr float REWARD_ECHO_PITCH = 2.f;
constexpr float REWARD_SPARKS_SCALE = 1.25f;
constexpr float SHOW_PAUSE = 0.5f;
constexpr float TICK_PAUSE = 0.3f;
constexpr float CHIME_GAP = 0.2f;
constexpr float END_PAUSE = 0.6f;
constexpr float REWARD_PAUSE = 1.f;
constexpr float HIDE_PAUSE = 0.15f;
constexpr const char* CHESTS_FULL_TITLE = "GAME/CHESTS_FULL";
constexpr const char* CHESTS_FULL_BODY = "GAME/CHESTS_FULL_SORRY";
} // namespace

void UIStreetProg::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_backing", m_backing);
    Engine::LinkRef(v, "m_backingImage", m_backingImage);
    Engine::LinkRef(v, "m_streetName", m_streetName);
    Engine::LinkRefs(v, "m_yardIcons", m_yardIcons);
    Engine::LinkRef(v, "m_rewardIcon", m_rewardIcon);
    Engine::LinkRef(v, "m_chest", m_chest);
    v.Field("m_mysteryChestIcon", m_mysteryChestIcon);
    v.Field("m_levelUpIcon", m_levelUpIcon);
    v.Field("m_levelUpIconColored", m_levelUpIconColored);
    Engine::LinkRef(v, "m_shine", m_shine);
    Engine::LinkRef(v, "m_shineImage", m_shineImage);
}

// The last yard is tested first, so each street ends on the same note. Three yards play dingC,
// dingD, dingG; five play all four and then dingG; with seven, the icons at indexes 4 and 5 stay
// silent.
std::string UIStreetProg::ChimeFor(int index, int last) {
    if (index == last) return LAST_CHIME;
    if (index >= 0 && index < static_cast<int>(std::size(CHIMES))) return CHIMES[index];
    return {};
}

void UIStreetProg::Init() {
    // Read while the shine is still at its resting place; DoShine moves it and needs this value to
    // start over.
    if (Engine::Object* shine = m_shine.Get()) m_initialShinePos = shine->LocalPosition().x;
    if (Engine::UIImage* image = m_shineImage.Get()) image->SetEnabled(false);
    if (UIPanel* backing = m_backing.Get()) backing->Init();
}

// Returns the seconds the animation takes, which ShowStreetProg waits out. The argument is ignored
// and the panel is asked to animate each time. The object is activated first so that the backing
// can be seen moving.
float UIStreetProg::ShowPanel(bool) {
    GetObject().SetActive(true);
    UIPanel* backing = m_backing.Get();
    return backing ? backing->ShowPanel(true) : 0.f;
}

float UIStreetProg::HidePanel() {
    UIPanel* backing = m_backing.Get();
    const float d = backing ? backing->HidePanel(true) : 0.f;
    // The delayed call may fire after the sign is gone, so it holds a Ref and tests it instead of
    // keeping a bare pointer.
    Engine::Ref<Engine::Object> self(&GetObject());
    // Switching the object off at once would cut the hide animation short, so it waits for the
    // time the backing gave, or 0 without a backing.
    Tweens().DelayedCall(*this, d, [self] {
        if (self) self->SetActive(false);
    });
    return d;
}

void UIStreetProg::SetPlatePosition(float y) {
    UIPanel* backing = m_backing.Get();
    if (Engine::RectTransform* rect = backing ? Engine::RectTransform::Of(backing->GetObject()) : nullptr)
        rect->SetAnchoredPosition({0.f, y});
}

void UIStreetProg::Setup(const StreetDefinition& currentStreet, int yardCompleted, float titlePos) {
    // TITLE_POS is an offset here: a titlePos of 100 puts the plate at -85.
    SetPlatePosition(titlePos + TITLE_POS);
    Game* game = Game::Instance();
    // Without a game or player data the street counts as an ordinary one and shows the mystery
    // chest.
    const bool levelUp = game && game->HasPlayerData() && game->GetPlayerData().IsLevelUpStreet(false);
    SetupPanel(currentStreet, yardCompleted, false, levelUp);
    ShowPanel();
}

void UIStreetProg::SetupPanel(const StreetDefinition& currentStreet, int yardCompleted, bool progressing,
                              bool isLevelUpStreet) {
    // AwardStreetChest hides this picture and puts the chest widget in its place, and a level-up
    // swaps the sprite. Sprite, scale and visibility are therefore all reset here, and the chest
    // is hidden again below.
    if (UIYardIcon* reward = m_rewardIcon.Get()) {
        reward->SetSprite(isLevelUpStreet ? m_levelUpIcon : m_mysteryChestIcon);
        reward->GetObject().SetLocalScale(Engine::Vec3(1.f));
        reward->GetObject().SetActive(true);
        reward->SetPictureVisible(true);
    }
    if (UIChest* chest = m_chest.Get()) chest->GetObject().SetActive(false);
    // Kept as a member because ShowStreetProg passes it to the icon's completion later.
    m_signColor = currentStreet.SignColor();
    if (Engine::UIImage* plate = m_backingImage.Get()) plate->SetColor(m_signColor);
    if (Engine::UIText* name = m_streetName.Get()) name->SetText(currentStreet.Name());
    const auto& yards = currentStreet.YardDefinitions();
    for (size_t i = 0; i < m_yardIcons.size(); ++i) {
        UIYardIcon* icon = m_yardIcons[i].Get();
        if (!icon) continue;
        // Spare icons are switched off, which also makes DoStreetComplete pass over them. Yards
        // beyond the number of icons are not shown.
        if (i >= yards.size()) {
            icon->GetObject().SetActive(false);
            continue;
        }
        icon->GetObject().SetActive(true);
        const YardDefinition& yard = yards[i];
        // Both sprites are needed. A yard lacking either is logged and passed over, and the rest
        // of the row is still filled.
        if (yard.Sprite().empty() || yard.FillSprite().empty()) {
            Tarn::Logging::LogError("No progress icons found for Yard Definition: " + yard.Id());
            continue;
        }
        const int index = static_cast<int>(i);
        // With yardCompleted at 2, icons 0 and 1 are YES, icon 2 is CURRENT and those from 3 on
        // are NO. The yard just finished thus starts as CURRENT, and DoComplete plays its change.
        const auto status = index == yardCompleted  ? UIYardIcon::YardCompletion::CURRENT
                            : index < yardCompleted ? UIYardIcon::YardCompletion::YES
                                                    : UIYardIcon::YardCompletion::NO;
        icon->SetupIcon(yard.Sprite(), yard.FillSprite(), m_signColor, status, progressing);
    }
}

Engine::Routine UIStreetProg::ShowStreetProg(const StreetDefinition& currentStreet, int yardCompleted,
                                             const StreetDefinition* nextStreet, bool isLevelUpStreet) {
    SetPlatePosition(MAIN_POS);
    const int numYards = currentStreet.GetNumYards();
    SetupPanel(currentStreet, yardCompleted, true, isLevelUpStreet);
    co_await Engine::WaitSeconds(ShowPanel());
    co_await Engine::WaitSeconds(SHOW_PAUSE);
    // The range is checked before the cast, as a negative index would turn into a huge size_t.
    if (yardCompleted >= 0 && yardCompleted < static_cast<int>(m_yardIcons.size()))
        if (UIYardIcon* icon = m_yardIcons[static_cast<size_t>(yardCompleted)].Get())
            co_await icon->DoComplete(m_signColor);
    co_await Engine::WaitSeconds(TICK_PAUSE);

    OnboardingManager* onboarding = Game::Onboarding();
    // The wait begins only if a point was really run; otherwise the loop could poll each frame for
    // a trigger that nothing had started.
    if (onboarding && onboarding->ShouldTrigger(FIRST_HOUSE_POINT) && onboarding->RunNextAutotriggeredOnboardingPoint())
        while (!onboarding->HasTriggered(FIRST_HOUSE_POINT))
            co_await Engine::NextFrame{};

    // Only tested for null: it marks the end of the street, and nothing is read from the next
    // street here.
    if (nextStreet) {
        co_await DoStreetComplete(numYards, isLevelUpStreet);
        co_return;
    }
    if (UI* ui = UI::Get()) ui->HideCash();
    co_await Engine::WaitSeconds(HIDE_PAUSE);
    // Waiting for the hide keeps the caller from going on while the sign is still moving.
    co_await Engine::WaitSeconds(HidePanel());
}

Engine::Routine UIStreetProg::DoStreetComplete(int numYards, bool isLevelUpStreet) {
    const int last = numYards - 1;
    for (size_t i = 0; i < m_yardIcons.size(); ++i) {
        UIYardIcon* icon = m_yardIcons[i].Get();
        // A switched-off icon costs neither a chime nor a gap, so a street with three active icons
        // takes about 0.6 seconds.
        if (!icon || !icon->GetObject().IsActiveSelf()) continue;
        const std::string chime = ChimeFor(static_cast<int>(i), last);
        if (!chime.empty()) Tarn::Sound::Play(chime, 1.f, 1.f);
        icon->Pulse();
        co_await Engine::WaitSeconds(CHIME_GAP);
    }
    co_await Engine::WaitSeconds(END_PAUSE);
    // A level-up only lights the badge and plays the effect here; no rank is changed in this
    // routine.
    if (isLevelUpStreet) {
        if (UIYardIcon* reward = m_rewardIcon.Get()) {
            reward->SetSprite(m_levelUpIconColored);
            reward->Pulse();
        }
        DoRewardEffect();
        co_await Engine::WaitSeconds(REWARD_PAUSE);
    } else {
        co_await AwardStreetChest();
    }
    co_await Engine::WaitSeconds(HIDE_PAUSE);
    co_await Engine::WaitSeconds(HidePanel());
}

Engine::Routine UIStreetProg::AwardStreetChest() {
    OfferManager* offers = Game::Offers();
    InventoryLawnMower* inventory = Game::Inventory();
    UI* ui = UI::Get();
    // Nothing is awarded without all three; DoStreetComplete still goes on to hide the sign.
    if (!offers || !inventory || !ui) co_return;
    ChestsInfo& chests = offers->Chests();
    Tarn::UIDialogManager& dialogs = ui->DialogManager();
    // Checked before anything is awarded, so with full slots no chest enters the inventory. The
    // routine waits for the apology to be closed before the sign is hidden.
    if (!chests.HasFreeSlots()) {
        dialogs.ShowDialogOk(Tarn::StringTable::Localise(CHESTS_FULL_TITLE),
                             Tarn::StringTable::Localise(CHESTS_FULL_BODY), {}, Tarn::UIDialogManager::BUTTONS);
        co_await dialogs.CoWaitForDialogClose();
        co_return;
    }
    const CatalogItemDefinition* chest = inventory->GetCatalogItemById(chests.SelectChest());
    if (!chest) {
        Tarn::Logging::LogError("UIStreetProg: the chest to win is not in the catalogue");
        co_return;
    }
    // The award follows the catalogue check, so an unknown id changes neither inventory nor slots.
    // The slot index from AddChest is kept for the dialog's callback, which starts that very
    // chest.
    inventory->AwardItem(*chest, 1);
    const int slot = chests.AddChest(chest->ItemId);
    if (UIChest* widget = m_chest.Get()) {
        widget->SetChestType(ChestDefines::Shared().GetChestDefinition(chest->ItemId));
        if (UIYardIcon* reward = m_rewardIcon.Get()) reward->SetPictureVisible(false);
        widget->GetObject().SetActive(true);
        widget->Pulse();
    }
    DoRewardEffect();
    co_await Engine::WaitSeconds(REWARD_PAUSE);

    // The very first chest is only shown; later ones may start unlocking at once when nothing else does.
    using Variations = DialogExtensions::Variations;
    const Tarn::StatsFeature* stats = Game::GetFeature<Tarn::StatsFeature>();
    // All the conditions must hold. With the count of won chests at 1 the dialog only shows the
    // chest; at 2 it offers the unlock, provided nothing is hatching and the chest has a time
    // above 0. Missing stats also give the plain dialog.
    const bool offerUnlock = !chests.IsHatching() && stats &&
                             stats->GetStatPersistent(ChestsInfo::STAT_CHESTS_WON) > 1.f &&
                             inventory->GetChestTime(chest->ItemId) > 0;
    const Variations variation = offerUnlock ? Variations::WON_CHEST_START_UNLOCK : Variations::WON_CHEST;
    DialogExtensions::ShowChestDialog(
        dialogs, *chest, variation, OfferModifiers::NONE, [slot, variation](Tarn::DialogResult result) {
            // A YES in the plain dialog must not start anything, so the variation is checked along
            // with the answer.
            if (result != Tarn::DialogResult::YES || variation != Variations::WON_CHEST_START_UNLOCK) return;
            // The manager is fetched again because this runs later, when the pointer taken above
            // may no longer hold.
            if (OfferManager* owner = Game::Offers()) owner->Chests().StartHatchingChest(slot);
        });
    // Keeps the sign up until the player has closed the dialog; DoStreetComplete hides it
    // afterwards.
    co_await dialogs.CoWaitForDialogClose();
}

void UIStreetProg::DoRewardEffect() {
    if (UIYardIcon* icon = m_rewardIcon.Get()) icon->SpawnSparks(GetObject(), REWARD_SPARKS_SCALE);
    // The same sound is started twice, the second one louder at 1.2 and at pitch 2, so the two are
    // heard as one layered chord.
    Tarn::Sound::Play(REWARD_SOUND, 1.f, 1.f);
    Tarn::Sound::Play(REWARD_SOUND, REWARD_ECHO_VOLUME, REWARD_ECHO_PITCH);
}

void UIStreetProg::DoShine() {
    Engine::Object* shine = m_shine.Get();
    if (!shine) return;
    if (Engine::UIImage* image = m_shineImage.Get()) image->SetEnabled(true);
    Engine::Vec3 pos = shine->LocalPosition();
    // Each shine starts from the recorded place, wherever the last one ended. It sweeps to the
    // mirrored position: from -300 it would go to 300, so the path is centred on local x 0.
    pos.x = m_initialShinePos;
    shine->SetLocalPosition(pos);
    // The tween can outlast the image, so its completion goes through a Ref.
    Engine::Ref<Engine::UIImage> image(m_shineImage.Get());
    Tweens()
        .MoveLocalAxis(*shine, 0, -m_initialShinePos, SHINE_SECONDS)
        .Ease(Engine::Ease::InOutCubic)
        .OnComplete([image] {
            if (image) image->SetEnabled(false);
        });
    Engine::Vec3 scale = shine->LocalScale();
    // Only x is stretched. The way out takes half of the one-second sweep, which leaves the other
    // half for the way back.
    Tweens()
        .Scale(*shine, Engine::Vec3(SHINE_STRETCH, scale.y, scale.z), SHINE_STRETCH_SECONDS)
        .Ease(Engine::Ease::OutCubic)
        .PingPong(1);
    Tweens().DelayedCall(*this, SHINE_SOUND_DELAY, [] { Tarn::Sound::Play("glockGlissUp", SHINE_SOUND_VOLUME); });
}

// Refreshes the name alone; plate colour and icons stay as SetupPanel left them. With no current
// street the old name remains.
void UIStreetProg::UpdateAddress() {
    const StreetDefinition* street = Game::Streets() ? Game::Streets()->CurrentStreetDefinition() : nullptr;
    if (Engine::UIText* name = m_streetName.Get(); name && street) name->SetText(street->Name());
}

} // namespace Game
