/*
 * Hands the progression component types to the registry in three calls: the flying icon, the quest
 * and achievement screens, and the reward popups with their rows. Payouts is not listed, because
 * Payouts::Of attaches it from code to the object that needs it.
 */
#include "progression/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "progression/claims/Flyer.h"
#include "progression/rewards/LootStrip.h"
#include "progression/rewards/PopupBox.h"
#include "progression/rewards/PopupDailyGift.h"
#include "progression/rewards/PopupOnlineRewards.h"
#include "progression/rewards/PopupSpin.h"
#include "progression/rewards/UIDailyGiftItem.h"
#include "progression/rewards/UIItemPack.h"
#include "progression/rewards/UIOnlineReward.h"
#include "progression/screens/AchievementItem.h"
#include "progression/screens/EndlessModeMissionManager.h"
#include "progression/screens/PanelMainQuest.h"
#include "progression/screens/PopupAchievement.h"
#include "progression/screens/PopupDailyQuest.h"
#include "progression/screens/PopupQuest.h"
#include "progression/screens/UIDailyQuest.h"
#include "progression/screens/UIMainQuest.h"

namespace q7 {

// The types are passed as template arguments, so a new one needs its header included above as well
// as its name in a call.
void RegisterProgressionComponents(ComponentRegistry& registry) {
    registry.Add<Flyer>();
    registry.Add<AchievementItem, EndlessModeMissionManager, PanelMainQuest, PopupAchievement, PopupDailyQuest,
                 PopupQuest, UIDailyQuest, UIMainQuest>();
    registry.Add<LootStrip, PopupBox, PopupDailyGift, PopupOnlineRewards, PopupSpin, UIDailyGiftItem, UIItemPack,
                 UIOnlineReward>();
}

}  // namespace q7
