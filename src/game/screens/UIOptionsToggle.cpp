/*
 * Ties one toggle control to one game option, in both directions. Bind finds the control,
 * subscribes to its value and state events and sets it from GetInitialState, which reads the
 * option from the sound system, a feature or the player data. A change then comes back through
 * OnValueChanged to ApplyChange, which stores it and passes it on to whatever is running. Two
 * members steer that loop: m_initialSetup mutes the write-back during Bind, and m_changeDepth
 * limits how far one change may set off another. State events take a separate path, to the press
 * sounds and scale.
 */
#include "game/screens/UIOptionsToggle.h"

#include "engine/canvas/Selectable.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "features/ads/AdOfferTypes.h"
#include "features/ads/AdProviderFeature.h"
#include "features/consent/ConsentFeature.h"
#include "features/notifications/NotificationFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/core/PlayerOptions.h"
#include "framework/ui/Sound.h"
#include "game/flow/Game.h"
#include "game/lawn/Mower.h"

namespace Game {

using OptionsDefines::OptionToggle;
using Tarn::ConsentFeature;
using Tarn::GameTarn;

namespace {

Mower* LiveMower() {
    Game* game = Game::Instance();
    return game ? game->GetMower() : nullptr;
}

// Null until the game exists and reports player data, so GetPlayerData is not called before there
// is any.
PlayerData* Player() {
    Game* game = Game::Instance();
    return game && game->HasPlayerData() ? &game->GetPlayerData() : nullptr;
}

ConsentFeature::ConsentStateType Answer(bool yes) {
    return yes ? ConsentFeature::ConsentStateType::YES : ConsentFeature::ConsentStateType::NO;
}

} // namespace

void UIOptionsToggle::Fields(Engine::FieldVisitor& v) {
    v.Field("m_option", m_option);
    Engine::LinkRef(v, "m_toggle", m_toggle);
    Engine::LinkRef(v, "m_onLook", m_onLook);
    Engine::LinkRef(v, "m_offLook", m_offLook);
}

void UIOptionsToggle::OnCreate() {
    Bind();
}

// Can run again: both subscriptions are dropped before they are added, so one change is not
// handled twice. With no toggle on the object it leaves without subscribing, and a later
// SetupInitialState tries again.
void UIOptionsToggle::Bind() {
    if (!m_toggle) m_toggle = GetObject().GetComponent<Engine::Toggle>();
    Engine::Toggle* toggle = m_toggle.Get();
    if (!toggle) return;
    // Raised before SetIsOn, because a value event from that call would otherwise write the option
    // back and play a click.
    m_initialSetup = true;
    toggle->ValueChanged().Unsubscribe(*this);
    toggle->StateChanged().Unsubscribe(*this);
    toggle->ValueChanged().Subscribe(*this, [this](bool value) { OnValueChanged(value); });
    toggle->StateChanged().Subscribe(*this, [this](Engine::SelectionState state) { OnControlStateChanged(state); });
    toggle->SetIsOn(GetInitialState());
    // Called directly as well, so the looks are right even if SetIsOn found nothing to change.
    ShowLook();
    m_initialSetup = false;
}

bool UIOptionsToggle::IsOn() const {
    return m_toggle && m_toggle->IsOn();
}

void UIOptionsToggle::SetupInitialState() {
    if (!m_toggle) {
        Bind();
        return;
    }
    m_toggle->SetIsOn(GetInitialState());
    ShowLook();
}

// A missing player or feature reads as off, and so does any consent state other than YES.
bool UIOptionsToggle::GetInitialState() const {
    PlayerData* player = Player();
    auto* consent = GameTarn::GetFeature<ConsentFeature>();
    switch (m_option) {
    case OptionToggle::SFX:
        return Tarn::Sound::IsSFXEnabled();
    case OptionToggle::MUSIC:
        return Tarn::Sound::IsMusicEnabled();
    case OptionToggle::NOTIFICATIONS: {
        auto* notifications = GameTarn::GetFeature<Tarn::NotificationFeature>();
        return notifications && notifications->AreNotificationsActive();
    }
    case OptionToggle::GDPR_SERVER_CONSENT:
        return consent && consent->CurrentTrackingState() == ConsentFeature::ConsentStateType::YES;
    case OptionToggle::GDPR_ADVERTISING_CONSENT:
        return consent && consent->CurrentAdvertisingState() == ConsentFeature::ConsentStateType::YES;
    case OptionToggle::ARROWS:
        return player && player->turnArrows;
    case OptionToggle::ZERO_TURN:
        return player && player->zeroTurn;
    case OptionToggle::REWARDED_OFFERS:
        return player && player->rewardedOffers;
    case OptionToggle::GAME_SERVICES:
        return false;
    }
    return false;
}

void UIOptionsToggle::OnValueChanged(bool value) {
    ShowLook();
    // Depths 0 and 1 pass, depth 2 stops. Say the player turns notifications on and the platform
    // refuses: the first call runs at depth 0, and ApplyChange re-reads the option and sets the
    // control back to off. That raises a second call at depth 1, which is applied too; a further
    // change from there arrives at depth 2 and only updates the looks.
    if (m_initialSetup || m_changeDepth > 1) return;
    ++m_changeDepth;
    ApplyChange(value);
    --m_changeDepth;
    Tarn::Sound::Play(SOUND_CLICK);
}

void UIOptionsToggle::ApplyChange(bool value) {
    PlayerData* player = Player();
    switch (m_option) {
    case OptionToggle::SFX:
        // The stored option and the live sound system are set separately. Ambient sounds restart
        // last, once effects are enabled again.
        if (Tarn::PlayerOptions* options = GameTarn::PlayerOptions()) options->SetSoundEffects(value);
        Tarn::Sound::SetSFXEnabled(value);
        if (value)
            if (Game* game = Game::Instance()) game->RestartAmbientSounds();
        break;
    case OptionToggle::MUSIC:
        if (Tarn::PlayerOptions* options = GameTarn::PlayerOptions()) options->SetMusic(value);
        Tarn::Sound::SetMusicEnabled(value);
        // Music that is already playing is left alone, so the playlist does not start over.
        if (value && !Tarn::Sound::IsMusicPlaying()) Tarn::Sound::StartMusic(MUSIC_PLAYLIST);
        break;
    case OptionToggle::NOTIFICATIONS:
        if (auto* notifications = GameTarn::GetFeature<Tarn::NotificationFeature>())
            notifications->SetNotificationsEnabledFromToggle(value);
        // The platform may refuse; the switch shows what it granted.
        SetupInitialState();
        break;
    case OptionToggle::GDPR_SERVER_CONSENT:
        if (auto* consent = GameTarn::GetFeature<ConsentFeature>()) consent->SetConsentServerConnect(Answer(value));
        break;
    case OptionToggle::GDPR_ADVERTISING_CONSENT:
        if (auto* consent = GameTarn::GetFeature<ConsentFeature>()) consent->SetConsentTargettedAds(Answer(value));
        break;
    case OptionToggle::ARROWS:
        // With no live mower, the stored value is all that changes.
        if (player) player->turnArrows = value;
        if (Mower* mower = LiveMower()) mower->SetArrowEnabled(value);
        break;
    case OptionToggle::ZERO_TURN:
        if (player) player->zeroTurn = value;
        if (Mower* mower = LiveMower()) mower->SetZeroTurn(value);
        break;
    case OptionToggle::REWARDED_OFFERS:
        // Switching offers off also cancels the rewarded advert; switching them on requests
        // nothing here.
        if (player) player->rewardedOffers = value;
        if (!value)
            if (auto* ads = GameTarn::GetFeature<Tarn::AdProviderFeature>())
                ads->CancelAd(Tarn::AdOfferTypes::REWARDED);
        break;
    case OptionToggle::GAME_SERVICES:
        break;
    }
}

void UIOptionsToggle::OnControlStateChanged(Engine::SelectionState state) {
    const bool pressed = state == Engine::SelectionState::Pressed;
    // Only a crossing into or out of Pressed counts. A move between two other states leaves both
    // flags false and ends here, so no stray release sound plays.
    if (pressed == m_pressed) return;
    m_pressed = pressed;
    if (pressed)
        OnButtonDown();
    else
        OnButtonUp();
}

void UIOptionsToggle::OnButtonDown() {
    Tarn::Sound::Play(SOUND_DOWN);
    GetObject().SetLocalScale(Engine::Vec3(PRESSED_SCALE));
}

void UIOptionsToggle::OnButtonUp() {
    Tarn::Sound::Play(SOUND_UP);
    GetObject().SetLocalScale(Engine::Vec3(1.f));
}

void UIOptionsToggle::ShowLook() {
    const bool on = IsOn();
    if (Engine::Object* look = m_onLook.Get()) look->SetActive(on);
    if (Engine::Object* look = m_offLook.Get()) look->SetActive(!on);
}

} // namespace Game
