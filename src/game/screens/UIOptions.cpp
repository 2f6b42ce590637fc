/*
 * Connects the rows of the options screen to the services and player data behind them. Init fills
 * the labels and wires each button to its handler; ShowPanel then decides which rows are visible
 * and sets up the toggles in them. The handlers look up the game, the features and the dialog
 * manager at the moment of the tap and do without those that are absent. Restoring purchases and
 * asking for support finish later in callbacks, with a waiting blocker over the screen in between.
 */
#include "game/screens/UIOptions.h"

#include "engine/canvas/UIImage.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "features/cloudsave/CloudSaveFeature.h"
#include "features/consent/ConsentFeature.h"
#include "features/consent/UIDialogAgeGate.h"
#include "features/gameservices/GameServicesFeature.h"
#include "features/notifications/NotificationFeature.h"
#include "features/online/OrielCentralClient.h"
#include "features/store/StoreManagerFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/core/NativeUtils.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Sound.h"
#include "framework/ui/StringTable.h"
#include "framework/ui/TarnUI.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/flow/Game.h"
#include "game/flow/GameEconomy.h"
#include "game/flow/GameStateHome.h"
#include "game/screens/UIDialogCredits.h"
#include "game/screens/UIDialogLanguage.h"
#include "game/screens/UIOptionsToggle.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

using Tarn::GameTarn;

namespace {

// Indexed by the value of MowerSpeed, so the order must match the enum, and there must be an entry
// for each value below TOTAL. Each name is the tail of a localisation term: index 2 gives
// "GAME/MOWER_SPEED_FAST".
constexpr const char* SPEED_NAMES[] = {"SLOW", "NORMAL", "FAST"};
constexpr int SPEED_COUNT = static_cast<int>(Mower::MowerSpeed::TOTAL);

// Null when there is no state machine or when the current state isn't the home state.
GameStateHome* HomeState() {
    auto* machine = Game::State();
    return machine ? machine->GetCurrentState<GameStateHome>() : nullptr;
}

Tarn::UIDialogManager* Dialogs() {
    Tarn::TarnUI* ui = GameTarn::TarnUI();
    return ui ? &ui->DialogManager() : nullptr;
}

} // namespace

void UIOptions::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    Engine::LinkRef(v, "m_versionNumber", m_versionNumber);
    Engine::LinkRef(v, "m_notificationsToggleContainer", m_notificationsToggleContainer);
    Engine::LinkRef(v, "m_rewardedToggleContainer", m_rewardedToggleContainer);
    Engine::LinkRef(v, "m_iosIapRestorePurchasesButton", m_iosIapRestorePurchasesButton);
    Engine::LinkRef(v, "m_cloudButton", m_cloudButton);
    Engine::LinkRef(v, "m_facebookButton", m_facebookButton);
    Engine::LinkRef(v, "m_instagramButton", m_instagramButton);
    Engine::LinkRef(v, "m_supportButton", m_supportButton);
    Engine::LinkRef(v, "m_privacyButtonText", m_privacyButtonText);
    Engine::LinkRef(v, "m_mowerSpeedText", m_mowerSpeedText);
    Engine::LinkRef(v, "m_mowerSpeedImage", m_mowerSpeedImage);
    v.Field("m_mowerSpeedSprites", m_mowerSpeedSprites);
    Engine::LinkRef(v, "m_doneButton", m_doneButton);
    Engine::LinkRef(v, "m_speedButton", m_speedButton);
    Engine::LinkRef(v, "m_creditsButton", m_creditsButton);
    Engine::LinkRef(v, "m_gameServicesButton", m_gameServicesButton);
    Engine::LinkRef(v, "m_languageButton", m_languageButton);
    Engine::LinkRef(v, "m_privacyButton", m_privacyButton);
    v.Field("m_facebookAccount", m_facebookAccount);
    v.Field("m_instagramAccount", m_instagramAccount);
}

void UIOptions::Wire(const Engine::Ref<UIButtonMowing>& button, void (UIOptions::*handler)()) {
    if (!button) return;
    // Drops an earlier subscription first, so running Init again leaves one handler on the button
    // and a tap doesn't act twice.
    button->OnClicked().Unsubscribe(*this);
    button->OnClicked().Subscribe(*this, [this, handler] { (this->*handler)(); });
}

void UIOptions::Init() {
    UIPanel::Init();
    // Filled only when empty, so a store set through SetStoreSku before Init is kept.
    if (m_storeSku.empty()) m_storeSku = GameTarn::Sku;
    // Emptied first, so a second Init doesn't list the toggles twice.
    m_toggles.clear();
    for (UIOptionsToggle* toggle : GetObject().GetComponentsInChildren<UIOptionsToggle>(true))
        m_toggles.emplace_back(toggle);
    Tarn::ExtensionsUI::SetTextNonLocalised(m_versionNumber.Get(), VersionText());
    if (Engine::Object* support = m_supportButton.Get()) support->SetActive(true);
    Tarn::ExtensionsUI::SetTextNonLocalised(m_privacyButtonText.Get(), Tarn::StringTable::Localise(PRIVACY_TERM));
    SetMowerSpeedButton(StoredSpeed());
    if (Engine::Object* cloud = m_cloudButton.Get()) cloud->SetActive(true);
    if (Engine::Object* facebook = m_facebookButton.Get()) facebook->SetActive(true);

    Wire(m_doneButton, &UIOptions::OnTapDone);
    Wire(m_speedButton, &UIOptions::OnTapMowerSpeed);
    Wire(m_creditsButton, &UIOptions::OnTapCredits);
    Wire(m_gameServicesButton, &UIOptions::OnTapGameServices);
    Wire(m_languageButton, &UIOptions::OnTapLanguage);
    Wire(m_privacyButton, &UIOptions::OnTapPrivacy);
    // These rows are held as plain objects, because they are also switched on and off as a whole.
    // The button is fetched from the object; if it has none, Wire gets an empty reference and
    // returns.
    auto wireObject = [this](const Engine::Ref<Engine::Object>& holder, void (UIOptions::*handler)()) {
        if (Engine::Object* o = holder.Get())
            Wire(Engine::Ref<UIButtonMowing>(o->GetComponent<UIButtonMowing>()), handler);
    };
    wireObject(m_cloudButton, &UIOptions::OnTapCloud);
    wireObject(m_iosIapRestorePurchasesButton, &UIOptions::OnTapRestorePurchases);
    wireObject(m_supportButton, &UIOptions::OnTapSupport);
    wireObject(m_facebookButton, &UIOptions::OnTapFacebook);
    wireObject(m_instagramButton, &UIOptions::OnTapInstagram);
}

float UIOptions::ShowPanel(bool animate) {
    // Done on each showing, not in Init, because purchases and notification requests can change
    // which rows belong here.
    SetUpToggles();
    Tarn::Sound::Play(OPEN_SOUND);
    UIPanel::ShowPanel(animate);
    // The time returned by the base is dropped; callers get TRANSITION_TIME whether or not the
    // panel animates.
    return TRANSITION_TIME;
}

std::string UIOptions::VersionText() {
    GameTarn* root = GameTarn::InstanceTarn();
    return std::string(VER) + (root ? root->CompleteVersionId() : std::string()) + " " + SKU;
}

void UIOptions::SetUpToggles() {
    if (Engine::Object* holder = m_notificationsToggleContainer.Get()) {
        auto* notifications = GameTarn::GetFeature<Tarn::NotificationFeature>();
        // The row needs both support for notifications and an earlier request for them; until that
        // request has been made there is no switch to show.
        holder->SetActive(notifications && notifications->SupportsNotifications() &&
                          notifications->HaveNotificationsBeenRequested());
    }
    if (Engine::Object* holder = m_rewardedToggleContainer.Get()) {
        // The switch for rewarded offers is shown only to players who have bought the removal of
        // ads.
        InventoryLawnMower* inventory = Game::Inventory();
        holder->SetActive(inventory && inventory->HasPurchasedNoAds());
    }
    if (Engine::Object* restore = m_iosIapRestorePurchasesButton.Get()) restore->SetActive(m_storeSku == IOS_SKU);
    // Must come after the rows above are switched, since it goes by what is active in the
    // hierarchy: toggles in a row just hidden are skipped, and those in a row just shown are
    // included.
    for (const Engine::Ref<UIOptionsToggle>& toggle : m_toggles)
        if (toggle && toggle->GetObject().IsActiveInHierarchy()) toggle->SetupInitialState();
}

// ---- Mower speed ----

Mower::MowerSpeed UIOptions::StoredSpeed() {
    // Without player data the speed is normal. A stored number outside 0 to SPEED_COUNT - 1 also
    // reads as normal, so the cast can't yield a value that has no name.
    Game* game = Game::Instance();
    const int speed = game && game->HasPlayerData() ? game->GetPlayerData().mowerSpeed : PlayerData::MOWER_SPEED_NORMAL;
    return speed >= 0 && speed < SPEED_COUNT ? static_cast<Mower::MowerSpeed>(speed) : Mower::MowerSpeed::NORMAL;
}

Mower::MowerSpeed UIOptions::NextSpeed(Mower::MowerSpeed speed) {
    // Wraps round: with a count of 3, 0 goes to 1, 1 to 2 and 2 back to 0.
    return static_cast<Mower::MowerSpeed>((static_cast<int>(speed) + 1) % SPEED_COUNT);
}

std::string UIOptions::MowerSpeedText(Mower::MowerSpeed speed) {
    // Keeps the index inside SPEED_NAMES for any value passed in: 7 would become 2, and -1 would
    // become 0.
    const int index = std::clamp(static_cast<int>(speed), 0, SPEED_COUNT - 1);
    return Tarn::StringTable::Localise(std::string(SPEED_TERM_PREFIX) + SPEED_NAMES[index]);
}

void UIOptions::SetMowerSpeedButton(Mower::MowerSpeed speed) {
    Tarn::ExtensionsUI::SetTextNonLocalised(m_mowerSpeedText.Get(), MowerSpeedText(speed));
    const size_t index = static_cast<size_t>(speed);
    // If the list has no sprite for this speed the image keeps the one it has. A negative speed
    // turns into a huge index and fails the same test.
    if (Engine::UIImage* image = m_mowerSpeedImage.Get(); image && index < m_mowerSpeedSprites.size())
        image->SetSpriteName(m_mowerSpeedSprites[index]);
}

void UIOptions::RefreshLabels() {
    // Both labels are written as finished strings, so they have to be looked up and written again
    // in the new language.
    SetMowerSpeedButton(StoredSpeed());
    Tarn::ExtensionsUI::SetTextNonLocalised(m_privacyButtonText.Get(), Tarn::StringTable::Localise(PRIVACY_TERM));
}

void UIOptions::OnTapMowerSpeed() {
    const Mower::MowerSpeed next = NextSpeed(StoredSpeed());
    SetMowerSpeedButton(next);
    Game* game = Game::Instance();
    if (!game || !game->HasPlayerData()) return;
    // SetupMowerSpeed is given no speed, so the new one must be stored before the call. Without a
    // mower the choice is still stored.
    game->GetPlayerData().mowerSpeed = static_cast<int32_t>(next);
    if (Mower* mower = game->GetMower()) mower->SetupMowerSpeed();
}

// ---- Buttons ----

void UIOptions::OnTapDone() {
    // The back key reaches the screen's button even under a dialog that takes no back key of its own
    // (the age gate before an age is set); the screen stays until the dialog has gone.
    if (Tarn::UIDialogManager* dialogs = Dialogs(); dialogs && dialogs->IsDialogUp()) return;
    // Leaving goes through the home state; in any other state the tap does nothing.
    if (GameStateHome* home = HomeState()) home->OptionsToHome();
}

void UIOptions::OnTapCredits() {
    if (Tarn::UIDialogManager* dialogs = Dialogs()) UIDialogCredits::Queue(*dialogs);
}

void UIOptions::OnTapLanguage() {
    if (Tarn::UIDialogManager* dialogs = Dialogs()) UIDialogLanguage::Queue(*dialogs);
}

void UIOptions::OnTapGameServices() {
    auto* services = GameTarn::GetFeature<Tarn::GameServicesFeature>();
    // A player who isn't logged in gets no response here; the tap doesn't start a login.
    if (services && services->IsLoggedIn()) services->ShowNativeLeaderboardUI();
}

void UIOptions::OnTapCloud() {
    if (auto* cloud = GameTarn::GetFeature<Tarn::CloudSaveFeature>()) cloud->UIClickedCloudButton();
}

void UIOptions::OnTapRestorePurchases() {
    auto* store = GameTarn::GetFeature<Tarn::StoreManagerFeature>();
    if (!store) return;
    // The blocker goes up before the restore starts: a store that answers at once would otherwise hide
    // a blocker that is not there yet, and the one shown after would never go.
    if (Tarn::TarnUI* ui = GameTarn::TarnUI()) ui->ShowWaitingBlocker();
    // The answer may come after this screen has been destroyed. The reference then tests false,
    // and the callback takes the blocker down itself, as it would otherwise stay up over the game.
    Engine::Ref<UIOptions> self(this);
    store->RestorePurchases([self](bool result) {
        if (self)
            self->OnProductRestored(result);
        else if (Tarn::TarnUI* ui = GameTarn::TarnUI())
            ui->HideWaitingBlocker();
    });
}

// The result isn't used: the blocker has to go whether the restore worked or failed.
void UIOptions::OnProductRestored(bool) {
    if (Tarn::TarnUI* ui = GameTarn::TarnUI()) ui->HideWaitingBlocker();
}

void UIOptions::OnTapPrivacy() {
    Tarn::UIDialogManager* dialogs = Dialogs();
    if (!dialogs) return;
    // The age gate comes first, and the consent dialog is opened from its action. Whether the user
    // falls under GDPR is therefore asked only once the gate has answered, whatever its result
    // was.
    auto setup = std::make_shared<Tarn::UIDialogAgeGate::Setup>();
    setup->customDialog = AGE_GATE_DIALOG;
    setup->firstTime = false;
    setup->action = [dialogs](Tarn::DialogResult) {
        auto* consent = GameTarn::GetFeature<Tarn::ConsentFeature>();
        if (consent && consent->IsUserInGDPR()) dialogs->ShowCustomDialog(CONSENT_DIALOG, CONSENT_TITLE, {});
    };
    dialogs->AddToTopOfStack(setup);
}

void UIOptions::OnTapSupport() {
    Tarn::TarnUI* ui = GameTarn::TarnUI();
    Tarn::GameSettings* settings = GameTarn::GameSettings();
    // Read now and copied into the callback, which uses nothing of this screen and so still works
    // if the screen has gone by then.
    const std::string page = settings ? settings->SupportUrl() : std::string();
    GameEconomy* economy = Game::Economy();
    Tarn::OrielCentralClient* client = economy ? economy->OrielCentral() : nullptr;
    // Without a client no support data can be posted, so the page is opened directly.
    if (!client) {
        Tarn::NativeUtils::OpenUrl(page, page);
        return;
    }
    // Shown before the post for the same reason as in the restore: an answer that comes at once
    // must find the blocker already up.
    if (ui) ui->ShowWaitingBlocker();
    client->PostSupportData([page](std::optional<std::string> key) {
        if (Tarn::TarnUI* root = GameTarn::TarnUI()) root->HideWaitingBlocker();
        // Without a support page the record would be sent to no address: the opener says none is set.
        GameEconomy* economy = Game::Economy();
        // Looked up again, not captured, because the economy or its client may have gone during
        // the wait. The key may be empty and is passed on as it is.
        Tarn::OrielCentralClient* client = economy ? economy->OrielCentral() : nullptr;
        if (client && !page.empty())
            client->OpenSupportLink(key, page);
        else
            Tarn::NativeUtils::OpenUrl({}, {});
    });
}

void UIOptions::OnTapFacebook() {
    // Without an account there is no page: the opener tells the player so.
    if (m_facebookAccount.empty())
        Tarn::NativeUtils::OpenUrl({}, {});
    else
        Tarn::NativeUtils::FollowFacebook(m_facebookAccount);
}

void UIOptions::OnTapInstagram() {
    // An empty account is handled as for Facebook: the opener is called with no page.
    if (m_instagramAccount.empty())
        Tarn::NativeUtils::OpenUrl({}, {});
    else
        Tarn::NativeUtils::FollowInstagram(m_instagramAccount);
}

} // namespace Game
