/*
 * Turns kills and drop rolls into coins, boosters, ship parts and boss mode rewards. DeadDropItem
 * scatters the coins and may go on to ForceDrop, which draws an item type and passes it to the
 * matching method. Coins, boosters and parts are taken from a pool, set up and then launched,
 * which puts them in the scene and on ItemManager's list. Boosters and parts are also recorded
 * there by kind, and ItemManager is asked about items already out before another part or super
 * booster is dropped.
 */
#include <algorithm>

#include "battle/items/ItemManager.h"
#include "battle/items/Items.h"
#include "battle/items/PartItem.h"
#include "combat/ship/Fighter.h"
#include "core/assets/SpriteManager.h"
#include "core/flow/GameManager.h"
#include "core/framework/Utilss.h"
#include "data/profile/PlayerProfile.h"

namespace q7 {

namespace {

constexpr int kGoldCard = 9;
constexpr int kStrongerPartCard = 2;
constexpr int kTopBoosterLevel = 6;
constexpr int kMediumDropLossPerBooster = 5;
constexpr float kCoinJitterDegrees = 5;
constexpr float kCoinScatter = 0.3f;

template <class T>
Ref<T> TakeItem(std::string_view name, Vec3 position) {
    // The result is null when the name yields no item, so a caller that uses it must check first.
    const Ref<T> item = SpriteManager::Instance()->SpawnPool<T>(name);
    if (!item) {
        Log::Error("\"{}\" is no item template", name);
        return nullptr;
    }
    // A pooled item may have been used before, so its scale is set afresh.
    item->Self().SetLocalScale(kOne);
    item->SetPosition(position);
    return item;
}

void Launch(IngameItem& item, Vec3 direction) {
    item.RegisterInScene();
    item.StartCharge(direction);
    ItemManager::Instance()->AddActiveItem(item);
}

}  // namespace

void GameManager::DeadDropItem(Character& character, Vec3 position, int goldPiece, bool isDropItem) {
    const int gold = character.GetEarningGold();
    // The card's value is a percentage and the fraction is cut off: 15 on 50 gold gives 7.5, so 7.
    const auto bonus = static_cast<int>(Profile().GetTotalValueByCardID(kGoldCard) / 100 * static_cast<float>(gold));
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < goldPiece; ++i) {
        // With 50 gold, a bonus of 10 and 8 pieces, each coin is worth 60 / 8 = 7. The minimum of
        // 1 means 3 gold in 8 pieces pays 8. Zero pieces skip the loop and so the division.
        DropGold(std::max((gold + bonus) / goldPiece, 1), position, Utilss::RotateVector(kUp, angle));
        // Eight pieces leave about 45 degrees apart, give or take 5, which spreads them round the
        // circle from a random start.
        angle += 360.0f / static_cast<float>(goldPiece) + Random::Range(-kCoinJitterDegrees, kCoinJitterDegrees);
    }
    if (character.IsGoodToDeadDrop() && isDropItem) ForceDrop(position);
}

void GameManager::DropGold(int amount, Vec3 position, Vec3 direction) {
    if (GetCurrentPlayMode() == PlayMode::PM_PVP) return;
    position.x += Random::Range(0.0f, kCoinScatter);
    position.y += Random::Range(0.0f, kCoinScatter);
    const auto coin = TakeItem<MiscItem>("MiscItem", position);
    if (!coin) return;
    coin->Setup(MiscType::GOLD, amount);
    Launch(*coin, direction);
}

void GameManager::DropPowerBoosterItem(Vec3 position, int isSuper) {
    const Ref<Fighter> ship = GetFighter();
    if (isSuper == PowerBoosterItem::kBooster && ship && ship->GetCurrentBooster() == kTopBoosterLevel) return;
    if (isSuper == PowerBoosterItem::kSuperBooster && ItemManager::Instance()->IsHasSuperBoosterItem()) return;

    // The cooldown restarts for both kinds, but a drop refused above leaves it as it was.
    m_CurrentBoosterDropCooldown = m_BoosterDropCooldown;
    const auto booster = TakeItem<PowerBoosterItem>("PowerBoosterItem", position);
    if (!booster) return;
    booster->Setup(isSuper);
    Launch(*booster, kZero);
    ItemManager::Instance()->AddActiveBooster(booster);
}

void GameManager::DropPartItem(Vec3 position) {
    // Kinds are PartType values. Those already on the field are struck out, so with kind 1 out the
    // choice is between 0 and 2.
    availablePartItems = {0, 1, 2};
    for (const Ref<PartItem>& item : ItemManager::Instance()->GetActivePartItems()) {
        std::erase(availablePartItems, static_cast<int>(item->GetPartType()));
    }
    const Ref<Fighter> ship = GetFighter();
    if (availablePartItems.empty() || !ship) return;

    const int kind = availablePartItems[Random::Range(0, static_cast<int>(availablePartItems.size()))];
    // The order must match kinds 0, 1 and 2, which index this array. If the drawn kind is still
    // cooling down, nothing drops and no other kind is tried.
    const std::array cooldowns{m_DropMainWeaponCooldown, m_DropSubShipCooldown, m_DropCorePowerCooldown};
    if (cooldowns[kind] > 0) return;

    const auto type = static_cast<PartType>(kind);
    std::vector<int> candidates = Profile().GetUnlockedPartIDs(type);
    // The part in use is left out, so a drop always offers a different one. A player who has
    // unlocked no other gets none.
    std::erase(candidates, ship->GetCurrentUsingID(type));
    if (candidates.empty()) return;

    const auto part = TakeItem<PartItem>("PartItem", position);
    if (!part) return;
    part->SetPart(GetStrongerPart(candidates, type), type);
    Launch(*part, kZero);
    ItemManager::Instance()->AddActivePartItem(part);
}

// Draws one of the ids with extra weight for the highest level. The list must not be empty, which
// DropPartItem checks beforehand.
int GameManager::GetStrongerPart(const std::vector<int>& ids, PartType type) {
    std::vector<int> byLevel = ids;
    // The sort is stable, so among equal levels the id that came first in the list gets the extra
    // weight.
    std::ranges::stable_sort(byLevel, std::greater(), [type](int id) { return Profile().GetPartLevelByID(id, type); });

    const int count = static_cast<int>(byLevel.size());
    const float favour = Profile().GetTotalValueByCardID(kStrongerPartCard) * 0.5f;
    // The table is a member and still holds the entries of the last draw.
    randomPartItemTable.clearTable();
    for (int i = 0; i < count; ++i) {
        // With 4 parts and a card value of 40, favour is 20: the first part weighs 25 + 20 = 45
        // and the others 25 + 5 = 30 each.
        const float extra = i == 0 ? favour : favour / static_cast<float>(count);
        randomPartItemTable.addItem(byLevel[i], 100 / count + static_cast<int>(extra));
    }
    return randomPartItemTable.GetRandomItem();
}

void GameManager::ForceDrop(Vec3 position) {
    ForceDrop(position, m_ChanceDropTable.GetRandomItem());
}

void GameManager::ForceDrop(Vec3 position, ItemType type) {
    switch (type) {
        case ItemType::POWER_BOOSTER: DropPowerBoosterItem(position, PowerBoosterItem::kBooster); break;
        case ItemType::SUPER_BOOSTER: DropPowerBoosterItem(position, PowerBoosterItem::kSuperBooster); break;
        case ItemType::FIGHER_PART: DropPartItem(position); break;
        // A drawn type without a case above drops nothing.
        default: break;
    }
}

void GameManager::DropBossModeReward(Vec3 position, ItemType selectType) {
    if (selectType != ItemType::REWARD_BOSS_MODE_1 && selectType != ItemType::REWARD_BOSS_MODE_2) return;
    const char* name = selectType == ItemType::REWARD_BOSS_MODE_1 ? "REWARD_BOSS_MODE_1" : "REWARD_BOSS_MODE_2";
    // The reward is only placed: unlike the other items it is not passed to Launch.
    TakeItem<BossModeReward>(name, position);
}

void GameManager::UpdateMediumDropChance(int currentBooster) {
    // Each booster level takes 5 off the highest rate, so level 3 lowers it by 15.
    m_ChanceDropFromMediumTable.SetPercent(true, false,
                                           m_MaxMediumDropRate - kMediumDropLossPerBooster * currentBooster);
}

bool GameManager::IsGoodToDropFromMediumEnemy() const {
    return m_ChanceDropFromMediumTable.GetRandomItem();
}

}  // namespace q7
