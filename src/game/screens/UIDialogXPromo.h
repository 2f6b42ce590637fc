#pragma once
/// The video advert for one of our other games: its logo, a short clip of it playing, a download button
/// that opens its store page, and a close button that counts down for seven seconds before it can be
/// used. Music pauses while it plays and comes back after. A missing clip leaves the picture empty;
/// the countdown still runs, so the player can always leave.

#include "engine/scene/Ref.h"
#include "framework/ui/UIDialogSetupCustom.h"

#include <string>

namespace Engine {
class ClipPlayer;
class Object;
class RawImage;
class UIImage;
} // namespace Engine

namespace Game {

class UIButtonMowing;

class UIDialogXPromo : public Tarn::UIDialogBase {
public:
    static constexpr const char* RESOURCE = "dialogXPromo";
    static constexpr const char* TITLE = "GAME/ALSO_BY_ORIEL";
    static constexpr const char* VAULT_BIRD_PATH = "Vaultbird/";
    static constexpr const char* REEF_RUNNER_PATH = "Reefrunner/";
    static constexpr const char* LOGO_ENGLISH = "logo_en";
    static constexpr const char* VIDEO = "video";
    static constexpr float CLOSE_TIME = 7.f;
    static constexpr float MUSIC_FADE_SECONDS = 2.f;
    static constexpr const char* CLOSE_TEXT = "X";

    class Setup final : public Tarn::UIDialogSetupCustom<UIDialogXPromo> {
    public:
        enum class Variations : int32_t { VAULT_BIRD = 0, REEF_RUNNER = 1 };
        Variations variation = Variations::VAULT_BIRD;
    };

    /// Queues the dialog for a game, titled "more from us".
    static void Queue(Tarn::UIDialogManager& dialogs, Setup::Variations variation,
                      Tarn::UIDialogManager::ResultAction action = {});
    /// The resource folder of a game's logo and clip; empty for one we have none of.
    static std::string FolderFor(Setup::Variations variation);
    /// The close button's text with `secondsLeft` on the countdown.
    static std::string CloseText(float secondsLeft);

    void SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) override;
    bool SetLogoImage(const std::string& path);
    /// Whether a clip was found.
    bool PlayVid(const std::string& folder);
    void UpdateElement(float dt) override;
    void OnTapDownload();
    void OnClosed() override;
    void Release();
    void OnSetLanguage() {}
    bool IsFinished() const { return m_finished; }
    float CloseTimer() const { return m_closeTimer; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void InitElement() override;

private:
    int GameIndex() const;

    Engine::Ref<Engine::UIImage> m_logo;
    Engine::Ref<Engine::RawImage> m_image;
    Engine::Ref<Engine::ClipPlayer> m_player;
    Engine::Ref<Engine::Object> m_closeButtonText;
    Engine::Ref<UIButtonMowing> m_downloadButton;
    float m_closeTimer = CLOSE_TIME;
    bool m_wasPlayingMusic = false;
    bool m_finished = true;
    Setup::Variations m_variation = Setup::Variations::VAULT_BIRD;
};

} // namespace Game
