#pragma once
/// Saved-game snapshots as files of one folder (the installation's cloudDir, "cloud/" by default): one
/// file a snapshot, holding its description, time, version and bytes, replaced atomically on commit.
/// A name must be a plain name (letters, digits, '.', '_', '-', not starting with '.'), so no snapshot
/// is ever read or written outside the folder. Needs the local profile to be signed in. A commit over a
/// snapshot that changed since it was opened is a conflict: logged, and resolved by writing the new
/// version. The picker is drawn by whoever sets the presenter; without one it closes at once.

#include "platform/MainThreadQueue.h"
#include "platform/SavedGamesService.h"

#include <filesystem>
#include <optional>

namespace Platform {

class GameServicesPlatform;

class DesktopSavedGames final : public SavedGamesService {
public:
    struct Picker {
        std::string title;
        std::vector<Snapshot> shown; // newest first
        bool allowCreate = false;
        bool allowDelete = false;
    };

    DesktopSavedGames(MainThreadQueue& queue, std::filesystem::path folder, const GameServicesPlatform& profile);

    void Open(const std::string& name, ConflictPolicy policy, std::function<void(Status, Snapshot)> done) override;
    void Read(const Snapshot& snapshot, std::function<void(Status, std::vector<uint8_t>)> done) override;
    void Commit(const Snapshot& snapshot, const std::string& description, std::vector<uint8_t> bytes,
                std::function<void(Status)> done) override;
    void ShowPicker(const std::string& title, int maxShown, bool allowCreate, bool allowDelete,
                    std::function<void(Status, Snapshot)> done) override;

    void SetPickerPresenter(std::function<void(const Picker&)> presenter) { m_presenter = std::move(presenter); }
    /// The player's answer to the open picker: a snapshot's name, or nothing to close it.
    void AnswerPicker(const std::optional<std::string>& name);
    /// Deletes a snapshot from the open picker (when it allows it) and shows the picker again.
    bool DeleteFromPicker(const std::string& name);
    std::vector<Snapshot> List() const;

    static bool IsValidName(const std::string& name);
    std::filesystem::path FileOf(const std::string& name) const { return m_folder / (name + FILE_SUFFIX); }
    static constexpr const char* FILE_SUFFIX = ".snapshot";
    static constexpr size_t MAX_NAME = 100;

private:
    struct Stored {
        Snapshot meta;
        std::vector<uint8_t> bytes;
    };
    /// Nothing with IoError for a file that exists but cannot be read; nothing with NotFound when absent.
    std::optional<Stored> Load(const std::string& name, Status& status) const;
    void Answer(std::function<void()> call) { m_queue.Post(std::move(call)); }

    MainThreadQueue& m_queue;
    std::filesystem::path m_folder;
    const GameServicesPlatform& m_profile;
    std::function<void(const Picker&)> m_presenter;
    std::optional<Picker> m_picker;
    int m_pickerMax = 0;
    std::function<void(Status, Snapshot)> m_pickerDone;
};

} // namespace Platform
