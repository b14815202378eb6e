// The game's text table: its keys, its 27 language files, and the language picker.
#pragma once

#include "localization/localization.h"

#include <array>

namespace brimlo {

/// One per run; the captions of every screen are bound through it.
class LocalizationGAMETITLE : public Localization {
public:
    // Each constant holds its own name as text, and that text is the key to hand to getTxt for the
    // words in the chosen language. The compiler checks the spelling of a constant, while a bare
    // string with a typing error would compile and find no text. The views point at string
    // literals, which live as long as the program, so a view may be stored or passed on without
    // copying its characters.
    static constexpr std::string_view IDS_TR_GAMENAME = "IDS_TR_GAMENAME";
    // Positions in VOCABULARY count from zero, so this key is entry 1 and IDS_TR_PLAY is entry 2.
    // A new key goes at the same place in both lists and moves each later entry by one, which
    // matters to code that holds an index instead of the constant.
    static constexpr std::string_view IDS_TR_BONUS = "IDS_TR_BONUS";
    static constexpr std::string_view IDS_TR_PLAY = "IDS_TR_PLAY";
    static constexpr std::string_view IDS_TR_MORE_GAMES = "IDS_TR_MORE_GAMES";
    static constexpr std::string_view IDS_TR_NEXT = "IDS_TR_NEXT";
    static constexpr std::string_view IDS_TR_SKIP = "IDS_TR_SKIP";
    // Begins like IDS_TR_PLAY but is a key of its own, because the dictionary's map is keyed by
    // the whole string. When the chosen language has no text for it, getTxt asks the reserve
    // dictionary for this same key, not for a shorter one.
    static constexpr std::string_view IDS_TR_PLAY_MORE = "IDS_TR_PLAY_MORE";
    static constexpr std::string_view IDS_TR_SHOW = "IDS_TR_SHOW";
    static constexpr std::string_view IDS_TR_RESET = "IDS_TR_RESET";
    static constexpr std::string_view IDS_TR_REPLAY = "IDS_TR_REPLAY";
    static constexpr std::string_view IDS_TR_PRINT = "IDS_TR_PRINT";
    static constexpr std::string_view IDS_TR_SAVE = "IDS_TR_SAVE";
    static constexpr std::string_view IDS_TR_MORE_GIRL_GAMES = "IDS_TR_MORE_GIRL_GAMES";
    static constexpr std::string_view IDS_TR_HELP = "IDS_TR_HELP";
    static constexpr std::string_view IDS_TR_MENU = "IDS_TR_MENU";
    static constexpr std::string_view IDS_TR_START = "IDS_TR_START";
    static constexpr std::string_view IDS_TR_TIME = "IDS_TR_TIME";
    static constexpr std::string_view IDS_TR_SCORE = "IDS_TR_SCORE";
    // Singular and plural are two keys with a text each. Nothing in this class picks between them
    // by a count, so the caller names the one it needs.
    static constexpr std::string_view IDS_TR_HINT = "IDS_TR_HINT";
    static constexpr std::string_view IDS_TR_HINTS = "IDS_TR_HINTS";
    static constexpr std::string_view IDS_TR_COOKING_GAMES = "IDS_TR_COOKING_GAMES";
    static constexpr std::string_view IDS_TR_DRESS_UP_GAMES = "IDS_TR_DRESS_UP_GAMES";
    static constexpr std::string_view IDS_TR_TIMES_UP = "IDS_TR_TIMES_UP";
    static constexpr std::string_view IDS_TR_WELL_DONE = "IDS_TR_WELL_DONE";
    static constexpr std::string_view IDS_TR_BACK = "IDS_TR_BACK";
    static constexpr std::string_view IDS_TR_TRY_AGAIN = "IDS_TR_TRY_AGAIN";
    static constexpr std::string_view IDS_TR_ON = "IDS_TR_ON";
    static constexpr std::string_view IDS_TR_OFF = "IDS_TR_OFF";
    static constexpr std::string_view IDS_TR_DONE = "IDS_TR_DONE";
    static constexpr std::string_view IDS_TR_PLAY_AGAIN = "IDS_TR_PLAY_AGAIN";
    static constexpr std::string_view IDS_TR_HAPPINESS_BAR = "IDS_TR_HAPPINESS_BAR";
    static constexpr std::string_view IDS_TR_RANDOM = "IDS_TR_RANDOM";
    // The keys that begin with IDS_TR_RATE lie in three separate runs of VOCABULARY: entries 32 to
    // 34, 49 to 51 and 55 to 57. A single index range from the first to the last would also take
    // in unrelated keys such as IDS_TR_LOADING, so select them by name.
    static constexpr std::string_view IDS_TR_RATE_US = "IDS_TR_RATE_US";
    static constexpr std::string_view IDS_TR_RATE_AND_COMMENT = "IDS_TR_RATE_AND_COMMENT";
    static constexpr std::string_view IDS_TR_RATE_NOW = "IDS_TR_RATE_NOW";
    static constexpr std::string_view IDS_TR_NOT_NOW = "IDS_TR_NOT_NOW";
    static constexpr std::string_view IDS_TR_DO_NOT_ASK_AGAIN = "IDS_TR_DO_NOT_ASK_AGAIN";
    static constexpr std::string_view IDS_TR_WALLPAPER_SUCCESS = "IDS_TR_WALLPAPER_SUCCESS";
    static constexpr std::string_view IDS_TR_WALLPAPER_SAVED = "IDS_TR_WALLPAPER_SAVED";
    static constexpr std::string_view IDS_TR_LOADING = "IDS_TR_LOADING";
    static constexpr std::string_view IDS_TR_PLEASE_WAIT = "IDS_TR_PLEASE_WAIT";
    static constexpr std::string_view IDS_TR_EXIT_THE_GAME = "IDS_TR_EXIT_THE_GAME";
    static constexpr std::string_view IDS_TR_YES = "IDS_TR_YES";
    static constexpr std::string_view IDS_TR_NO = "IDS_TR_NO";
    static constexpr std::string_view IDS_TR_RESUME_THE_GAME = "IDS_TR_RESUME_THE_GAME";
    static constexpr std::string_view IDS_TR_LEAVE_THE_GAME = "IDS_TR_LEAVE_THE_GAME";
    static constexpr std::string_view IDS_TR_TAP_HERE_TO_RESUME = "IDS_TR_TAP_HERE_TO_RESUME";
    static constexpr std::string_view IDS_TR_TAP = "IDS_TR_TAP";
    static constexpr std::string_view IDS_TR_LEVEL = "IDS_TR_LEVEL";
    static constexpr std::string_view IDS_TR_RATE_DO_YOU_LIKE_THIS_GAME = "IDS_TR_RATE_DO_YOU_LIKE_THIS_GAME";
    static constexpr std::string_view IDS_TR_RATE_SORRY_TEXT = "IDS_TR_RATE_SORRY_TEXT";
    static constexpr std::string_view IDS_TR_RATE_LEAVE_YOUR_MESSAGE = "IDS_TR_RATE_LEAVE_YOUR_MESSAGE";
    static constexpr std::string_view IDS_TR_CANCEL = "IDS_TR_CANCEL";
    static constexpr std::string_view IDS_TR_SEND = "IDS_TR_SEND";
    static constexpr std::string_view IDS_TR_THANK_YOU = "IDS_TR_THANK_YOU";
    static constexpr std::string_view IDS_TR_RATE_US_IF_YOU_LIKE_THIS_GAME =
        "IDS_TR_RATE_US_IF_YOU_LIKE_THIS_GAME";
    static constexpr std::string_view IDS_TR_RATE_SEND_COMMENT = "IDS_TR_RATE_SEND_COMMENT";
    static constexpr std::string_view IDS_TR_RATE_TYPE_YOUR_MESSAGE = "IDS_TR_RATE_TYPE_YOUR_MESSAGE";
    static constexpr std::string_view IDS_TR_HISTORY = "IDS_TR_HISTORY";
    static constexpr std::string_view IDS_TR_LOAD = "IDS_TR_LOAD";
    static constexpr std::string_view IDS_TR_WALLPAPER = "IDS_TR_WALLPAPER";
    static constexpr std::string_view IDS_TR_PHOTO_ALBUM = "IDS_TR_PHOTO_ALBUM";
    static constexpr std::string_view IDS_TR_OK = "IDS_TR_OK";
    static constexpr std::string_view IDS_TR_CLOSE = "IDS_TR_CLOSE";
    // These three do not stand in order of difficulty: easy is entry 64, hard is 65 and medium is
    // 66. Adding a level of 0, 1 or 2 to the first index would therefore give hard for the middle
    // level and medium for the top one. Choose the constant by name instead.
    static constexpr std::string_view IDS_TR_EASY = "IDS_TR_EASY";
    static constexpr std::string_view IDS_TR_HARD = "IDS_TR_HARD";
    static constexpr std::string_view IDS_TR_MEDIUM = "IDS_TR_MEDIUM";
    static constexpr std::string_view IDS_TR_CHOOSE_A_SLOT = "IDS_TR_CHOOSE_A_SLOT";
    static constexpr std::string_view IDS_TR_CONTINUE = "IDS_TR_CONTINUE";
    static constexpr std::string_view IDS_TR_MARKET = "IDS_TR_MARKET";
    static constexpr std::string_view IDS_TR_CHOOSE_AN_IMAGE = "IDS_TR_CHOOSE_AN_IMAGE";
    static constexpr std::string_view IDS_TR_BACKGROUND = "IDS_TR_BACKGROUND";
    // Ten words of praise stand in one run from here to IDS_TR_VERY_NICE, entries 72 to 81. An
    // offset of 0 to 9 from entry 72 reaches each of them, as long as no key is put in or taken
    // out before or among them. IDS_TR_WELL_DONE is not part of the run; it is entry 23.
    static constexpr std::string_view IDS_TR_FANTASTIC = "IDS_TR_FANTASTIC";
    static constexpr std::string_view IDS_TR_FABULOUS = "IDS_TR_FABULOUS";
    static constexpr std::string_view IDS_TR_GREAT_JOB = "IDS_TR_GREAT_JOB";
    static constexpr std::string_view IDS_TR_VERY_GOOD = "IDS_TR_VERY_GOOD";
    static constexpr std::string_view IDS_TR_NICE = "IDS_TR_NICE";
    static constexpr std::string_view IDS_TR_AMAZING = "IDS_TR_AMAZING";
    static constexpr std::string_view IDS_TR_AWESOME = "IDS_TR_AWESOME";
    static constexpr std::string_view IDS_TR_EXCELLENT = "IDS_TR_EXCELLENT";
    static constexpr std::string_view IDS_TR_GREAT_WORK = "IDS_TR_GREAT_WORK";
    static constexpr std::string_view IDS_TR_VERY_NICE = "IDS_TR_VERY_NICE";
    static constexpr std::string_view IDS_TR_OVERWRITE = "IDS_TR_OVERWRITE";
    static constexpr std::string_view IDS_TR_BEST_SCORE = "IDS_TR_BEST_SCORE";
    static constexpr std::string_view IDS_TR_WORLD_RANKING = "IDS_TR_WORLD_RANKING";
    static constexpr std::string_view IDS_TR_RANK = "IDS_TR_RANK";
    // Six titles stand in one run from here to IDS_TR_SUPER_GOD, entries 86 to 91. The class holds
    // just their keys and no limits for reaching them, so a change of order here changes indexes
    // but no rule of the game in this class.
    static constexpr std::string_view IDS_TR_NEWBIE = "IDS_TR_NEWBIE";
    static constexpr std::string_view IDS_TR_ROCKY = "IDS_TR_ROCKY";
    static constexpr std::string_view IDS_TR_VETERAN = "IDS_TR_VETERAN";
    static constexpr std::string_view IDS_TR_MASTER = "IDS_TR_MASTER";
    static constexpr std::string_view IDS_TR_GOD = "IDS_TR_GOD";
    static constexpr std::string_view IDS_TR_SUPER_GOD = "IDS_TR_SUPER_GOD";
    static constexpr std::string_view IDS_TR_AVAILABLE_MINIGAMES = "IDS_TR_AVAILABLE_MINIGAMES";
    static constexpr std::string_view IDS_TR_CONGRATULATIONS = "IDS_TR_CONGRATULATIONS";
    static constexpr std::string_view IDS_TR_GAME_OVER = "IDS_TR_GAME_OVER";
    static constexpr std::string_view IDS_TR_TRASH = "IDS_TR_TRASH";
    static constexpr std::string_view IDS_TR_PAUSE = "IDS_TR_PAUSE";
    static constexpr std::string_view IDS_TR_GOAL = "IDS_TR_GOAL";
    static constexpr std::string_view IDS_TR_TARGET = "IDS_TR_TARGET";
    static constexpr std::string_view IDS_TR_CHOOSE_MODE = "IDS_TR_CHOOSE_MODE";
    static constexpr std::string_view IDS_TR_CHOOSE_LEVEL = "IDS_TR_CHOOSE_LEVEL";
    static constexpr std::string_view IDS_TR_CHOOSE_RECIPE = "IDS_TR_CHOOSE_RECIPE";
    // This is entry 102, the last before the numbered keys, which fill entries 103 to 118. Number
    // n of those is therefore VOCABULARY[102 + n]: 1 gives entry 103 and 16 gives entry 118. A key
    // added above shifts that base, while the function below goes on working, since it reads its
    // own array.
    static constexpr std::string_view IDS_TR_TAP_TO_EAT = "IDS_TR_TAP_TO_EAT";
    /// `IDS_TR_QUILLA_HOUSE_CRAFT(1)` to `(16)`.
    static constexpr std::array<std::string_view, 16> QUILLA_HOUSE_CRAFT_KEYS{
        "IDS_TR_QUILLA_HOUSE_CRAFT_1",  "IDS_TR_QUILLA_HOUSE_CRAFT_2",  "IDS_TR_QUILLA_HOUSE_CRAFT_3",
        "IDS_TR_QUILLA_HOUSE_CRAFT_4",  "IDS_TR_QUILLA_HOUSE_CRAFT_5",  "IDS_TR_QUILLA_HOUSE_CRAFT_6",
        "IDS_TR_QUILLA_HOUSE_CRAFT_7",  "IDS_TR_QUILLA_HOUSE_CRAFT_8",  "IDS_TR_QUILLA_HOUSE_CRAFT_9",
        "IDS_TR_QUILLA_HOUSE_CRAFT_10", "IDS_TR_QUILLA_HOUSE_CRAFT_11", "IDS_TR_QUILLA_HOUSE_CRAFT_12",
        "IDS_TR_QUILLA_HOUSE_CRAFT_13", "IDS_TR_QUILLA_HOUSE_CRAFT_14", "IDS_TR_QUILLA_HOUSE_CRAFT_15",
        "IDS_TR_QUILLA_HOUSE_CRAFT_16",
    };
    // Numbers count from 1 and the array from 0, so 1 reads index 0 and 16 reads index 15. The
    // range is checked by at(): 17 asks for index 16 and throws std::out_of_range, and 0 becomes
    // -1, which the cast to std::size_t turns into a huge index that throws as well. In a constant
    // expression such a number does not compile.
    static constexpr std::string_view IDS_TR_QUILLA_HOUSE_CRAFT(int number) {
        return QUILLA_HOUSE_CRAFT_KEYS.at(std::size_t(number - 1));
    }
    // The entries go on at 119 here, after the sixteen numbered keys. A seventeenth of those would
    // need a larger size for QUILLA_HOUSE_CRAFT_KEYS, one more line in VOCABULARY and a total of
    // 175, and it would move this key to entry 120.
    static constexpr std::string_view IDS_TR_ARCADE_MODE = "IDS_TR_ARCADE_MODE";
    static constexpr std::string_view IDS_TR_STEP = "IDS_TR_STEP";
    static constexpr std::string_view IDS_TR_BUY = "IDS_TR_BUY";
    static constexpr std::string_view IDS_TR_TOTAL_EARNINGS = "IDS_TR_TOTAL_EARNINGS";
    static constexpr std::string_view IDS_TR_COINS = "IDS_TR_COINS";
    static constexpr std::string_view IDS_TR_SECONDS = "IDS_TR_SECONDS";
    static constexpr std::string_view IDS_TR_EARNINGS = "IDS_TR_EARNINGS";
    static constexpr std::string_view IDS_TR_BUY_TIME = "IDS_TR_BUY_TIME";
    static constexpr std::string_view IDS_TR_DAY = "IDS_TR_DAY";
    static constexpr std::string_view IDS_TR_NEW_ITEM = "IDS_TR_NEW_ITEM";
    static constexpr std::string_view IDS_TR_ARE_YOU_SURE = "IDS_TR_ARE_YOU_SURE";
    static constexpr std::string_view IDS_TR_GOAL_OF_THE_DAY = "IDS_TR_GOAL_OF_THE_DAY";
    static constexpr std::string_view IDS_TR_INSTRUCTIONS = "IDS_TR_INSTRUCTIONS";
    static constexpr std::string_view IDS_TR_WRONG = "IDS_TR_WRONG";
    static constexpr std::string_view IDS_TR_COMPLETED = "IDS_TR_COMPLETED";
    static constexpr std::string_view IDS_TR_COOKING = "IDS_TR_COOKING";
    static constexpr std::string_view IDS_TR_FACTORY = "IDS_TR_FACTORY";
    static constexpr std::string_view IDS_TR_DECORATING = "IDS_TR_DECORATING";
    static constexpr std::string_view IDS_TR_SHOP = "IDS_TR_SHOP";
    static constexpr std::string_view IDS_TR_FREE = "IDS_TR_FREE";
    static constexpr std::string_view IDS_TR_ARCADE = "IDS_TR_ARCADE";
    static constexpr std::string_view IDS_TR_STATS = "IDS_TR_STATS";
    static constexpr std::string_view IDS_TR_INSTALL = "IDS_TR_INSTALL";
    static constexpr std::string_view IDS_TR_PLAY_MODE = "IDS_TR_PLAY_MODE";
    static constexpr std::string_view IDS_TR_PARTY_MODE = "IDS_TR_PARTY_MODE";
    static constexpr std::string_view IDS_TR_LEADERBOARD = "IDS_TR_LEADERBOARD";
    static constexpr std::string_view IDS_TR_FAILED = "IDS_TR_FAILED";
    static constexpr std::string_view IDS_TR_BEST_TIME = "IDS_TR_BEST_TIME";
    static constexpr std::string_view IDS_TR_CURRENT_TIME = "IDS_TR_CURRENT_TIME";
    static constexpr std::string_view IDS_TR_NEXT_LEVEL = "IDS_TR_NEXT_LEVEL";
    static constexpr std::string_view IDS_TR_SAVED_SUCCESSFULLY = "IDS_TR_SAVED_SUCCESSFULLY";
    // The spelling of this string is the key itself, so it has to agree letter by letter with the
    // key in the language files. Changing it here alone would leave the lookup without a text. It
    // is also a different key from IDS_TR_WALLPAPER_SUCCESS, with a text of its own.
    static constexpr std::string_view IDS_TR_WALLPAPER_SUCESSFULLY_SET = "IDS_TR_WALLPAPER_SUCESSFULLY_SET";
    static constexpr std::string_view IDS_TR_NOT_ENOUGH_FREE_SPACE_ON_DISK =
        "IDS_TR_NOT_ENOUGH_FREE_SPACE_ON_DISK";
    static constexpr std::string_view IDS_TR_COMING_SOON = "IDS_TR_COMING_SOON";
    static constexpr std::string_view IDS_TR_NEW_RECORD = "IDS_TR_NEW_RECORD";
    static constexpr std::string_view IDS_TR_GIVE_UP = "IDS_TR_GIVE_UP";
    static constexpr std::string_view IDS_TR_MOVES = "IDS_TR_MOVES";
    static constexpr std::string_view IDS_TR_BEST = "IDS_TR_BEST";
    static constexpr std::string_view IDS_TR_NEW = "IDS_TR_NEW";
    static constexpr std::string_view IDS_TR_WATCH_VIDEO = "IDS_TR_WATCH_VIDEO";
    static constexpr std::string_view IDS_TR_BUY_COINS = "IDS_TR_BUY_COINS";
    static constexpr std::string_view IDS_TR_YOUR_COINS = "IDS_TR_YOUR_COINS";
    static constexpr std::string_view IDS_TR_COLLECT_COINS = "IDS_TR_COLLECT_COINS";
    static constexpr std::string_view IDS_TR_ADDED_TO_YOUR_CLOSET = "IDS_TR_ADDED_TO_YOUR_CLOSET";
    // The key has DONT without an apostrophe, since the name of a constant cannot contain one and
    // name and string are the same here. The words on the screen come from the language file,
    // where the text is free to be written with it.
    static constexpr std::string_view IDS_TR_YOU_DONT_HAVE_ENOUGH_COINS = "IDS_TR_YOU_DONT_HAVE_ENOUGH_COINS";
    static constexpr std::string_view IDS_TR_ADDED_TO_COINS = "IDS_TR_ADDED_TO_COINS";
    static constexpr std::string_view IDS_TR_EXIT = "IDS_TR_EXIT";
    static constexpr std::string_view IDS_TR_MISSION = "IDS_TR_MISSION";
    static constexpr std::string_view IDS_TR_LEVEL_UP = "IDS_TR_LEVEL_UP";
    // A key that reads like a sentence is still just a name for a text. Rewording the sentence is
    // done in the language files and leaves this string as it is. Renaming the key means changing
    // the constant, its line in VOCABULARY and the key in each language file together, or getTxt
    // no longer finds the text.
    static constexpr std::string_view IDS_TR_I_DONT_HAVE_ANY_JOB_AM_POOR_STILL =
        "IDS_TR_I_DONT_HAVE_ANY_JOB_AM_POOR_STILL";
    static constexpr std::string_view IDS_TR_AM_GOING_TO_SEARCH_FOR_A_JOB =
        "IDS_TR_AM_GOING_TO_SEARCH_FOR_A_JOB";
    static constexpr std::string_view IDS_TR_EXECUTIVE_HEAD_CHEF_JOB_POST =
        "IDS_TR_EXECUTIVE_HEAD_CHEF_JOB_POST";
    static constexpr std::string_view IDS_TR_GOOD_NEWS_I_GOT_JOB = "IDS_TR_GOOD_NEWS_I_GOT_JOB";
    static constexpr std::string_view IDS_TR_CHOOSE_A_MODEL = "IDS_TR_CHOOSE_A_MODEL";
    // This is entry 173, the last of 174: 103 keys before the numbered ones, 16 numbered and 55
    // after them. The size of VOCABULARY is written out, so one entry too many does not compile.
    // One too few does compile and leaves an empty view at the end, which then counts as a key
    // without characters.
    static constexpr std::string_view IDS_TR_CHOOSE_CHARACTER = "IDS_TR_CHOOSE_CHARACTER";

    /// Every key above, in this order: a vocabulary shared with other games.
    static constexpr std::array<std::string_view, 174> VOCABULARY{
        IDS_TR_GAMENAME,
        IDS_TR_BONUS,
        IDS_TR_PLAY,
        IDS_TR_MORE_GAMES,
        IDS_TR_NEXT,
        IDS_TR_SKIP,
        IDS_TR_PLAY_MORE,
        IDS_TR_SHOW,
        IDS_TR_RESET,
        IDS_TR_REPLAY,
        IDS_TR_PRINT,
        IDS_TR_SAVE,
        IDS_TR_MORE_GIRL_GAMES,
        IDS_TR_HELP,
        IDS_TR_MENU,
        IDS_TR_START,
        IDS_TR_TIME,
        IDS_TR_SCORE,
        IDS_TR_HINT,
        IDS_TR_HINTS,
        IDS_TR_COOKING_GAMES,
        IDS_TR_DRESS_UP_GAMES,
        IDS_TR_TIMES_UP,
        IDS_TR_WELL_DONE,
        IDS_TR_BACK,
        IDS_TR_TRY_AGAIN,
        IDS_TR_ON,
        IDS_TR_OFF,
        IDS_TR_DONE,
        IDS_TR_PLAY_AGAIN,
        IDS_TR_HAPPINESS_BAR,
        IDS_TR_RANDOM,
        IDS_TR_RATE_US,
        IDS_TR_RATE_AND_COMMENT,
        IDS_TR_RATE_NOW,
        IDS_TR_NOT_NOW,
        IDS_TR_DO_NOT_ASK_AGAIN,
        IDS_TR_WALLPAPER_SUCCESS,
        IDS_TR_WALLPAPER_SAVED,
        IDS_TR_LOADING,
        IDS_TR_PLEASE_WAIT,
        IDS_TR_EXIT_THE_GAME,
        IDS_TR_YES,
        IDS_TR_NO,
        IDS_TR_RESUME_THE_GAME,
        IDS_TR_LEAVE_THE_GAME,
        IDS_TR_TAP_HERE_TO_RESUME,
        IDS_TR_TAP,
        IDS_TR_LEVEL,
        IDS_TR_RATE_DO_YOU_LIKE_THIS_GAME,
        IDS_TR_RATE_SORRY_TEXT,
        IDS_TR_RATE_LEAVE_YOUR_MESSAGE,
        IDS_TR_CANCEL,
        IDS_TR_SEND,
        IDS_TR_THANK_YOU,
        IDS_TR_RATE_US_IF_YOU_LIKE_THIS_GAME,
        IDS_TR_RATE_SEND_COMMENT,
        IDS_TR_RATE_TYPE_YOUR_MESSAGE,
        IDS_TR_HISTORY,
        IDS_TR_LOAD,
        IDS_TR_WALLPAPER,
        IDS_TR_PHOTO_ALBUM,
        IDS_TR_OK,
        IDS_TR_CLOSE,
        IDS_TR_EASY,
        IDS_TR_HARD,
        IDS_TR_MEDIUM,
        IDS_TR_CHOOSE_A_SLOT,
        IDS_TR_CONTINUE,
        IDS_TR_MARKET,
        IDS_TR_CHOOSE_AN_IMAGE,
        IDS_TR_BACKGROUND,
        IDS_TR_FANTASTIC,
        IDS_TR_FABULOUS,
        IDS_TR_GREAT_JOB,
        IDS_TR_VERY_GOOD,
        IDS_TR_NICE,
        IDS_TR_AMAZING,
        IDS_TR_AWESOME,
        IDS_TR_EXCELLENT,
        IDS_TR_GREAT_WORK,
        IDS_TR_VERY_NICE,
        IDS_TR_OVERWRITE,
        IDS_TR_BEST_SCORE,
        IDS_TR_WORLD_RANKING,
        IDS_TR_RANK,
        IDS_TR_NEWBIE,
        IDS_TR_ROCKY,
        IDS_TR_VETERAN,
        IDS_TR_MASTER,
        IDS_TR_GOD,
        IDS_TR_SUPER_GOD,
        IDS_TR_AVAILABLE_MINIGAMES,
        IDS_TR_CONGRATULATIONS,
        IDS_TR_GAME_OVER,
        IDS_TR_TRASH,
        IDS_TR_PAUSE,
        IDS_TR_GOAL,
        IDS_TR_TARGET,
        IDS_TR_CHOOSE_MODE,
        IDS_TR_CHOOSE_LEVEL,
        IDS_TR_CHOOSE_RECIPE,
        IDS_TR_TAP_TO_EAT,
        QUILLA_HOUSE_CRAFT_KEYS[0],
        QUILLA_HOUSE_CRAFT_KEYS[1],
        QUILLA_HOUSE_CRAFT_KEYS[2],
        QUILLA_HOUSE_CRAFT_KEYS[3],
        QUILLA_HOUSE_CRAFT_KEYS[4],
        QUILLA_HOUSE_CRAFT_KEYS[5],
        QUILLA_HOUSE_CRAFT_KEYS[6],
        QUILLA_HOUSE_CRAFT_KEYS[7],
        QUILLA_HOUSE_CRAFT_KEYS[8],
        QUILLA_HOUSE_CRAFT_KEYS[9],
        QUILLA_HOUSE_CRAFT_KEYS[10],
        QUILLA_HOUSE_CRAFT_KEYS[11],
        QUILLA_HOUSE_CRAFT_KEYS[12],
        QUILLA_HOUSE_CRAFT_KEYS[13],
        QUILLA_HOUSE_CRAFT_KEYS[14],
        QUILLA_HOUSE_CRAFT_KEYS[15],
        IDS_TR_ARCADE_MODE,
        IDS_TR_STEP,
        IDS_TR_BUY,
        IDS_TR_TOTAL_EARNINGS,
        IDS_TR_COINS,
        IDS_TR_SECONDS,
        IDS_TR_EARNINGS,
        IDS_TR_BUY_TIME,
        IDS_TR_DAY,
        IDS_TR_NEW_ITEM,
        IDS_TR_ARE_YOU_SURE,
        IDS_TR_GOAL_OF_THE_DAY,
        IDS_TR_INSTRUCTIONS,
        IDS_TR_WRONG,
        IDS_TR_COMPLETED,
        IDS_TR_COOKING,
        IDS_TR_FACTORY,
        IDS_TR_DECORATING,
        IDS_TR_SHOP,
        IDS_TR_FREE,
        IDS_TR_ARCADE,
        IDS_TR_STATS,
        IDS_TR_INSTALL,
        IDS_TR_PLAY_MODE,
        IDS_TR_PARTY_MODE,
        IDS_TR_LEADERBOARD,
        IDS_TR_FAILED,
        IDS_TR_BEST_TIME,
        IDS_TR_CURRENT_TIME,
        IDS_TR_NEXT_LEVEL,
        IDS_TR_SAVED_SUCCESSFULLY,
        IDS_TR_WALLPAPER_SUCESSFULLY_SET,
        IDS_TR_NOT_ENOUGH_FREE_SPACE_ON_DISK,
        IDS_TR_COMING_SOON,
        IDS_TR_NEW_RECORD,
        IDS_TR_GIVE_UP,
        IDS_TR_MOVES,
        IDS_TR_BEST,
        IDS_TR_NEW,
        IDS_TR_WATCH_VIDEO,
        IDS_TR_BUY_COINS,
        IDS_TR_YOUR_COINS,
        IDS_TR_COLLECT_COINS,
        IDS_TR_ADDED_TO_YOUR_CLOSET,
        IDS_TR_YOU_DONT_HAVE_ENOUGH_COINS,
        IDS_TR_ADDED_TO_COINS,
        IDS_TR_EXIT,
        IDS_TR_MISSION,
        IDS_TR_LEVEL_UP,
        IDS_TR_I_DONT_HAVE_ANY_JOB_AM_POOR_STILL,
        IDS_TR_AM_GOING_TO_SEARCH_FOR_A_JOB,
        IDS_TR_EXECUTIVE_HEAD_CHEF_JOB_POST,
        IDS_TR_GOOD_NEWS_I_GOT_JOB,
        IDS_TR_CHOOSE_A_MODEL,
        IDS_TR_CHOOSE_CHARACTER,
    };

    // The constructor passes this to readTextFile together with the fileSuffix of a table row, so
    // the language files share this prefix and are told apart by their suffix. It is used once for
    // each row and once more for the first row, whose file also serves as the fallback.
    static constexpr std::string_view FILE_PREFIX = "LocalizationGAMETITLE";
    // The constructor hands this to the Localization base as its column count. In
    // McComboBox::placeOf a count of 2 puts buttons 0 and 1 in the lowest row and buttons 2 and 3
    // in the row above it.
    static constexpr int FLAG_COLUMNS = 2;

    // Adds the languages in the order of LANGUAGE_TABLE before a choice is loaded, so that the
    // choice is made when they are all present. The table needs at least one row, because its
    // front row supplies the fallback, and moving another language to the front changes the
    // fallback with it. Each object built reads all the language files again, so other code takes
    // the shared one from instance().
    LocalizationGAMETITLE();

    /// The one table of the run, made on first use.
    static LocalizationGAMETITLE& instance();
    // Gives the same object as instance() and, being a reference, is not tested for null.
    // McComboBox has a method of the same name that returns a pointer and can give null, so the
    // two are not used alike.
    static LocalizationGAMETITLE& INS() { return instance(); }
};

} // namespace brimlo
