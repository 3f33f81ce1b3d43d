#pragma once

#include <string>
#include <vector>

#include "data/ItemPackage.h"

namespace q7 {

/// A VIP rank: its one-time gift and the lines that describe its lasting benefits.
struct VipPackage {
    void AddVipItem(Item item, int amount) { items.emplace_back(item, amount); }
    void AddCard(int cardID) { items.emplace_back(Item::CARD, 0).id2 = cardID; }
    void AddBenefitDescription(std::string line) { permanentBenefitDescriptions.push_back(std::move(line)); }
    const std::vector<ItemPackage>& GetPackage() const { return items; }
    const std::vector<std::string>& GetPermanentBenefitDescriptions() const { return permanentBenefitDescriptions; }

    int id = 0;
    int requiredVipPoint = 0;
    std::vector<ItemPackage> items;
    std::vector<std::string> permanentBenefitDescriptions;
};

/// The look of a day's tile in the calendar.
enum class DailyGiftType { GOLD, GEM, OTHER, OTHER2 };

/// One day of the gift calendar: a currency, then an item.
struct DailyGiftPack {
    void AddDailyGift(Item item, int amount) { items.emplace_back(item, amount); }
    const std::vector<ItemPackage>& GetDailyPackage() const { return items; }

    DailyGiftType _DailyGiftType = DailyGiftType::GOLD;
    std::vector<ItemPackage> items;
};

/// A slot of the wheel.
struct SpinPackage {
    void Setup(int slot, Item kind, int amount, float weight);

    int id = 0;
    ItemPackage item;
    float chance = 0;
};

/// An entry of a box's loot.
struct BoxRewardPackage {
    void Setup(int entry, Item kind, int amount, int weight);
    /// With an amount drawn from `lowest` up to, but without, `highest`.
    void Setup(int entry, Item kind, int lowest, int highest, int weight);

    int id = 0;
    ItemPackage item;
    int chance = 0;
};

/// A reward for time spent in the game today.
struct OnlinePackage {
    void AddItem(Item kind, int amount) { item = ItemPackage(kind, amount); }

    double requiredTime = 0;  ///< Seconds.
    ItemPackage item;
};

}  // namespace q7
