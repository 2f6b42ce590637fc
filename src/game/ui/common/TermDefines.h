/*
 * Holds text constants that need no instance, since each is a static constexpr member read through
 * the struct's name. Up to VAN_TITLE_PARTS a value is "GAME/" followed by the constant's own name;
 * from GAME_NAME on the two differ, so there the value has to be read and not inferred. The
 * prefixes and suffixes are C strings, which + cannot join to each other, so one side must be a
 * std::string first. ADDRESS_PREFIX followed by FIELD_SUFFIX, for example, makes
 * "GAME/ADDRESS_FIELD".
 */
#pragma once
/// The game's localisation keys, spelt once so that every screen spells a key the same way. Most are
/// "GAME/" + their own name; a few are prefixes and suffixes that callers join with ids, without
/// separators other than their own ("CRITTERS/" + "BEE" + "_PLURAL"). Keys are case-sensitive.

namespace Game {

// The compiler catches a wrong constant name but not a wrong value: a mistyped key still builds
// and goes unnoticed until it is looked up. The members are pointers to string literals, so
// compare two keys by their characters; == on them compares addresses.
struct TermDefines {
    // Each time unit has a key of its own, so a text that shows days and hours needs DAY_TAG and
    // HOUR_TAG looked up separately.
    static constexpr const char* DAY_TAG = "GAME/DAY_TAG";
    static constexpr const char* HOUR_TAG = "GAME/HOUR_TAG";
    static constexpr const char* MINUTE_TAG = "GAME/MINUTE_TAG";
    static constexpr const char* SECOND_TAG = "GAME/SECOND_TAG";
    static constexpr const char* PLEASE_WAIT = "GAME/PLEASE_WAIT";
    static constexpr const char* CONNECTING_TO_STORE = "GAME/CONNECTING_TO_STORE";
    static constexpr const char* DONE = "GAME/DONE";
    static constexpr const char* NOT_ENOUGH_COINS = "GAME/NOT_ENOUGH_COINS";
    // Pairs with NOT_ENOUGH_COINS, which has no _TITLE ending, unlike the BUY_FAIL and
    // RESTORE_FAIL pairs below.
    static constexpr const char* NOT_ENOUGH_COINS_MSG = "GAME/NOT_ENOUGH_COINS_MSG";
    static constexpr const char* EQUIP = "GAME/EQUIP";
    static constexpr const char* FREE = "GAME/FREE";
    static constexpr const char* BACK = "GAME/BACK";
    // Title and message are tied together by their names alone, so a caller that swaps one for
    // another dialog's key gets no warning.
    static constexpr const char* BUY_FAIL_TITLE = "GAME/BUY_FAIL_TITLE";
    static constexpr const char* BUY_FAIL_MSG = "GAME/BUY_FAIL_MSG";
    static constexpr const char* RESTORE_FAIL_TITLE = "GAME/RESTORE_FAIL_TITLE";
    static constexpr const char* RESTORE_FAIL_MSG = "GAME/RESTORE_FAIL_MSG";
    static constexpr const char* STORE_NOT_CONNECTED = "GAME/STORE_NOT_CONNECTED";
    // One title stands over two bodies, one for chests and one for streaks, so a change to its
    // wording has to suit both.
    static constexpr const char* GO_ONLINE_TITLE = "GAME/GO_ONLINE_TITLE";
    static constexpr const char* GO_ONLINE_CHESTS_BODY = "GAME/GO_ONLINE_CHESTS_BODY";
    static constexpr const char* GO_ONLINE_STREAK_BODY = "GAME/GO_ONLINE_STREAK_BODY";
    // A complete key although it ends like PLURAL_SUFFIX. Appending that suffix again would ask
    // for "GAME/STREETS_MOWED_PLURAL_PLURAL". The wording for one street has its own key,
    // ONE_STREE_MOWED.
    static constexpr const char* STREETS_MOWED_PLURAL = "GAME/STREETS_MOWED_PLURAL";
    static constexpr const char* RIGHT_NOW = "GAME/RIGHT_NOW";
    static constexpr const char* NOW_OPEN = "GAME/NOW_OPEN";
    static constexpr const char* CHEST_START_UNLOCKING = "GAME/CHEST_START_UNLOCKING";
    static constexpr const char* CHEST_UNLOCK_LATER = "GAME/CHEST_UNLOCK_LATER";
    static constexpr const char* LANGUAGE_NAME = "GAME/LANGUAGE_NAME";
    static constexpr const char* WELCOME = "GAME/WELCOME";
    static constexpr const char* CRITTERS_FOUND = "GAME/CRITTERS_FOUND";
    static constexpr const char* CRITTERS_SELECT = "GAME/CRITTERS_SELECT";
    static constexpr const char* CRITTERS_NONE = "GAME/CRITTERS_NONE";
    static constexpr const char* NEW_CRITTER_DISCOVERED = "GAME/NEW_CRITTER_DISCOVERED";
    static constexpr const char* NEW_CRITTER_FOUND = "GAME/NEW_CRITTER_FOUND";
    // Separate from the plain RARE further down, so either wording can change without touching the
    // other.
    static constexpr const char* RARE_CRITTER = "GAME/RARE_CRITTER";
    static constexpr const char* LEGENDARY_CRITTER = "GAME/LEGENDARY_CRITTER";
    // The speeds are numbered from 1 and are whole keys with no shared prefix constant. A
    // zero-based index needs 1 added: index 0 belongs to SPEED_1, index 3 to SPEED_4.
    static constexpr const char* SPEED_1 = "GAME/SPEED_1";
    static constexpr const char* SPEED_2 = "GAME/SPEED_2";
    static constexpr const char* SPEED_3 = "GAME/SPEED_3";
    static constexpr const char* SPEED_4 = "GAME/SPEED_4";
    static constexpr const char* DEFAULT_COMPANY_NAME = "GAME/DEFAULT_COMPANY_NAME";
    // Each notification body has its own key, while the matching _ACTION constants near the end
    // all hold the same one. A new notification therefore needs a constant in both places to
    // follow the pattern.
    static constexpr const char* NOTIFY_STORE_BODY = "GAME/NOTIFY_STORE_BODY";
    static constexpr const char* NOTIFY_CHEST_OPEN_BODY = "GAME/NOTIFY_CHEST_OPEN_BODY";
    static constexpr const char* NOTIFY_CHEST_NOT_UNLOCKING_BODY = "GAME/NOTIFY_CHEST_NOT_UNLOCKING_BODY";
    static constexpr const char* NOTIFY_DAILY_REWARD_BODY = "GAME/NOTIFY_DAILY_REWARD_BODY";
    static constexpr const char* HOW_TO_NOTIFICATIONS_MSG = "GAME/HOW_TO_NOTIFICATIONS_MSG";
    static constexpr const char* HOW_TO_NOTIFICATIONS_TITLE = "GAME/HOW_TO_NOTIFICATIONS_TITLE";
    static constexpr const char* CHEST_READY = "GAME/CHEST_READY";
    static constexpr const char* RATE_TITLE = "GAME/RATE_TITLE";
    static constexpr const char* ERROR_LOGGING_IN_TITLE = "GAME/ERROR_LOGGING_IN_TITLE";
    static constexpr const char* ERROR_LOGGING_IN_GPGS_MSG = "GAME/ERROR_LOGGING_IN_GPGS_MSG";
    static constexpr const char* RATE_GAME_EMAIL_SUBJECT = "GAME/RATE_GAME_EMAIL_SUBJECT";
    static constexpr const char* RATE_GAME_EMAIL_BODY = "GAME/RATE_GAME_EMAIL_BODY";
    // A complete key that is also the beginning of the next two; it is not a prefix for callers to
    // extend.
    static constexpr const char* CHESTS_FULL = "GAME/CHESTS_FULL";
    static constexpr const char* CHESTS_FULL_WARNING = "GAME/CHESTS_FULL_WARNING";
    static constexpr const char* CHESTS_FULL_SORRY = "GAME/CHESTS_FULL_SORRY";
    static constexpr const char* RATE_LEAVE_FEEDBACK = "GAME/RATE_LEAVE_FEEDBACK";
    static constexpr const char* RATE_NEGATIVE_TITLE = "GAME/RATE_NEGATIVE_TITLE";
    static constexpr const char* RATE_NEGATIVE_MSG = "GAME/RATE_NEGATIVE_MSG";
    // Not the same key as CHEST_START_UNLOCKING above, so check which of the two a screen uses
    // before changing either text.
    static constexpr const char* CHEST_START = "GAME/CHEST_START";
    static constexpr const char* CHEST_CANCEL = "GAME/CHEST_CANCEL";
    static constexpr const char* CHEST_HURRY = "GAME/CHEST_HURRY";
    static constexpr const char* CHEST_OTHER = "GAME/CHEST_OTHER";
    static constexpr const char* ITEM_OWNED = "GAME/ITEM_OWNED";
    static constexpr const char* REMINDERS = "GAME/REMINDERS";
    static constexpr const char* REMINDERS_MSG = "GAME/REMINDERS_MSG";
    static constexpr const char* NEW_STREAK = "GAME/NEW_STREAK";
    static constexpr const char* CONSECUTIVE_DAYS = "GAME/CONSECUTIVE_DAYS";
    static constexpr const char* DEFERRED_COMPLETE_TITLE = "GAME/DEFERRED_COMPLETE_TITLE";
    static constexpr const char* DEFERRED_COMPLETE_MSG = "GAME/DEFERRED_COMPLETE_MSG";
    static constexpr const char* GIFT_TITLE = "GAME/GIFT_TITLE";
    static constexpr const char* GIFT_BODY = "GAME/GIFT_BODY";
    static constexpr const char* WHATS_NEW_UPDATE = "GAME/WHATS_NEW_UPDATE";
    static constexpr const char* ALL_ITEMS_OWNED = "GAME/ALL_ITEMS_OWNED";
    // These three are whole keys, so a rarity held as a number has to be mapped to one of them by
    // the caller.
    static constexpr const char* COMMON = "GAME/COMMON";
    static constexpr const char* RARE = "GAME/RARE";
    static constexpr const char* EPIC = "GAME/EPIC";
    static constexpr const char* STATS_BEST_STREAK = "GAME/STATS_BEST_STREAK";
    static constexpr const char* STATS_CRITTERS_SPOTTED = "GAME/STATS_CRITTERS_SPOTTED";
    static constexpr const char* STATS_PICTURES_FOUND = "GAME/STATS_PICTURES_FOUND";
    // Its own key, independent of STREETS_MOWED_PLURAL, so rewording one leaves the other as it
    // was.
    static constexpr const char* STATS_STREETS_MOWED = "GAME/STATS_STREETS_MOWED";
    static constexpr const char* STATS_YARDS_MOWED = "GAME/STATS_YARDS_MOWED";
    static constexpr const char* STATS_ITEMS_FOUND = "GAME/STATS_ITEMS_FOUND";
    static constexpr const char* STATS_EVENT_ITEMS_FOUND = "GAME/STATS_EVENT_ITEMS_FOUND";
    static constexpr const char* STATS_GRASS_BLADES = "GAME/STATS_GRASS_BLADES";
    static constexpr const char* STATS_FASTEST_LAWN = "GAME/STATS_FASTEST_LAWN";
    static constexpr const char* STATS_DISCLAIMER = "GAME/STATS_DISCLAIMER";
    // HALLOWEEN stands beside the four seasons as an equal key, so this run of five cannot be
    // indexed as if it held the seasons alone.
    static constexpr const char* HALLOWEEN = "GAME/HALLOWEEN";
    static constexpr const char* WINTER = "GAME/WINTER";
    static constexpr const char* SPRING = "GAME/SPRING";
    static constexpr const char* SUMMER = "GAME/SUMMER";
    static constexpr const char* AUTUMN = "GAME/AUTUMN";
    static constexpr const char* QUIT_TITLE = "GAME/QUIT_TITLE";
    static constexpr const char* QUIT_MSG = "GAME/QUIT_MSG";
    // The NO text comes before the YES text here, but the advertising pair below has them the
    // other way round. Pick these by name, not by position.
    static constexpr const char* GDPR_OPTIONS_SERVER_DESCRIPTION_NO = "GAME/GDPR_OPTIONS_SERVER_DESCRIPTION_NO";
    static constexpr const char* GDPR_OPTIONS_SERVER_DESCRIPTION_YES = "GAME/GDPR_OPTIONS_SERVER_DESCRIPTION_YES";
    static constexpr const char* GDPR_OPTIONS_ADVERTISING_DESCRIPTION_YES =
        "GAME/GDPR_OPTIONS_ADVERTISING_DESCRIPTION_YES";
    static constexpr const char* GDPR_OPTIONS_ADVERTISING_DESCRIPTION_NO =
        "GAME/GDPR_OPTIONS_ADVERTISING_DESCRIPTION_NO";
    static constexpr const char* AGE_CONSENT_GLOBAL = "GAME/AGE_CONSENT_GLOBAL";
    static constexpr const char* GDPR_SERVERCONSENT_TITLE = "GAME/GDPR_SERVERCONSENT_TITLE";
    static constexpr const char* GDPR_OPTIONS_ADVERTISING_TITLE = "GAME/GDPR_OPTIONS_ADVERTISING_TITLE";
    static constexpr const char* GDPR_OPTIONS_TITLE = "GAME/GDPR_OPTIONS_TITLE";
    static constexpr const char* PRIVACY = "GAME/PRIVACY";
    static constexpr const char* SUPPORT = "GAME/SUPPORT";
    static constexpr const char* TEST_ATT_TITLE = "GAME/TEST_ATT_TITLE";
    static constexpr const char* TEST_ATT_BODY = "GAME/TEST_ATT_BODY";
    static constexpr const char* CLOUDSAVE_NO_GAMES_BODY = "GAME/CLOUDSAVE_NO_GAMES_BODY";
    static constexpr const char* CLOUDSAVE_BUTTON_INFO = "GAME/CLOUDSAVE_BUTTON_INFO";
    static constexpr const char* CLOUDSAVE_BUTTON_RESTORE = "GAME/CLOUDSAVE_BUTTON_RESTORE";
    static constexpr const char* CLOUDSAVE_BUTTON_MORE = "GAME/CLOUDSAVE_BUTTON_MORE";
    static constexpr const char* ALSO_BY_ORIEL = "GAME/ALSO_BY_ORIEL";
    // The title carries no EVENT_ in its key although the description after it does, so the one
    // cannot be derived from the other by changing the ending.
    static constexpr const char* UPDATE_TITLE = "GAME/UPDATE_TITLE";
    static constexpr const char* EVENT_UPDATE_DESC = "GAME/EVENT_UPDATE_DESC";
    static constexpr const char* EVENT_PLAYMORE_TITLE = "GAME/EVENT_PLAYMORE_TITLE";
    static constexpr const char* EVENT_PLAYMORE_DESC = "GAME/EVENT_PLAYMORE_DESC";
    static constexpr const char* UPDATE = "GAME/UPDATE";
    static constexpr const char* BETA_UPDATE = "GAME/BETA_UPDATE";
    static constexpr const char* BETA_THANKS = "GAME/BETA_THANKS";
    static constexpr const char* BETA_REVIEW = "GAME/BETA_REVIEW";
    static constexpr const char* THANK_YOU = "GAME/THANK_YOU";
    static constexpr const char* DIALOG_COLLECTION_COMPLETE_TITLE = "GAME/DIALOG_COLLECTION_COMPLETE_TITLE";
    static constexpr const char* DIALOG_COLLECTION_COMPLETE_BODY = "GAME/DIALOG_COLLECTION_COMPLETE_BODY";
    static constexpr const char* DIALOG_NO_ADS_SALE_BODY = "GAME/DIALOG_NO_ADS_SALE_BODY";
    static constexpr const char* DIALOG_GEMS_SALE_TITLE = "GAME/DIALOG_GEMS_SALE_TITLE";
    static constexpr const char* DIALOG_GEMS_SALE_BODY = "GAME/DIALOG_GEMS_SALE_BODY";
    static constexpr const char* ADVERT_INCOMING = "GAME/ADVERT_INCOMING";
    // The spelling is part of the key. Altering it here alone would make the lookup ask for a
    // different entry, so the constant's value and the localisation data have to change together.
    static constexpr const char* ADVERT_SUCESSFULL = "GAME/ADVERT_SUCESSFULL";
    static constexpr const char* EVENT_STARTED = "GAME/EVENT_STARTED";
    static constexpr const char* EVENT_INFO = "GAME/EVENT_INFO";
    // Distinct from EVENT_COMPLETE_TITLE and EVENT_COMPLETE_BODY below, which are full keys and
    // not this one with something joined on at run time.
    static constexpr const char* EVENT_COMPLETE = "GAME/EVENT_COMPLETE";
    static constexpr const char* EVENT_PRIZE = "GAME/EVENT_PRIZE";
    static constexpr const char* EVENT_PRIZE_INFO = "GAME/EVENT_PRIZE_INFO";
    static constexpr const char* EVENT_COUNT_INFO = "GAME/EVENT_COUNT_INFO";
    static constexpr const char* EVENT_FIRST_ITEM = "GAME/EVENT_FIRST_ITEM";
    static constexpr const char* EVENT_COMPLETE_TITLE = "GAME/EVENT_COMPLETE_TITLE";
    static constexpr const char* EVENT_COMPLETE_BODY = "GAME/EVENT_COMPLETE_BODY";
    static constexpr const char* SHARE_MOWER_MESSAGE = "GAME/SHARE_MOWER_MESSAGE";
    static constexpr const char* VAN_TITLE_CONSUMABLES = "GAME/VAN_TITLE_CONSUMABLES";
    static constexpr const char* VAN_TITLE_PREMIUM = "GAME/VAN_TITLE_PREMIUM";
    static constexpr const char* VAN_TITLE_PARTS = "GAME/VAN_TITLE_PARTS";

    /// The game's title.
    static constexpr const char* GAME_NAME = "GAME/APP_NAME";
    // A single char, not a string. Appending it to a std::string works, but adding it to a C
    // string moves the pointer: '_' is 95 in ASCII, so PREFIX_SET + TERM_ID_SEPARATOR would point
    // 95 bytes on instead of giving "SETS/_".
    static constexpr char TERM_ID_SEPARATOR = '_';
    /// + a set id in upper case: a mower-part set's display name.
    static constexpr const char* PREFIX_SET = "SETS/";
    /// + a collection id: the catalogue id of that collection's hat.
    static constexpr const char* HAT_PREFIX = "hat.";
    // The key says OK where the constant says COMPLETE. The failure texts are RESTORE_FAIL_TITLE
    // and RESTORE_FAIL_MSG, whose keys do follow their names.
    static constexpr const char* RESTORE_COMPLETE_TITLE = "GAME/RESTORE_OK_TITLE";
    static constexpr const char* RESTORE_COMPLETE_MSG = "GAME/RESTORE_OK_MSG";
    /// + a rank number: the rank's letter.
    static constexpr const char* RANK_LETTERS = "LETTERS/LETTER_";
    // The constant and its key are spelt differently, and only the key's text matters to a lookup.
    // Renaming the constant affects the code that uses it and no localisation entry.
    static constexpr const char* ONE_STREE_MOWED = "GAME/ONE_STREET_MOWED";
    // A full key in the GAME group. It takes no rank number, unlike RANK_LETTERS above and
    // RANK_PREFIX below, where a 3 would give "LETTERS/LETTER_3" and "RANKS/3".
    static constexpr const char* RANK_NUMBER = "GAME/RANK";
    // This one is a key to look up, while STREETS_TEXT_SINGLE_EN below is finished text. Treating
    // them alike would either show a raw key or search for "1 Street".
    static constexpr const char* STREETS_TEXT = "GAME/STREETS_TO_GO";
    /// Shown as it is, in English.
    static constexpr const char* STREETS_TEXT_SINGLE_EN = "1 Street";
    /// + a rank number: the rank's name.
    static constexpr const char* RANK_PREFIX = "RANKS/";
    /// + a critter or collection id in upper case: its display name.
    static constexpr const char* CRITTER_PREFIX = "CRITTERS/";
    /// Appended for the plural form.
    static constexpr const char* PLURAL_SUFFIX = "_PLURAL";
    /// Local notifications all carry the game's name as their title.
    static constexpr const char* NOTIFY_STORE_ACTION = "GAME/APP_NAME";
    // Repeats the literal of GAME_NAME instead of referring to it. If the title's key ever
    // changes, GAME_NAME and all four _ACTION constants have to be edited.
    static constexpr const char* NOTIFY_CHEST_OPEN_ACTION = "GAME/APP_NAME";
    static constexpr const char* NOTIFY_CHEST_NOT_UNLOCKING_ACTION = "GAME/APP_NAME";
    static constexpr const char* NOTIFY_DAILY_REWARD_ACTION = "GAME/APP_NAME";
    // The key is the general "GAME/SETTINGS", so a new text for this action changes it wherever
    // else that key is used.
    static constexpr const char* ACTION_GOTO_SETTINGS = "GAME/SETTINGS";
    // The key ends in _NEW, so it names a different entry from "GAME/RATE_MSG".
    static constexpr const char* RATE_MSG = "GAME/RATE_MSG_NEW";
    // Despite the general name, the key belongs to the RATE_ group; reusing it elsewhere ties that
    // screen to the rating wording.
    static constexpr const char* LATER = "GAME/RATE_LATER";
    /// + a yard's address style: its address format.
    static constexpr const char* ADDRESS_PREFIX = "GAME/ADDRESS_";
    /// The address style of a field.
    static constexpr const char* FIELD_SUFFIX = "FIELD";
    // The value is the key of the dialog's body, and no title key is declared beside it.
    static constexpr const char* CURRENCY_DIALOG = "GAME/CURRENCY_DIALOG_BODY";
    // Lives in the ONBOARDING group together with the van's introduction, so a search under
    // "GAME/" does not find it.
    static constexpr const char* TUTORIAL_LETS_MOW = "ONBOARDING/LETS_MOW";
    // One combined text with its own key, not built from PRIVACY and SUPPORT, so changing those
    // two leaves it alone.
    static constexpr const char* PRIVACY_AND_SUPPORT = "GAME/PRIVACY_SUPPORT";
    // The key has no BUTTON_ in it, unlike the other CLOUDSAVE_BUTTON_ constants above.
    static constexpr const char* CLOUDSAVE_BUTTON_FIND = "GAME/CLOUDSAVE_FIND_MY_GAME";
    // The title's key leaves out SALE while its body, DIALOG_NO_ADS_SALE_BODY, keeps it.
    static constexpr const char* DIALOG_NO_ADS_SALE_TITLE = "GAME/DIALOG_NO_ADS_TITLE";
    // The key starts with OFFER_, which its counterparts ADVERT_INCOMING and ADVERT_SUCESSFULL do
    // not.
    static constexpr const char* ADVERT_FAILED = "GAME/OFFER_ADVERT_FAILED";
    static constexpr const char* ADVERT_REWARDED_INT_TIME = "GAME/REWARDED_INT_TIME_START";
    /// + a picture id in upper case: the lawn picture's title.
    static constexpr const char* LAWN_PIC_TITLE = "LAWN_PICS/";
    /// Appended to a title key for its description.
    static constexpr const char* LAWN_PIC_DESCRIPTION = "_DESC";
    // Has no group and slash like the keys around it; the leading # belongs to the text.
    static constexpr const char* SHARE_MOWER_HASHTAG = "#Greenstripe";
    /// The van's introduction, step by step (there is no step 4).
    static constexpr const char* VAN_INTRO_0 = "ONBOARDING/VAN_INTRO_0";
    static constexpr const char* VAN_INTRO_1 = "ONBOARDING/VAN_INTRO_1";
    static constexpr const char* VAN_INTRO_2 = "ONBOARDING/VAN_INTRO_2";
    static constexpr const char* VAN_INTRO_3 = "ONBOARDING/VAN_INTRO_3";
    // The numbers jump from 3 to 5, so there are seven steps though the last is number 7. Code
    // that counts through them or builds the key from a number has to step over 4.
    static constexpr const char* VAN_INTRO_5 = "ONBOARDING/VAN_INTRO_5";
    static constexpr const char* VAN_INTRO_6 = "ONBOARDING/VAN_INTRO_6";
    static constexpr const char* VAN_INTRO_7 = "ONBOARDING/VAN_INTRO_7";
};

} // namespace Game
