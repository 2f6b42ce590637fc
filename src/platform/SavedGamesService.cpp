/*
 * Turns each snapshot status into its enumerator's own name as fixed text, so a caller can print
 * it without owning or freeing the string.
 */
#include "platform/SavedGamesService.h"

namespace Platform {

const char* ToString(SavedGamesService::Status status) {
    switch (status) {
    case SavedGamesService::Status::Success:
        return "Success";
    case SavedGamesService::Status::NotSignedIn:
        return "NotSignedIn";
    case SavedGamesService::Status::BadName:
        return "BadName";
    case SavedGamesService::Status::NotFound:
        return "NotFound";
    case SavedGamesService::Status::IoError:
        return "IoError";
    case SavedGamesService::Status::Conflict:
        return "Conflict";
    case SavedGamesService::Status::UserClosed:
        return "UserClosed";
    case SavedGamesService::Status::InternalError:
        return "InternalError";
    }
    // Reached only by a value outside the enumerators, such as a bad cast; it reads the same as a
    // real InternalError.
    return "InternalError";
}

} // namespace Platform
