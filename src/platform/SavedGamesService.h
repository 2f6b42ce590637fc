#pragma once
/// Saved-game snapshots of the game-services platform: open by name (resolving a conflict by a policy),
/// read the bytes, commit new bytes with a description, and a picker. Answers come on the main thread
/// in a later frame. A name is a plain file-like name: no path, no "..".

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

class SavedGamesService {
public:
    enum class Status { Success, NotSignedIn, BadName, NotFound, IoError, Conflict, UserClosed, InternalError };
    enum class ConflictPolicy { UseUnmerged, MostRecentlySaved };

    struct Snapshot {
        std::string name;
        std::string description;
        int64_t modifiedMs = 0;
        /// Changes with every commit; what was opened is compared with it to tell a conflict.
        int64_t version = 0;
    };

    virtual ~SavedGamesService() = default;
    /// A missing snapshot opens as a new, empty one.
    virtual void Open(const std::string& name, ConflictPolicy policy, std::function<void(Status, Snapshot)> done) = 0;
    virtual void Read(const Snapshot& snapshot, std::function<void(Status, std::vector<uint8_t>)> done) = 0;
    virtual void Commit(const Snapshot& snapshot, const std::string& description, std::vector<uint8_t> bytes,
                        std::function<void(Status)> done) = 0;
    /// Shows the picker; UserClosed when it is closed without a pick.
    virtual void ShowPicker(const std::string& title, int maxShown, bool allowCreate, bool allowDelete,
                            std::function<void(Status, Snapshot)> done) = 0;
};

const char* ToString(SavedGamesService::Status status);

} // namespace Platform
