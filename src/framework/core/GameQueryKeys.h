/*
 * Holds the texts that tie a query to the handler registered for it; asker and handler must use
 * the same one. GameTarn::OnCreate registers handlers for IsInGame, ItemOwned and four of the
 * Cloud keys.
 */
#pragma once
/// Names of the custom game queries by which feature modules ask the game for data.

namespace Tarn {

struct GameQueryKeys {
    struct General {
        static constexpr const char* IsInGame = "IsInGame";
    };
    struct Cloud {
        static constexpr const char* ProgressDescription = "ProgressDescription";
        // The text differs from the identifier: a handler registered under the literal
        // "CloudSaveBody" would not match.
        static constexpr const char* CloudSaveBody = "CloudSaveDescription";
        static constexpr const char* DeserialiseCloudSaveData = "DeserialiseCloudSaveData";
        static constexpr const char* BuildCloudSaveData = "BuildCloudSaveData";
        static constexpr const char* IsReadyForCloudSave = "IsReadyForCloudSave";
        static constexpr const char* AccountSaveKey = "AccountSaveKey";
        static constexpr const char* CloudUserId = "CloudUserId";
    };
    struct Ads {
        static constexpr const char* AdLimiting = "AdLimiting";
    };
    struct Analytics {
        static constexpr const char* IsTrackingAllowed = "IsTrackingAllowed";
    };
    struct Inventory {
        static constexpr const char* ItemOwned = "ItemOwned";
    };
};

} // namespace Tarn
