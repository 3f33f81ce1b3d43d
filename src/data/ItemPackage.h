#pragma once

#include "data/Economy.h"

namespace q7 {

/// The unit of every reward: an amount of one kind of item.
class ItemPackage {
public:
    ItemPackage() = default;
    ItemPackage(Item kind, int count) : item(kind), amount(count) {}

    void init(Item kind, int count);
    void initPartPackage(Item kind, int partID);
    /// `highest` is excluded. The amount is drawn when first asked for, and then kept.
    void initRandomAmount(int lowest, int highest);
    void SetAmount(int count) { amount = count; }
    int GetAmount() const;

    Item item = Item::GOLD;
    mutable int amount = 0;
    int id2 = 0;  ///< The part or card id of those kinds.
    int id3 = 0;
    mutable bool isDice = false;  ///< The random amount has been drawn.
    bool isRandomAmount = false;
    bool isEffectByK = false;  ///< The amount is scaled by the store multiplier.

private:
    int amount1 = 0;
    int amount2 = 0;
};

}  // namespace q7
