// The gift calendar, the VIP ranks, the online rewards, the wheel and the boxes.

#include <span>

#include "data/Lookup.h"
#include "data/catalogue/GameData.h"

namespace q7 {
namespace {

using enum Item;

// One day of the calendar. The day number is not stored: it is the row's place, counted from 1,
// which is how GetDailyGiftPackByDay finds it.
struct GiftDay {
    DailyGiftType look;
    Item currency;
    int currencyAmount;
    Item item;
    int itemAmount;
};

// The 28 rows are in day order, so inserting or moving a row changes the gift of the days after
// it.
constexpr GiftDay kCalendar[] = {
    {DailyGiftType::GOLD, GEM, 50, BOOSTER_B, 1},
    {DailyGiftType::OTHER2, GOLD, 2500, NORMAL_BOX, 1},
    {DailyGiftType::OTHER, GOLD, 5000, SPIN_TICKET, 1},
    {DailyGiftType::GOLD, GEM, 50, BOOSTER_HP, 1},
    {DailyGiftType::GOLD, GOLD, 5000, SUPER_SHIELD, 1},
    {DailyGiftType::GOLD, GEM, 50, SUPER_BOOM, 1},
    {DailyGiftType::OTHER2, GOLD, 5000, EPIC_BOX, 1},
    {DailyGiftType::OTHER, GOLD, 7500, SPIN_TICKET, 2},
    {DailyGiftType::OTHER2, GOLD, 7500, NORMAL_BOX, 1},
    {DailyGiftType::GOLD, GOLD, 7500, BOOSTER_HP, 2},
    {DailyGiftType::GOLD, GEM, 50, FREE_RESELECT, 2},
    {DailyGiftType::OTHER2, GOLD, 10000, NORMAL_BOX, 2},
    {DailyGiftType::GOLD, GEM, 50, BOOSTER_MAGNET, 2},
    {DailyGiftType::OTHER2, GOLD, 10000, EPIC_BOX, 1},
    {DailyGiftType::GOLD, GOLD, 10000, BOOSTER_DOUBLEGOLD, 2},
    {DailyGiftType::GOLD, GEM, 75, BOOSTER_B, 2},
    {DailyGiftType::OTHER, GOLD, 15000, SPIN_TICKET, 2},
    {DailyGiftType::GOLD, GEM, 75, FREE_RESELECT, 2},
    {DailyGiftType::OTHER2, GOLD, 15000, NORMAL_BOX, 2},
    {DailyGiftType::GOLD, GOLD, 20000, SUPER_SHIELD, 2},
    {DailyGiftType::OTHER2, GOLD, 20000, EPIC_BOX, 1},
    {DailyGiftType::OTHER, GOLD, 25000, SPIN_TICKET, 3},
    {DailyGiftType::GOLD, GEM, 75, BOOSTER_DOUBLEGOLD, 2},
    {DailyGiftType::OTHER2, GOLD, 25000, EPIC_BOX, 1},
    {DailyGiftType::GOLD, GEM, 100, BOOSTER_MAGNET, 2},
    {DailyGiftType::OTHER2, GOLD, 40000, NORMAL_BOX, 3},
    {DailyGiftType::OTHER, GOLD, 50000, SPIN_TICKET, 4},
    {DailyGiftType::GOLD, GEM, 100, EPIC_BOX, 1},
};

// The arrays have a fixed size, and slots that a rank leaves out keep their defaults.
// LoadVipPackage skips a gift whose amount is 0 and a benefit whose text id is 0, so neither value
// can be used for a real entry.
struct VipRow {
    struct Gift {
        Item item = GOLD;
        int amount = 0;
    };
    /// A text, followed by a number unless that is 0.
    struct Benefit {
        int textID = 0;
        int number = 0;
    };

    int points;
    Gift gifts[2];
    int cardID;  ///< 0 for none.
    Benefit benefits[2];
};

// The rank's id is its place, from 1, and the points must rise from row to row, because GetVipRank
// keeps the last row that the player's points reach.
constexpr VipRow kVipRanks[] = {
    {100, {{GOLD, 5000}}, 0, {{170}}},
    {200, {{FREE_RESELECT, 2}, {BOOSTER_B, 2}}, 1, {{171}}},
    {500, {{SUPER_BOOM, 3}, {SUPER_SHIELD, 3}}, 3, {{172, 2}, {173, 2}}},
    {1000, {{GOLD, 10000}, {BOOSTER_HP, 2}}, 4, {{174}, {175, 15}}},
    {2000, {{GOLD, 20000}, {FREE_RESELECT, 5}}, 2, {{180, 2000}, {179, 2}}},
    {5000, {{GOLD, 50000}, {BOOSTER_DOUBLEGOLD, 5}}, 6, {{181}, {175, 20}}},
    {10000, {{GOLD, 150000}, {SUPER_BOOM, 10}}, 7, {{172, 3}, {176}}},
    {20000, {{GOLD, 200000}, {GEM, 5000}}, 5, {{173, 3}, {177}}},
    {50000, {{GOLD, 250000}}, 0, {{178}, {179, 3}}},
    {100000, {{GOLD, 500000}}, 0, {{182}, {183}}},
};

/// Seconds online, and the gold for them.
constexpr std::pair<int, int> kOnlineGold[] = {{600, 3000}, {1200, 5000}, {1800, 7000}, {3600, 10000}, {7200, 15000}};

/// The weights of each list add up to 1000. An entry's id is its place, from 1.
struct Loot {
    Item item;
    int amount;
    // A share of the list's 1000: on the wheel, BOOSTER_B with 200 holds a fifth of the total.
    // Raising one weight means lowering others by as much.
    int weight;
};

// Since ids come from the place, GEM 50 is id 3 here. A new entry put in the middle renumbers
// those after it, which changes what a known id refers to.
constexpr Loot kWheel[] = {
    {BOOSTER_B, 1, 200},          {GOLD, 5000, 20},     {GEM, 50, 1},
    {SUPER_SHIELD, 1, 170},       {BOOSTER_HP, 1, 120}, {GEM, 100, 1},
    {BOOSTER_DOUBLEGOLD, 1, 151}, {GEM, 200, 1},        {SUPER_BOOM, 1, 80},
    {BOOSTER_MAGNET, 1, 180},     {GOLD, 25000, 1},     {RANDOM_PIECE, 2, 75},
};

constexpr Loot kNormalBox[] = {
    {BOOSTER_B, 1, 130},
    {BOOSTER_DOUBLEGOLD, 1, 110},
    {BOOSTER_MAGNET, 1, 120},
    {BOOSTER_HP, 1, 100},
    {SUPER_SHIELD, 1, 70},
    {SUPER_BOOM, 1, 50},
    {GOLD, 1000, 130},
    {GOLD, 2000, 68},
    {GOLD, 5000, 25},
    {GOLD, 10000, 3},
    {GOLD, 25000, 2},
    {GOLD, 50000, 1},
    {GEM, 10, 40},
    {GEM, 20, 20},
    {GEM, 50, 3},
    {GEM, 100, 2},
    {GEM, 200, 1},
    {MAIN_PIECE, 1, 20},
    {SUB_PIECE, 1, 30},
    {CORE_PIECE, 1, 35},
    {RANDOM_PIECE, 1, 40},
};

// SUPER_SHIELD and SUPER_BOOM occur twice with the same amount, as separate entries with their own
// ids: the shield is id 5 with weight 70 and id 20 with weight 20, 90 of 1000 together.
constexpr Loot kEpicBox[] = {
    {BOOSTER_B, 3, 60},      {BOOSTER_DOUBLEGOLD, 3, 40},
    {BOOSTER_MAGNET, 3, 40}, {BOOSTER_HP, 3, 50},
    {SUPER_SHIELD, 2, 70},   {SUPER_BOOM, 2, 45},
    {GOLD, 5000, 90},        {GOLD, 10000, 60},
    {GOLD, 25000, 50},       {GOLD, 50000, 20},
    {GOLD, 100000, 10},      {GEM, 50, 25},
    {GEM, 75, 10},           {GEM, 100, 5},
    {GEM, 300, 5},           {MAIN_PIECE, 4, 70},
    {SUB_PIECE, 4, 80},      {CORE_PIECE, 4, 80},
    {RANDOM_PIECE, 4, 90},   {SUPER_SHIELD, 2, 20},
    {SUPER_BOOM, 2, 20},     {NORMAL_BOX, 1, 40},
    {NORMAL_BOX, 2, 20},
};

// Serves the wheel and both boxes, which have different package types but the same Setup call. The
// weight is cast to the declared type of the package's `chance` member, so the tables can hold
// plain ints whatever that type is.
template <class Package>
std::vector<Package> Numbered(std::span<const Loot> entries) {
    std::vector<Package> packages;
    int id = 0;
    for (const Loot& loot : entries) {
        // The id is incremented before use, so the first entry gets 1 and the lookups by id agree
        // with the places in the table.
        packages.emplace_back().Setup(++id, loot.item, loot.amount,
                                      static_cast<decltype(Package::chance)>(loot.weight));
    }
    return packages;
}

}  // namespace

// The list is emptied first, because AddDailyGiftPack appends; without that a second load would
// put the days in twice.
void GameData::LoadDailyGift() {
    m_DailyGiftPacks.clear();
    for (const GiftDay& day : kCalendar) {
        AddDailyGiftPack(day.look, day.currency, day.currencyAmount, day.item, day.itemAmount);
    }
}

void GameData::AddDailyGiftPack(DailyGiftType type, Item currency, int currencyAmount, Item item, int itemAmount) {
    // These three items are handed out as spin tickets, in the same amount, and the look of the
    // day stays as the table has it. Day 26, listed as 40000 gold and three normal boxes, becomes
    // 40000 gold and three tickets.
    if (item == FREE_RESELECT || item == NORMAL_BOX || item == EPIC_BOX) item = SPIN_TICKET;
    DailyGiftPack& pack = m_DailyGiftPacks.emplace_back();
    pack._DailyGiftType = type;
    // The currency goes in before the item, so the order of the two gifts is the same on every
    // day.
    pack.AddDailyGift(currency, currencyAmount);
    pack.AddDailyGift(item, itemAmount);
}

void GameData::LoadVipPackage() {
    // Rewritten in place: a screen may be holding a rank while the language changes.
    m_VipPackages.resize(std::size(kVipRanks));
    for (size_t i = 0; i < m_VipPackages.size(); ++i) {
        const VipRow& row = kVipRanks[i];
        // The reset matters on a reload: the Add calls below append, and would otherwise repeat
        // the gifts, cards and texts of the last load. The element itself stays where it is, as
        // the size no longer changes after the first call.
        VipPackage& rank = m_VipPackages[i] = {};
        rank.id = static_cast<int>(i) + 1;
        rank.requiredVipPoint = row.points;
        for (const auto [item, amount] : row.gifts) {
            if (amount > 0) rank.AddVipItem(item, amount);
        }
        if (row.cardID != 0) rank.AddCard(row.cardID);
        for (const auto [textID, number] : row.benefits) {
            if (textID == 0) continue;
            // The text is fetched at load time and built into the description, so this function
            // has to run again, after the new texts are in, when the language changes.
            const std::string& text = GetGameTextByID(textID);
            // A benefit with text 172 and number 2 reads as that text, a space and "2"; with
            // number 0 the text stands alone.
            rank.AddBenefitDescription(number == 0 ? text : fmt::format("{} {}", text, number));
        }
    }
}

// Each step is its own package with its own required time, in rising order from 600 to 7200
// seconds.
void GameData::LoadOnlinePackage() {
    m_OnlinePackages.clear();
    for (const auto& [seconds, gold] : kOnlineGold) {
        OnlinePackage& package = m_OnlinePackages.emplace_back();
        package.requiredTime = seconds;
        package.AddItem(GOLD, gold);
    }
}

void GameData::LoadSpinPackage() {
    m_SpinPackages = Numbered<SpinPackage>(kWheel);
}
void GameData::LoadBoxRewardPackages() {
    m_NormalBoxRewardPackages = Numbered<BoxRewardPackage>(kNormalBox);
}
void GameData::LoadEpicBoxRewards() {
    m_EpicBoxRewardPackages = Numbered<BoxRewardPackage>(kEpicBox);
}

const BoxRewardPackage* GameData::GetNormalRewardByID(int id) const {
    return FindByID(m_NormalBoxRewardPackages, id);
}
const BoxRewardPackage* GameData::GetEpicRewardByID(int id) const {
    return FindByID(m_EpicBoxRewardPackages, id);
}
const VipPackage* GameData::GetVipPackageByRank(int rank) const {
    return FindByID(m_VipPackages, rank);
}

// Days count from 1 and the list from 0, so day 1 asks for index 0.
const DailyGiftPack* GameData::GetDailyGiftPackByDay(int day) const {
    return ElementAt(m_DailyGiftPacks, day - 1, "daily gift");
}

// There is no early exit: each rank that the points cover overwrites the one before, and the last
// one wins. With 1200 points, the ranks at 100, 200, 500 and 1000 match and the result is 4. Below
// 100 points it is 0, which is no rank's id.
int GameData::GetVipRank(int vipPoints) const {
    int reached = 0;
    for (const VipPackage& rank : m_VipPackages) {
        if (rank.requiredVipPoint <= vipPoints) reached = rank.id;
    }
    return reached;
}

}  // namespace q7
