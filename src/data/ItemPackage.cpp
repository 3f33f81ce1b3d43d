/*
 * Holds a reward's kind and amount, rolling a random amount lazily inside the const getter.
 */
#include "data/ItemPackage.h"

#include "core/flow/GameManager.h"
#include "engine/base/Random.h"

namespace q7 {

void ItemPackage::init(Item kind, int count) {
    item = kind;
    amount = count;
}

void ItemPackage::initPartPackage(Item kind, int partID) {
    init(kind, 1);
    id2 = partID;
}

void ItemPackage::initRandomAmount(int lowest, int highest) {
    amount1 = lowest;
    amount2 = highest;
    isRandomAmount = true;
    isDice = false;
}

int ItemPackage::GetAmount() const {
    if (isRandomAmount && !isDice) {
        amount = Random::Range(amount1, amount2);
        isDice = true;
    }
    // The cast truncates, and the scaling is applied on every call, so the stored amount stays
    // unscaled.
    return isEffectByK ? static_cast<int>(amount * GameManager::Instance()->GetKIAPConfig()) : amount;
}

}  // namespace q7
