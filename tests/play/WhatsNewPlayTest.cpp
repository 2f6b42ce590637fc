// The notice of what a version brings: shown at the first home entry after an update past the cut-off, once,
// titled with the version string; never to a player who has only just installed the game.

#include "engine/canvas/UIText.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/UIDialogBase.h"

#include "GamePlayFixture.h"

namespace {

class WhatsNew : public PlayTest::GamePlay {
protected:
    WhatsNew() : GamePlay("whatsnew") {}

    /// The notice as the dialog queue holds it now, or null.
    static const Tarn::UIDialogBase* Notice() {
        Tarn::TarnUI* ui = Game::Game::TarnUI();
        const Tarn::UIDialogBase* dialog = ui ? ui->DialogManager().CurrentDialog() : nullptr;
        return dialog && dialog->GetObject().Name() == Game::GameStateHome::WHATS_NEW_DIALOG ? dialog : nullptr;
    }
    /// Frames until the home screen idles, counting the frames on which the notice was up.
    int NoticeFramesUntilIdle() {
        int frames = 0;
        EXPECT_TRUE(RunUntil([&] {
            if (Notice()) ++frames;
            return IdleAtHome() && !Game::UI::Get()->IsTransitioning();
        }));
        return frames;
    }
    /// As if the last run had been of an older version whose notice the player saw.
    void LastPlayedAnOlderVersion() {
        Tarn::UserInfoData& user = Tarn::GameTarn::UserInfo()->State();
        user.lastPlayedVersion = m_game->Version() - 10;
        user.lastViewedWhatsNew = m_game->Version() - 10;
    }
};

} // namespace

TEST_F(WhatsNew, ShowsOnceAfterAnUpdateAndNeverOnAFirstPlay) {
    // A new player's first home entry runs on into the guided lawn.
    int firstEntryFrames = 0;
    ASSERT_TRUE(RunUntil([&] {
        if (Notice()) ++firstEntryFrames;
        return StateId() == "mowing";
    }));
    EXPECT_EQ(firstEntryFrames, 0) << "shown to a new player";
    PlayOneLawn();
    EXPECT_FALSE(m_game->ShouldShowWhatsNew()) << "due after the first lawn of a new player";

    LastPlayedAnOlderVersion();
    StopGame();
    StartGame();
    const int version = m_game->Version();
    ASSERT_TRUE(RunUntil([] { return Notice() != nullptr; })) << "no notice after an update";
    const Engine::Object* title = Notice()->GetObject().FindPath("Card/Ribbon/Title");
    ASSERT_NE(title, nullptr);
    const std::string text = title->GetComponent<Engine::UIText>()->Text();
    EXPECT_NE(text.find(m_game->VersionString()), std::string::npos) << text;
    EXPECT_LT(Tarn::GameTarn::UserInfo()->State().lastViewedWhatsNew, version) << "seen before it was closed";

    // The guide's answer taps its OK.
    NoticeFramesUntilIdle();
    EXPECT_EQ(Tarn::GameTarn::UserInfo()->State().lastViewedWhatsNew, version);
    PlayOneLawn();
    EXPECT_EQ(NoticeFramesUntilIdle(), 0) << "shown again at the next home entry";
    StopGame();
    StartGame();
    EXPECT_EQ(NoticeFramesUntilIdle(), 0) << "shown again at the next start";
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();
}
