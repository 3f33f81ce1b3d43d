/// What a video offer pays: gold first, then a second reward.
#pragma once

#include <vector>

#include "data/ItemPackage.h"

namespace q7 {

struct RewardVideoPackage {
    void AddReward(const ItemPackage& reward) { rewards.push_back(reward); }

    std::vector<ItemPackage> rewards;
};

}  // namespace q7
