/*
 * Gives the desktop services callbacks that open a StandInSheet over the running scene whenever a
 * service has something to show. Connect installs these callbacks, and each one opens a new sheet,
 * fills it from the data it is handed and lets the sheet close itself. The saved-game picker is
 * the one that also sends something back: a pick, a deletion or a cancel returns to the service.
 * The callbacks keep plain pointers to the services and the scene, so these must live as long as
 * the callbacks can be called.
 */
#include "app/standin/StandInScreens.h"

#include "app/standin/StandInSheet.h"
#include "engine/scene/Scene.h"
#include "engine/time/DateTime.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/XdgUrlOpener.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace App {

namespace {
constexpr const char* SHEET = "StandIn/sheet";
constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "board_best_streak" reads as "Best streak".
std::string BoardName(std::string id) {
    // The prefix is removed at the start of the id alone. An id that is just "board_" becomes
    // empty, which is why the first letter is tested before it is raised.
    const std::string prefix = "board_";
    if (id.rfind(prefix, 0) == 0) id.erase(0, prefix.size());
    std::replace(id.begin(), id.end(), '_', ' ');
    // std::toupper is undefined for negative values other than EOF, so a char outside ASCII has to
    // pass through unsigned char.
    if (!id.empty()) id[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(id[0])));
    return id;
}

std::string ShortDate(int64_t epochMs) {
    Engine::DateTime t = Engine::DateTime::FromUnixMilliseconds(epochMs);
    // Month() must be 1 to 12, since one less is the index into MONTHS. Hour and minute are
    // padded, as in "5 Mar 2024, 09:07".
    return fmt::format("{} {} {}, {:02}:{:02}", t.Day(), MONTHS[t.Month() - 1], t.Year(), t.Hour(), t.Minute());
}

void ShowLeaderboard(Platform::DesktopGameServices& services, Engine::Scene& scene, const std::string& boardId) {
    StandInSheet* sheet = StandInSheet::Open(scene, SHEET);
    if (!sheet) return;
    sheet->SetTitle("Leaderboards");
    std::string player = services.PlayerName().empty() ? "you" : services.PlayerName();
    sheet->SetNotice(
        fmt::format("Best scores of {}, kept on this computer only. There is no online board here.", player));
    // This is a copy, so the reordering below leaves the service's own list as it was. The
    // partition is stable: the other boards keep their order, and an id that matches no board
    // changes nothing.
    std::vector<Platform::DesktopGameServices::BoardScores> scores = services.Scores();
    // The board asked for comes first.
    std::stable_partition(scores.begin(), scores.end(), [&](const auto& s) { return s.boardId == boardId; });
    for (const auto& s : scores)
        sheet->AddRow(BoardName(s.boardId), fmt::format("{}", s.best));
    // No test for an empty list is needed here, because the sheet blanks this text once it has a
    // row.
    sheet->SetEmptyText("No scores yet. Finish a street and they appear here.");
    sheet->SetCloseLabel("Done");
}

void ShowPicker(Platform::DesktopSavedGames& games, Engine::Scene& scene,
                const Platform::DesktopSavedGames::Picker& p) {
    StandInSheet* sheet = StandInSheet::Open(scene, SHEET);
    if (!sheet) {
        // The service still gets its answer when no sheet can be shown; it is the same one that a
        // cancel gives.
        games.AnswerPicker(std::nullopt);
        return;
    }
    sheet->SetTitle(p.title.empty() ? "Saved games" : p.title);
    sheet->SetNotice("Saved games in the cloud folder on this computer. Tap one to load it.");
    Platform::DesktopSavedGames* service = &games;
    // The row callbacks run later, when the sheet may be gone, so they test this reference before
    // using it.
    Engine::Ref<StandInSheet> ref(sheet);
    for (const auto& snapshot : p.shown) {
        std::string name = snapshot.name;
        // Dismiss comes before the answer and drops the close callback, so a pick is not followed
        // by a cancel. The name is captured by value because the snapshot belongs to the caller's
        // picker data.
        auto pick = [service, ref, name] {
            if (ref) ref->Dismiss();
            service->AnswerPicker(name);
        };
        // Stays empty when deleting is not allowed, and AddRow then uses the row template without
        // a button.
        std::function<void()> remove;
        if (p.allowDelete)
            remove = [service, ref, name] {
                if (ref) ref->Dismiss();
                service->DeleteFromPicker(name);
            };
        sheet->AddRow(snapshot.description.empty() ? name : snapshot.description, ShortDate(snapshot.modifiedMs), pick,
                      "Delete", remove);
    }
    sheet->SetEmptyText("No saved games in this folder yet.");
    sheet->SetCloseLabel("Cancel");
    // Reached through the close button or the back key, both of which go through Close.
    sheet->SetOnClose([service] { service->AnswerPicker(std::nullopt); });
}

void ShowNotice(Engine::Scene& scene, const std::string& title, const std::string& notice, const std::string& text) {
    StandInSheet* sheet = StandInSheet::Open(scene, SHEET);
    if (!sheet) return;
    sheet->SetTitle(title);
    sheet->SetNotice(notice);
    sheet->SetMessage(text);
    sheet->SetCloseLabel("OK");
}
} // namespace

void StandInScreens::Connect(Platform::DesktopPlatform& platform, Platform::XdgUrlOpener& urls, Engine::Scene& scene) {
    Engine::Scene* s = &scene;
    Platform::DesktopGameServices* services = &platform.GameServices();
    Platform::DesktopSavedGames* games = &platform.SavedGames();
    services->SetLeaderboardPresenter(
        [services, s](const std::string& board) { ShowLeaderboard(*services, *s, board); });
    games->SetPickerPresenter([games, s](const Platform::DesktopSavedGames::Picker& p) { ShowPicker(*games, *s, p); });
    platform.Review().SetNoticePresenter([s](const std::string& message) {
        ShowNotice(*s, "Review", "On a phone, the store's review sheet would open here.", message);
    });
    urls.SetNoAddressPresenter([s](const std::string& message) {
        ShowNotice(*s, "Link", "On a phone, this would open a web page or another app.", message);
    });
    platform.Share().SetNoticePresenter([s](const std::string& message) {
        ShowNotice(*s, "Shared", "On a phone, the share sheet would open here. On this computer, it is kept as files.",
                   message);
    });
}

} // namespace App
