/*
 * Lists the menus' component classes for the registry, one call for each folder under menus and
 * the names in the order of the includes above, which makes the two lists easy to compare. The
 * function keeps no state of its own and only adds to the registry it is given.
 */
#include "menus/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "menus/common/TabLook.h"
#include "menus/dialogs/DataChecker.h"
#include "menus/dialogs/MyDropDown.h"
#include "menus/dialogs/MyRate.h"
#include "menus/dialogs/PopupRateGame.h"
#include "menus/dialogs/PopupSettings.h"
#include "menus/dialogs/PopupTutorial.h"
#include "menus/dialogs/UILanguageButton.h"
#include "menus/main/PanelMainMenu.h"
#include "menus/main/PanelStartMenu.h"
#include "menus/main/UIHudMainMenu.h"
#include "menus/main/UILife.h"
#include "menus/main/UIMainControl2Button.h"
#include "menus/main/UIMainControlButton.h"
#include "menus/map/LevelActiveManager.h"
#include "menus/map/PathLevelDirect.h"
#include "menus/map/UILevelInfo.h"
#include "menus/map/UIPvPSelectButton.h"
#include "menus/map/UISelectPlayModeController.h"
#include "menus/perks/CardElement.h"
#include "menus/perks/PopupCard.h"
#include "menus/perks/PopupUpgradeSkill.h"
#include "menus/perks/SkillItem.h"
#include "menus/perks/UICard.h"
#include "menus/shop/PanelShop.h"
#include "menus/shop/PopupUnlockSkill_ShipSucess.h"
#include "menus/shop/PopupUpgradeRank.h"
#include "menus/shop/UIPartItem.h"
#include "menus/shop/UIPieceDeviceSell.h"
#include "menus/shop/UIPieceElement.h"
#include "menus/shop/UIShopItemInfo.h"
#include "menus/shop/UIUpgradeSuccess.h"

namespace q7 {

// A new menu component needs both its include above and its name in the call for its folder.
// Helpers such as Checkout, which is a plain class and no component, stay out of the list.
void RegisterMenusComponents(ComponentRegistry& registry) {
    registry.Add<TabLook>();
    registry.Add<PanelMainMenu, PanelStartMenu, UIHudMainMenu, UILife, UIMainControl2Button, UIMainControlButton>();
    registry.Add<LevelActiveManager, PathLevelDirect, UILevelInfo, UIPvPSelectButton, UISelectPlayModeController>();
    registry.Add<PanelShop, PopupUnlockSkill_ShipSucess, PopupUpgradeRank, UIPartItem, UIPieceDeviceSell,
                 UIPieceElement, UIShopItemInfo, UIUpgradeSuccess>();
    registry.Add<CardElement, PopupCard, PopupUpgradeSkill, SkillItem, UICard>();
    // MyDropdownItem has no header of its own but comes with MyDropDown.h. It is listed separately
    // because the chooser instantiates its rows from a template of their own.
    registry.Add<DataChecker, MyDropDown, MyDropdownItem, MyRate, PopupRateGame, PopupSettings, PopupTutorial,
                 UILanguageButton>();
}

}  // namespace q7
