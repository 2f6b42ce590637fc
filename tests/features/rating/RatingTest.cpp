// The rate-us prompt's answers and the review they open, and sharing onto the desktop's shared/ folder.

#include "../FeatureFixture.h"
#include "../RecordingDialogs.h"

#include "engine/render/Image.h"
#include "features/rating/AppRatingDialogExtentions.h"
#include "features/rating/AppRatingFeaturePlatform.h"
#include "features/rating/SocialSharingPlatform.h"
#include "framework/core/StatsFeature.h"
#include "platform/ReviewLauncher.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/DesktopShareSheet.h"

#include <stdexcept>

using namespace Tarn;
using State = RatingData::AppRatingState;

namespace {
struct CountingReview final : Platform::ReviewLauncher {
    void ShowReview() override {
        // The call is counted before the failure is raised, so `opened` includes attempts that
        // threw.
        ++opened;
        if (fail) throw std::runtime_error("no review flow here");
    }
    int opened = 0;
    bool fail = false;
};
} // namespace

class RatingTest : public FeatureFixture {
protected:
    // Settings and service pointers are put in place before Boot(), because the features started
    // there use them.
    RatingTest() {
        m_assets["statsSettings"] = R"({"saveKey": "stats"})";
        m_assets["appRatingSettings"] = R"({"saveKey": "rating", "trackedStat": "yardsTotal",
            "rateUsStrings": {"title": "GAME/RATE_TITLE", "message": "GAME/RATE_MSG_NEW", "buttonOk": "GAME/RATE_NOW",
                              "buttonLater": "GAME/RATE_LATER", "buttonNo": "GAME/RATE_NEVER"}})";
        m_services.review = &m_review;
        m_services.share = &m_share;
        Boot();
    }
    // Tests call this again after Kill() or MakeManager() to play a restart. The registry is
    // replaced by an empty one first, or the second call would add the same features twice.
    // m_rating is looked up anew because the earlier pointer belongs to the previous run.
    void Boot() {
        m_registry = FeatureRegistry();
        m_registry.Module("features")
            .Add<StatsFeature>()
            .Add<AppRatingFeature>()
            .Add<AppRatingFeaturePlatform>()
            .Add<SocialSharingFeature>()
            .Add<SocialSharingPlatform>();
        Start();
        m_rating = m_features->GetFeature<AppRatingFeature>();
    }
    // Sets the stat that appRatingSettings names as trackedStat, the count from which a Later
    // answer measures the next reminder.
    void Yards(float count) {
        m_features->GetFeature<StatsFeature>()->GetStatsPersistent().SetStat("yardsTotal", count);
    }
    // Needs the dialog to open, so a test with incomplete texts cannot go through here. A failing
    // ASSERT_EQ leaves only this helper, and the calling test carries on.
    void Ask(DialogAnswer answer) {
        AppRatingDialogExtentions::ShowRateAppDialog(*m_features, m_dialogs,
                                                     [this](DialogAnswer a) { m_answers.push_back(a); });
        ASSERT_EQ(m_dialogs.open.size(), 1u);
        m_dialogs.Answer(answer);
    }

    CountingReview m_review;
    Platform::DesktopShareSheet m_share{File("shared")};
    RecordingDialogs m_dialogs;
    AppRatingFeature* m_rating = nullptr;
    std::vector<DialogAnswer> m_answers;
};

TEST_F(RatingTest, YesRatesAndOpensTheReviewOnce) {
    Ask(DialogAnswer::YES);
    EXPECT_EQ(m_dialogs.titles, std::vector<std::string>{"GAME/RATE_TITLE"});
    EXPECT_EQ(m_review.opened, 1);
    EXPECT_EQ(m_answers, std::vector<DialogAnswer>{DialogAnswer::YES});
    EXPECT_EQ(m_rating->State().state, State::RATED);
    // 1000 is far beyond the reminder distances used here, so false shows that RATED ends the
    // reminders altogether.
    EXPECT_FALSE(m_rating->IsTimeForRatingReminder(1000.f));
}

TEST_F(RatingTest, LaterMovesTheNextReminderAndNoEndsThem) {
    ASSERT_TRUE(m_rating);
    // The limit is exclusive: a count of 20 is still too early and 21 is due.
    EXPECT_FALSE(m_rating->IsTimeForRatingReminder(20.f));
    EXPECT_TRUE(m_rating->IsTimeForRatingReminder(21.f));

    Yards(23.f);
    Ask(DialogAnswer::OTHER);
    // Later at 23 yards moves the prompt 20 further, 23 + 20 = 43, so 43 is too early and 44 is
    // due.
    EXPECT_FALSE(m_rating->IsTimeForRatingReminder(43.f));
    EXPECT_TRUE(m_rating->IsTimeForRatingReminder(44.f));

    // The answer survives a restart without a clean quit.
    Kill();
    Boot();
    EXPECT_FLOAT_EQ(m_rating->State().nextRatingPrompt, 43.f);
    Ask(DialogAnswer::NO);
    EXPECT_EQ(m_rating->State().state, State::DONT_RATE);
    EXPECT_FALSE(m_rating->IsTimeForRatingReminder(1000.f));
    EXPECT_EQ(m_review.opened, 0);
}

TEST_F(RatingTest, AFailingReviewLeavesThePlayerRated) {
    m_review.fail = true;
    // The exception reaches the caller, yet RATED is found after the kill, so the state must
    // already be stored when the exception leaves AcceptAppRating().
    EXPECT_THROW(m_rating->AcceptAppRating(), std::runtime_error);
    Kill();
    Boot();
    EXPECT_EQ(m_rating->State().state, State::RATED);
}

TEST_F(RatingTest, IncompleteTextsCountAsLater) {
    m_assets["appRatingSettings"] = R"({"saveKey": "rating", "trackedStat": "yardsTotal",
                                        "rateUsStrings": {"title": "GAME/RATE_TITLE"}})";
    // The constructor has already started features with the complete texts, so a new manager is
    // needed before Boot() for the shortened settings to count.
    MakeManager();
    Boot();
    Yards(5.f);
    AppRatingDialogExtentions::ShowRateAppDialog(*m_features, m_dialogs,
                                                 [this](DialogAnswer a) { m_answers.push_back(a); });
    EXPECT_TRUE(m_dialogs.open.empty());
    EXPECT_EQ(m_answers, std::vector<DialogAnswer>{DialogAnswer::OTHER});
    // The message text is absent as well, but the expected line counts only the three buttons.
    EXPECT_TRUE(m_log.Has("3 errors were found with RateUsStrings settings:\n buttonOk must have a value\n buttonLater "
                          "must have a value\n buttonNo must have a value"));
    // No dialog was seen, yet the reminder moves as for Later: 5 + 20 = 25.
    EXPECT_FLOAT_EQ(m_rating->State().nextRatingPrompt, 25.f);
}

TEST_F(RatingTest, SharingKeepsThePictureAndTextAndSaysWhere) {
    std::vector<std::string> notices;
    m_share.SetNoticePresenter([&](const std::string& message) { notices.push_back(message); });
    Engine::Image mower(4, 2);
    // A marker byte. PNG is lossless, so the kept copy must give back the same value.
    mower.Data()[0] = 0xE8;
    std::string path = File("mower.png").string();
    ASSERT_TRUE(mower.SavePng(path));
    auto* sharing = m_features->GetFeature<SocialSharingFeature>();
    ASSERT_TRUE(sharing->ShareScreenie("Look at my mower! #Greenstripe", path));
    EXPECT_FALSE(sharing->ShareScreenie("", File("missing.png").string()));
    EXPECT_THROW(sharing->ShareInstagram("", {}), std::logic_error);

    // Of the three calls only the first one succeeded, so a single notice shows that the failed
    // ones announce nothing.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Saved to " + m_share.LastPicture().string());
    std::optional<Engine::Image> kept = Engine::Image::Load(m_share.LastPicture().string());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Width(), 4);
    EXPECT_EQ(kept->Data()[0], 0xE8);
    // The text lies beside the picture under the same name, with .txt as its extension.
    std::filesystem::path text = m_share.LastPicture();
    text.replace_extension(".txt");
    EXPECT_EQ(Platform::AtomicFile::Read(text), "Look at my mower! #Greenstripe");
}
