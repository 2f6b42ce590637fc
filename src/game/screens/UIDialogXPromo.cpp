/*
 * Runs the advert from a queued Setup to its release. SetUpDialog picks the resource folder from
 * the variation, locks the close button, pauses the music, starts the countdown and asks PlayVid
 * for the clip. UpdateElement then does the per-frame work: it hands the player's texture to the
 * image once there is one, notices the clip's end and unlocks the close button. OnClosed may start
 * the next onboarding point, then Release stops the clip and resumes the music.
 */
#include "game/screens/UIDialogXPromo.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/SpriteLibrary.h"
#include "engine/canvas/UIImage.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "features/analytics/AnalyticsFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/core/NativeUtils.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Sound.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIButton.h"
#include "game/flow/AnalyticsExtensions.h"
#include "game/flow/Game.h"
#include "game/flow/OnboardingManager.h"
#include "game/screens/CrossPromoLinks.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/world/CrossPromoBillboard.h"

#include <cmath>

namespace Game {

using Variations = UIDialogXPromo::Setup::Variations;

namespace {
constexpr int CLOSE_BUTTON = 1;
constexpr const char* HOME_STATE = "home";
} // namespace

void UIDialogXPromo::Fields(Engine::FieldVisitor& v) {
    UIDialogBase::Fields(v);
    Engine::LinkRef(v, "m_logo", m_logo);
    Engine::LinkRef(v, "m_image", m_image);
    Engine::LinkRef(v, "m_closeButtonText", m_closeButtonText);
    Engine::LinkRef(v, "m_downloadButton", m_downloadButton);
}

void UIDialogXPromo::Queue(Tarn::UIDialogManager& dialogs, Setup::Variations variation,
                           Tarn::UIDialogManager::ResultAction action) {
    auto setup = std::make_shared<Setup>();
    setup->customDialog = RESOURCE;
    setup->title = TITLE;
    setup->variation = variation;
    setup->action = std::move(action);
    dialogs.QueueDialog(setup);
}

// A value outside the enum drops out of the switch and gives an empty folder, which SetLogoImage
// and PlayVid both refuse.
std::string UIDialogXPromo::FolderFor(Setup::Variations variation) {
    switch (variation) {
    case Variations::VAULT_BIRD:
        return VAULT_BIRD_PATH;
    case Variations::REEF_RUNNER:
        return REEF_RUNNER_PATH;
    }
    return {};
}

// Truncates and adds one, so 6.5 seconds reads "7" and 0.4 reads "1"; the count never shows "0"
// before it turns into the closing mark.
std::string UIDialogXPromo::CloseText(float secondsLeft) {
    if (secondsLeft <= 0.f) return CLOSE_TEXT;
    return std::to_string(static_cast<int>(secondsLeft) + 1);
}

// Any variation other than REEF_RUNNER maps to VAULT_BIRD. The result is the index CrossPromoLinks
// looks the store link up by.
int UIDialogXPromo::GameIndex() const {
    using GameType = CrossPromoBillboard::GAME_TYPE;
    return static_cast<int>(m_variation == Variations::REEF_RUNNER ? GameType::REEF_RUNNER : GameType::VAULT_BIRD);
}

void UIDialogXPromo::InitElement() {
    UIDialogBase::InitElement();
    // The image starts without a texture and disabled; UpdateElement takes the missing texture as
    // the sign that the clip's picture has still to be attached.
    if (Engine::RawImage* image = m_image.Get()) {
        image->SetTexture(nullptr);
        image->SetEnabled(false);
    }
    if (Engine::ClipPlayer* player = m_player.Get()) player->Stop();
}

void UIDialogXPromo::SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) {
    auto* mine = dynamic_cast<Setup*>(&setup);
    // A foreign setup still goes to the base class, but the logo, countdown, music and clip are
    // all left alone.
    if (!mine) {
        Tarn::Logging::LogError("UIDialogXPromo: the setup is not this dialog's");
        UIDialogBase::SetUpDialog(setup);
        return;
    }
    m_variation = mine->variation;
    const std::string folder = FolderFor(m_variation);
    SetLogoImage(folder);
    if (Tarn::UIButton* close = Button(CLOSE_BUTTON)) {
        // UpdateElement enables this button again once the countdown has run out.
        close->Disable();
        // The back key is the close button: held back by its countdown, then closing as it does.
        m_backButton = close;
        if (Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI()) ui->RegisterBackButton(close);
    }
    // Remembered so that Release resumes only music that this dialog paused; music that was
    // already silent stays silent.
    m_wasPlayingMusic = Tarn::Sound::IsMusicPlaying();
    if (m_wasPlayingMusic) Tarn::Sound::PauseMusic(MUSIC_FADE_SECONDS);
    m_closeTimer = CLOSE_TIME;
    if (UIButtonMowing* download = m_downloadButton.Get()) {
        // Dropping the earlier subscription first keeps a dialog that is set up twice from opening
        // the link twice on one tap.
        download->OnClicked().Unsubscribe(*this);
        download->OnClicked().Subscribe(*this, [this] { OnTapDownload(); });
    }
    AnalyticsExtensions::XpromoInterstitialStart(Tarn::GameTarn::GetFeature<Tarn::AnalyticsFeature>());
    UIDialogBase::SetUpDialog(setup);
    PlayVid(folder);
}

bool UIDialogXPromo::SetLogoImage(const std::string& folder) {
    const std::string path = folder + LOGO_ENGLISH;
    // The empty folder is tested as well, because the path would otherwise be the bare logo name
    // with no game in it.
    if (folder.empty() || !Engine::SpriteLibrary::Shared().Exists(path)) {
        Tarn::Logging::LogError("Missing 'logo' sprite resource in XPromo: " + folder);
        return false;
    }
    if (Engine::UIImage* logo = m_logo.Get()) logo->SetSpriteName(path);
    return true;
}

bool UIDialogXPromo::PlayVid(const std::string& folder) {
    const std::string path = folder + VIDEO;
    // A game may come without a clip; the dialog then shows its logo alone.
    if (folder.empty() || !Engine::Resources::Shared().Exists(path)) return false;
    Engine::AudioSystem* audio = Tarn::Sound::Audio();
    if (!audio) return false;
    // The player is added on first use and kept, so later showings reuse the same component and
    // only change its clip.
    if (!m_player)
        m_player = &GetObject().AddComponent<Engine::ClipPlayer>(*audio, Engine::Templates::Shared(),
                                                                 Engine::Resources::Shared());
    Engine::ClipPlayer* player = m_player.Get();
    if (!player->SetClip(path)) return false;
    // The clip's sound follows the player's music setting, so with music turned off it plays
    // silently.
    player->SetAudioEnabled(Tarn::Sound::IsMusicEnabled());
    player->Play();
    // Cleared only once a clip is really playing; on each early return above, the flag keeps its
    // earlier value.
    m_finished = false;
    return true;
}

void UIDialogXPromo::UpdateElement(float dt) {
    UIDialogBase::UpdateElement(dt);
    Engine::ClipPlayer* player = m_player.Get();
    Engine::RawImage* image = m_image.Get();
    if (image && player) {
        // The player may have no texture for the first frames, so this is tried on each update
        // until one arrives, and is skipped once the image holds it.
        if (player->IsPlaying() && player->GetTexture() && !image->GetTexture()) {
            image->SetTexture(player->GetTexture());
            image->SetEnabled(true);
        }
        // Asking for a texture first keeps the time before the clip's picture appears from
        // counting as its end.
        if (image->GetTexture() && !player->IsPlaying()) m_finished = true;
    }
    Tarn::UIButton* close = Button(CLOSE_BUTTON);
    if (m_closeTimer > 0.f) {
        Tarn::ExtensionsUI::SetTextNonLocalised(m_closeButtonText.Get(), CloseText(m_closeTimer));
    } else {
        // Checking the state first means the button is enabled once and not again on every later
        // frame.
        if (close && !close->IsButtonEnabled()) {
            close->Enable();
            close->SetInteractive(true);
        }
        Tarn::ExtensionsUI::SetTextNonLocalised(m_closeButtonText.Get(), CLOSE_TEXT);
    }
    // Subtracted after the text is set. In steps of 0.5, fourteen updates bring 7 down to 0, and
    // the fifteenth unlocks the button.
    m_closeTimer -= dt;
}

void UIDialogXPromo::OnTapDownload() {
    const std::string& link = CrossPromoLinks::Shared().LinkFor(GameIndex());
    // An empty link still goes to the opener, which tells the player that none is set.
    Tarn::NativeUtils::OpenUrl(link, link);
    AnalyticsExtensions::XpromoInterstitialClick(Tarn::GameTarn::GetFeature<Tarn::AnalyticsFeature>());
}

void UIDialogXPromo::OnClosed() {
    UIDialogBase::OnClosed();
    Game* game = Game::Instance();
    Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI();
    // Onboarding waits until no other dialog is on the stack and the game is in its home state, so
    // it does not start on top of something else.
    if (game && ui && !ui->DialogManager().IsDialogsOnStack() && game->CurrentStateId() == HOME_STATE)
        if (OnboardingManager* onboarding = Game::Onboarding()) onboarding->RunNextAutotriggeredOnboardingPoint();
    Release();
}

void UIDialogXPromo::Release() {
    if (Engine::ClipPlayer* player = m_player.Get()) player->Stop();
    m_finished = true;
    if (Engine::RawImage* image = m_image.Get()) image->SetTexture(nullptr);
    if (m_wasPlayingMusic) Tarn::Sound::UnpauseMusic();
    // Cleared so that a second call does not unpause the music again.
    m_wasPlayingMusic = false;
}

} // namespace Game
