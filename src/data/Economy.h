#pragma once

namespace q7 {

/// Everything a reward can be. The numbers are saved: only append.
enum class Item {
    GOLD,
    GEM,
    BOOSTER_B,
    BOOSTER_DOUBLEGOLD,
    BOOSTER_MAGNET,
    BOOSTER_HP,
    FREE_RESELECT,
    REMOVE_ADS,
    PERMANENT_RESELECT,
    PERMANENT_DOUBLE_GOLD,
    ALL_BOOSTER,
    SUPER_BOOM,
    SUPER_SHIELD,
    CARD,
    RANDOM_CARD,
    NORMAL_BOX,
    EPIC_BOX,
    SPIN_TICKET,
    MAIN_PART,
    SUB_PART,
    CORE_PART,
    STAR,
    MAIN_PIECE,
    SUB_PIECE,
    CORE_PIECE,
    RANDOM_PIECE,
};

constexpr bool IsPiece(Item item) {
    return item >= Item::MAIN_PIECE && item <= Item::RANDOM_PIECE;
}

enum class CURRENCY_UNIT { GOLD, GEM, BOTH };

/// Where gold or gems came from.
enum class CURRENCY_CHANNEL {
    NONE,
    LEVEL,
    CAMPAIGN_MISSION,
    ENDLESS,
    ENDLESS_MISSION,
    PVP,
    SPIN,
    BOX,
    IAP,
    DAILY_MISSION,
    ONLINE,
    VIP,
    ACHIEVEMENT,
    WATCH_VIDEO,
};

/// What gold or gems were spent on.
enum class CONSUME_CHANNEL {
    NONE,
    BOOSTER,
    UPGRADE_MAINSHIP,
    UPGRADE_SUBSHIP,
    UPGRADE_COREPOWER,
    SPIN_BOX,
    UNLOCK_CARD,
    UPGRADE_SKILL,
    ASK_LIFE,
    ASK_RESELECT,
    ASK_REVIVE,
    TRADING_GOLD,
    FINISH_QUEST,
    BUY_PIECE,
};

/// Who hands out an item package.
enum class PACK_SOURCE { VIP, SPIN, BOX, DAILY_MISSION, IAP_PACKAGE, ONLINE, MAIN_QUEST };

/// Only the first four are stocked as pre-boosters; the last two are stocked by SuperPreBoosterType.
enum class PreBoosterType { B_BOOSTER, DOUBLE_COIN, MAGNET, MAX_HP, SUPER_BOOM, SUPER_SHIELD };

enum class SuperPreBoosterType { SUPER_SHIELD, SUPER_BOOM, BOTH };

enum class IAP_TYPE { NORMAL, STARTER_PACK, SALE_OFF, SUBCRIPTION };

enum class SALE_TYPE { NONE, SALE, DOUBLE };

}  // namespace q7
