/*
 * Tells the component registry which types the battle part of the game provides. MakeGameEngine
 * calls it with the engine's registry, next to the matching functions of the other parts, before
 * it reads the project settings. The types are listed by hand in groups that roughly follow the
 * folders of the included headers.
 */
#include "battle/Components.h"

#include "battle/hud/HpBarManager.h"
#include "battle/hud/HudWidgets.h"
#include "battle/hud/PanelIngame.h"
#include "battle/hud/QuestNotices.h"
#include "battle/items/ItemBody.h"
#include "battle/items/ItemManager.h"
#include "battle/items/Items.h"
#include "battle/items/PartItem.h"
#include "battle/loadout/PopupAskReselect.h"
#include "battle/loadout/PopupBuyPrebooster.h"
#include "battle/loadout/PopupMapDetails.h"
#include "battle/loadout/PopupReSelect.h"
#include "battle/loadout/PopupUpgradeRemind.h"
#include "battle/loadout/PreBoosterWidgets.h"
#include "battle/popups/PopupAskLife.h"
#include "battle/popups/PopupAskRevive.h"
#include "battle/popups/PopupPause.h"
#include "battle/results/PopupBossModeResult.h"
#include "battle/results/PopupPvPResult.h"
#include "battle/results/PopupResult.h"
#include "battle/results/PopupResultEndless.h"
#include "battle/showcase/UIMainShips.h"
#include "battle/showcase/UISubShips.h"
#include "battle/spawners/GroupSpawner.h"
#include "battle/spawners/MapGroup.h"
#include "battle/spawners/PointSpawners.h"
#include "battle/spawners/RouteSpawners.h"
#include "battle/waves/EndlessSpawner.h"
#include "battle/waves/EndlessSpawnerEditor.h"
#include "battle/world/BackgroundController.h"
#include "battle/world/EnviromentController.h"
#include "engine/scene/ComponentRegistry.h"

namespace q7 {

// Nothing here discovers types, so a new battle component must be added to a list below.
// Forgetting one still compiles.
void RegisterBattleComponents(ComponentRegistry& registry) {
    registry.Add<MapGroup, OnceSpawner, MeteoriteSpawn, StraightSpawner, OrbitSpawner, GroupSpawner>();
    registry.Add<EndlessWave, EndlessSpawner, EndlessSpawnerEditor>();
    registry.Add<EnviromentController, BackgroundController, BackgroundPlane>();
    registry.Add<ItemManager, ItemBody, MiscItem, PowerBoosterItem, PartItem, BossModeReward, RecoveryItem>();

    // HPBar is the bar that HpBarManager instantiates from a template; UIHpBar is a type of its
    // own and needs its own entry.
    registry.Add<PanelIngame, HpBarManager, HPBar, UIHpBar, UIShieldTime, UIDestroyedEnemy, UIPvPWarning>();
    registry.Add<UIWinText, UIDefeateText, UIButtonSuperBooster, PanelCountDown>();
    registry.Add<UIPanelNotificationIngame, UINotifiQuestIngame, UIMainQuestIngame>();

    registry.Add<PopupMapDetails, UIPreBooster, UISuperPrebooster, PopupBuyPrebooster, PopupUpgradeRemind>();
    registry.Add<PopupReSelect, PopupAskReselect>();
    // The numbered ships are separate types, five of each sort, so a sixth would need its own
    // entry.
    registry.Add<UIBullet, UIMainShip1, UIMainShip2, UIMainShip3, UIMainShip4, UIMainShip5>();
    registry.Add<UISubShip1, UISubShip2, UISubShip3, UISubShip4, UISubShip5>();
    // Not every type has a header of its own name: PopupPauseEndless, for one, arrives through
    // another header, so the includes are no full list of what is registered.
    registry.Add<PopupPause, PopupPauseEndless, PopupAskRevive, PopupAskLife>();
    registry.Add<PopupResult, PopupResultEndless, PopupPvPResult, PopupBossModeResult>();
}

}  // namespace q7
