/*
 * Holds the strings and numbers that other code refers to by name, grouped by namespace, with no
 * state and no functions. Being inline constexpr, they can be included in many source files and
 * still have a single definition. The texts are plain character pointers, so compare them as
 * strings: == between two of them compares addresses. For the same reason, joining two of them
 * with + needs a std::string on one side.
 */
#pragma once
/// The game's shared vocabulary of names and numbers: tags, store builds, languages, resource names,
/// statistic keys, notification hours, leaderboards and a few game constants. Constants only.

namespace Game {

namespace Tags {
inline constexpr const char* BLOCKER = "Blocker";
inline constexpr const char* DECO = "Deco";
inline constexpr const char* DESTRUCTIBLE = "Destructible";
inline constexpr const char* EDITOR_ONLY = "EditorOnly";
inline constexpr const char* FAUNA = "Fauna";
inline constexpr const char* FINISH = "Finish";
inline constexpr const char* GAME_CONTROLLER = "GameController";
inline constexpr const char* GRASS = "Grass";
inline constexpr const char* MAIN_CAMERA = "MainCamera";
inline constexpr const char* PLAYER = "Player";
inline constexpr const char* RESPAWN = "Respawn";
inline constexpr const char* TOY = "Toy";
inline constexpr const char* TUTORIAL = "Tutorial";
inline constexpr const char* UNTAGGED = "Untagged";
} // namespace Tags

/// The tags that game code compares against.
namespace TagDefines {
// Each entry here repeats the text of the entry with the same name in Tags. A changed spelling has
// to be made in both places, or objects tagged through one will not match a comparison through the
// other.
inline constexpr const char* TUTORIAL = "Tutorial";
inline constexpr const char* DESTRUCTIBLE = "Destructible";
inline constexpr const char* DECO = "Deco";
inline constexpr const char* PLAYER = "Player";
inline constexpr const char* TOY = "Toy";
inline constexpr const char* FAUNA = "Fauna";
} // namespace TagDefines

namespace SKUDefines {
// One value per store build, not per platform. Android alone has four, so a check for Android in
// general has to accept all four.
inline constexpr const char* IOS = "ios";
inline constexpr const char* ANDROID_GOOGLE = "google";
inline constexpr const char* ANDROID_UNDERGROUND = "underground";
inline constexpr const char* ANDROID_APPSCLUB = "appsclub";
inline constexpr const char* ANDROID_AMAZON = "amazon";
inline constexpr const char* PC = "pc";
inline constexpr const char* WIN8 = "win8";
} // namespace SKUDefines

namespace LanguageCodes {
inline constexpr const char* ENGLISH = "en";
inline constexpr const char* JAPANESE = "ja";
// This code is also the start of the one below. A prefix test for "zh" matches "zh-tw" too, so
// compare the whole code or test the longer one first.
inline constexpr const char* CHINESE = "zh";
inline constexpr const char* CHINESE_T = "zh-tw";
inline constexpr const char* KOREAN = "ko";
} // namespace LanguageCodes

namespace ResourceDefines {
/// Item sprites are "Sprites/" + item id.
inline constexpr const char* SPRITE_PATH = "Sprites/";
// A whole name, unlike SPRITE_PATH above, which is a prefix that needs an item id after it.
inline constexpr const char* COLLECTION_PAGE = "collectionPage";
inline constexpr const char* DIALOG_MEMBERSHIP = "dialogMembership";
} // namespace ResourceDefines

namespace MiscDefines {
inline constexpr const char* COMMA = ",";
// A single char, where COMMA is a string. It splits an id such as "util.streak" into "util" and
// "streak".
inline constexpr char ITEM_ID_SEPARATOR = '.';
inline constexpr int RATE_GAME_INTERVAL_YARDS_INITIAL = 10;
inline constexpr int RATE_GAME_INTERVAL_YARDS = 30;
inline constexpr int NUM_STREETS_FOR_SALE_START_PROMPT = 3;
/// The version whose update re-bases old players' ranks.
inline constexpr int VERSION_RANKING_FIX_1_0 = 110;
inline constexpr int VERSION_APP_TRANSPARENCY = 180;
inline constexpr const char* ITEM_ID_NOINTERNET = "util.nointernet";
inline constexpr const char* ITEM_ID_FIX_STREAK = "util.streak";
inline constexpr const char* ITEM_ID_UPDATE_PROGRESS = "util.progress";
// A complete resource path without a file extension, with nothing to be appended.
inline constexpr const char* DEFAULT_GRASS_SETTINGS = "GrassSettings/Default/grassSettings";
} // namespace MiscDefines

/// Statistic keys.
namespace StatDefines {
// The text is the key, not the constant's name. Renaming a constant is harmless, but changing its
// text makes a different key, and a value stored under the old text is no longer found through it.
inline constexpr const char* STORE_REFRESH_COUNT = "storeRefreshes";
inline constexpr const char* CHESTS_WON_COUNT = "chestsWon";
inline constexpr const char* YARDS_TOTAL = "yardsTotal";
// The key text is shorter than the name suggests, so copy it from here when searching stored data.
// EVENT_ITEM_COUNT_OFFSET below differs from its name in the same way.
inline constexpr const char* CHESTS_OPENED = "chestsOpen";
inline constexpr const char* BEST_DAILY_STREAK = "bestStreak";
inline constexpr const char* REWARDED_ENGAGEMENT = "rewardedEngagement";
inline constexpr const char* GRASS_CUT = "grassCut";
inline constexpr const char* FASTEST_LAWN = "fastestLawn";
inline constexpr const char* BOUGHT_NOADS_IN_BETA = "noAdsInBeta";
inline constexpr const char* NUM_INTERSTITIALS_SEEN = "numInterstitialsSeen";
inline constexpr const char* STREETS_SINCE_CRITTER = "streetsSinceCritter";
inline constexpr const char* STREETS_SINCE_RARE_CRITTER = "streetsSinceRareCritter";
inline constexpr const char* SHOP_VISITS = "shopVisits";
inline constexpr const char* TOTAL_DAILY_SPINS = "totalDailySpins";
inline constexpr const char* STORE_ITEM_INDEX = "storeItemIndex";
inline constexpr const char* EVENT_TOKEN_COUNT = "eventTokenCount";
inline constexpr const char* EVENT_ITEM_COUNT_OFFSET = "eventItemOffset";
inline constexpr const char* STREETS_SINCE_X_PROMO = "streetsSinceXPromo";
inline constexpr const char* SEEN_X_PROMO = "seenXPromo";
inline constexpr const char* CLICKED_X_PROMO = "clickedXPromo";
inline constexpr const char* NEXT_CROSS_PROMO_TYPE = "nextCrossPromoType";
} // namespace StatDefines

namespace NotificationDefines {
/// Local notifications only arrive between these hours.
inline constexpr int MIN_PUSH_HOUR = 8;
// Hours on a 24-hour clock: 8 to 21 runs from eight in the morning to nine in the evening.
inline constexpr int MAX_PUSH_HOUR = 21;
// A string, although it looks like a number. Android tells channels apart by this id, so a new id
// makes a second channel, while the name and description are only what the user reads in the
// settings.
inline constexpr const char* ANDROID_CHANNEL_ID = "1";
inline constexpr const char* ANDROID_CHANNEL_NAME = "Mowing";
inline constexpr const char* ANDROID_CHANNEL_DESCRIPTION = "Mowing Notifications";
inline constexpr const char* NOTIFY_SOUND = "notification_sound";
inline constexpr const char* NOTIFY_ICON = "notify_icon";
} // namespace NotificationDefines

namespace LeaderBoardIds {
inline constexpr const char* STREETS_MOWED = "streetsMowed";
inline constexpr const char* TOTAL_CRITTERS_UNIQUE = "totalUniqueCritters";
// The same text as StatDefines::BEST_DAILY_STREAK, but this one names a leaderboard. Changing one
// does not change the other.
inline constexpr const char* BEST_DAILY_STREAK = "bestStreak";
inline constexpr const char* PARTS_UNLOCKED = "partsUnlocked";
} // namespace LeaderBoardIds

namespace MowingGameServicesDefines {
/// A leaderboard score not yet known.
inline constexpr int SCORE_UNSET = -1;
} // namespace MowingGameServicesDefines

} // namespace Game
