#pragma once

namespace q7 {

/// The kinds of item. SUPER_BOOSTER only appears in drop tables: the item is a POWER_BOOSTER with power id 2.
enum class ItemType {
    POWER_BOOSTER,
    FIGHER_PART,
    RECOVERY,
    SUPER_BOOSTER,
    MISC,
    REWARD_BOSS_MODE_1,
    REWARD_BOSS_MODE_2
};

enum class MiscType { GOLD };

}  // namespace q7
