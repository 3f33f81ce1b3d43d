/*
 * Checks what a battle drops, when it is collected and what stops further drops. Most tests begin
 * with an empty level, so that no other kill or shot disturbs the counts. Places are given from
 * the ship, because distance decides what is collected: items dropped 9 above it are counted at
 * once, before they can reach it.
 */
#include "battle/BattleTest.h"
#include "battle/hud/HpBarManager.h"
#include "battle/items/ItemManager.h"
#include "battle/items/Items.h"
#include "battle/items/PartItem.h"
#include "battle/spawners/EnemyOrder.h"
#include "core/assets/SpriteManager.h"

namespace q7 {

namespace {

class Drops : public BattleTest {
protected:
    static const std::vector<Ref<IngameItem>>& Items() { return ItemManager::Instance()->GetActiveItems(); }
    static Vec3 FromShip(float x, float y) { return Game().GetFighter()->Position() + Vec3(x, y, 0); }

    /// A new pilot owns main ships 1 and 2.
    static void AllowOnlyMainShipDrops() {
        // Zero opens this kind at once, while 100 keeps the other two shut for the few seconds
        // that a test runs.
        Game().SetDropMainWeaponCooldown(0);
        Game().SetDropSubShipCooldown(100);
        Game().SetDropCorePowerCooldown(100);
    }

    /// Often enough for every kind to be drawn.
    static void DropParts(Vec3 position) {
        for (int i = 0; i < 50; ++i) Game().DropPartItem(position);
    }
};

TEST_F(Drops, CoinsAndBoostersNearTheShipAreCollected) {
    BeginEmptyLevel();
    const int gold = Profile().GetGold();
    Game().DropGold(7, FromShip(0, 2), kDown);
    Game().ForceDrop(FromShip(0, 0.5f), ItemType::POWER_BOOSTER);
    // These coins fall too far to the side. The gold rises by 7 and not by 107, yet no item is
    // left at the end, so they are gone without being collected.
    Game().DropGold(100, FromShip(4.5f, 2), kDown);
    Wait(3);
    EXPECT_EQ(Profile().GetGold(), gold + 7);
    EXPECT_EQ(Game().GetFighter()->GetCurrentBooster(), 1);
    EXPECT_TRUE(Items().empty());
}

TEST_F(Drops, AKillSharesItsGoldAmongCoinsOfAtLeastOne) {
    BeginEmptyLevel();
    const Ref<Character> enemy = SpawnEnemy({.pool = "EnemyMini", .id = 91, .position = FromShip(0, 9)});
    // No gold must give no coin at all, and 50 must give fifty coins of 1.
    Game().DeadDropItem(*enemy, enemy->Position(), 0, false);
    EXPECT_TRUE(Items().empty());
    Game().DeadDropItem(*enemy, enemy->Position(), 50, false);
    EXPECT_EQ(std::ranges::count(Items(), 1, [](const Ref<IngameItem>& coin) { return coin->GetAmount(); }), 50);
}

TEST_F(Drops, TheMagnetBoosterReachesAcrossTheScreen) {
    OpenMenu();
    // The booster is added before the map details open, and the level is started from there
    // instead of by BeginEmptyLevel.
    Profile().AddPreBooster(PreBoosterType::MAGNET, 1);
    Play("open MAP_DETAILS\nwait 0.5\ntap Slot3\ntap Play\nuntil scene Level_Scene\nwait 1");
    const int gold = Profile().GetGold();
    // The coins start 4 to the side and 12 above, flying away from the ship, and all five must
    // still arrive.
    Game().DropGold(5, FromShip(4, 12), kUp);
    Wait(2);
    EXPECT_EQ(Profile().GetGold(), gold + 5);
}

TEST_F(Drops, BoostersAreCapped) {
    BeginEmptyLevel();
    Game().ForceDrop(FromShip(0, 9), ItemType::SUPER_BOOSTER);
    Game().ForceDrop(FromShip(0, 9), ItemType::SUPER_BOOSTER);
    Game().GetFighter()->SetBooster(6);
    Game().ForceDrop(FromShip(0, 9), ItemType::POWER_BOOSTER);
    // One item from three drops: the second super booster and the power booster for a ship already
    // at 6 add nothing.
    EXPECT_EQ(Items().size(), 1u);
}

TEST_F(Drops, APartIsOneThatIsOwnedAndNotFlown) {
    BeginEmptyLevel();
    AllowOnlyMainShipDrops();
    // Leaves only the ship being flown, so fifty tries find no part to drop.
    Profile().m_MainShips.resize(1);
    DropParts(FromShip(0, 9));
    EXPECT_TRUE(Items().empty());

    Profile().UnlockMainShip(3);
    DropParts(FromShip(0, 9));
    // Fifty tries leave a single part, so one that is already out holds back others of its kind.
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items().front().As<PartItem>()->GetMachineID(), 3);
}

TEST_F(Drops, DuringAPauseACoinWaitsWhileAPartSinksAndBlocksItsKindWhenLost) {
    BeginEmptyLevel();
    AllowOnlyMainShipDrops();
    Game().IsPause = true;
    Game().DropGold(5, FromShip(-3, 6), kUp);
    DropParts(FromShip(3, -1));
    ASSERT_EQ(Items().size(), 2u);
    // Items are listed in the order they were dropped: the coin first, then the part.
    const Ref<IngameItem> coin = Items().at(0);
    const Ref<IngameItem> part = Items().at(1);
    const Vec3 coinPlace = coin->Position();
    const Vec3 partPlace = part->Position();
    Wait(1);
    EXPECT_EQ(coin->Position(), coinPlace);
    EXPECT_FLOAT_EQ(part->Position().x, partPlace.x);
    // In one second of pause the part sinks 1.5 straight down, while the coin has not moved.
    EXPECT_NEAR(part->Position().y, partPlace.y - 1.5f, 0.01f);

    Game().IsPause = false;
    // Long enough for both items to be gone. The part was lost, and its kind must now be on a
    // cooldown that still stands above 20.
    Wait(5);
    DropParts(FromShip(0, 9));
    EXPECT_TRUE(Items().empty());
    EXPECT_GT(Game().m_DropMainWeaponCooldown, 20);
}

TEST_F(Drops, AnEventBoxIsStoredAndAHealItemIsPassedThrough) {
    BeginEmptyLevel();
    Fighter& ship = *Game().GetFighter();
    // At 1 HP any healing would show.
    ship.SetHp(1);
    const int boxes = Profile().GetTotalStorageEpicBox();
    Game().DropBossModeReward(FromShip(0, 0), ItemType::REWARD_BOSS_MODE_1);
    const auto heal = SpriteManager::Instance()->SpawnPool<RecoveryItem>("RecoveryItem");
    heal->SetPosition(FromShip(0, 0));
    Step(3);
    EXPECT_EQ(Profile().GetTotalStorageEpicBox(), boxes + 1);
    // Lying on the ship for three steps, the heal item does nothing. It heals only when handed to
    // OnGetItem, by 30 percent in whole numbers: a maximum of 1000 would give 301.
    EXPECT_EQ(ship.GetHP(), 1);
    ship.OnGetItem(heal->Self());
    EXPECT_EQ(ship.GetHP(), 1 + ship.GetMaxHp() * 30 / 100);
}

TEST_F(Drops, HpBarsNeverRunOut) {
    BeginEmptyLevel();
    HpBarManager& stock = *Game().m_HpBarManager;
    Ref<HPBar> bar;
    // No bar is returned in between, and the last one must still be usable, at scale 5 for a large
    // character.
    for (int i = 0; i < 51; ++i) bar = stock.PullHpBar(CharacterSize::LARGE);
    EXPECT_FLOAT_EQ(bar->Self().LocalScale().x, 5);
    stock.PushHpBar(bar);
    // Returned twice on purpose: were it stocked twice, the next two pulls would hand out the same
    // bar.
    stock.PushHpBar(bar);
    EXPECT_EQ(stock.PullHpBar(CharacterSize::SMALL), bar);
    EXPECT_NE(stock.PullHpBar(CharacterSize::SMALL), bar);
}

}  // namespace

}  // namespace q7
