/*
 * Starts a game: places the level, resets the state of the last game, spends the chosen boosters,
 * sets up the ship and fills the object pools. StartGame runs the steps, and their order matters,
 * because later ones read what earlier ones left in the profile and in GameManager's members.
 * SetupPlayMode then branches by mode; PvP and the endless editor take the endless path. Play is
 * held paused at first, until a delayed call to EndStartHold.
 */
#include "battle/hud/HpBarManager.h"
#include "battle/items/ItemType.h"
#include "battle/spawners/MapGroup.h"
#include "combat/ship/Player.h"
#include "core/assets/SpriteManager.h"
#include "core/audio/SoundManager.h"
#include "core/flow/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/flow/WinDetectingCollider.h"
#include "core/hooks/AnalyticsManager.h"
#include "core/ui/GUIManager.h"
#include "data/profile/ProfileManager.h"
#include "progression/quests/QuestManager.h"

namespace q7 {
namespace {

constexpr int kHpBars = 50;
constexpr float kStartHoldSeconds = 0.2f;
constexpr float kMagnetSpeed = 8;
/// The skill whose blasts need pools of their own.
constexpr int kExplosionSkill = 4;

/// By GameMode. The difficulties differ through their spawners' levels instead.
constexpr std::array<GameManager::EnemyHpBonus, 3> kEnemyHpConfig{};

struct PoolSize {
    std::string_view name;
    int amount;
};

// What every game needs; each mode adds its own.
constexpr PoolSize kBulletPools[] = {
    {"BulletExplode", 5}, {"Bullet_12", 10}, {"BulletMS4", 10}, {"Bullet_1", 50}, {"Bullet_3", 10},
    {"Bullet_4", 12},     {"Bullet_5", 12},  {"Bullet_6", 10},  {"Bullet_7", 10}, {"BulletRing", 5},
};
constexpr PoolSize kObjectPools[] = {
    {"PowerBoosterItem", 3}, {"EnemyMini", 20},   {"Explosion_1", 10}, {"Explosion_8", 10},
    {"Explosion_9", 3},      {"EffectSpark", 20}, {"PartItem", 5},     {"MiscItem", 20},
};

// Ties an enemy to the bullet pool it needs. Campaign setup walks the whole table, while
// InitBulletByEnemyID looks up one enemy.
struct EnemyBullet {
    int enemyID;
    PoolSize pool;
};

// Enemies may share a bullet, as 111 and 122 do, but each id should have one row:
// InitBulletByEnemyID stops at the first match.
constexpr EnemyBullet kEnemyBullets[] = {
    {111, {"Bullet_116", 4}},  {122, {"Bullet_116", 4}}, {112, {"Bullet_112", 12}},
    {130, {"Bullet_112", 12}}, {113, {"Bullet_2", 5}},   {126, {"Bullet_2", 5}},
    {115, {"Bullet_6", 12}},   {120, {"Bullet_8", 5}},   {127, {"Bullet_8", 5}},
};

// Bullet prefabs have a lookup of their own, so bullet names belong here and other names in
// PoolObjects.
void PoolBullets(std::string_view name, int amount) {
    SpriteManager& sprites = *SpriteManager::Instance();
    sprites.CreatePool(name, sprites.GetBulletPrefab(name), amount);
}

void PoolObjects(std::string_view name, int amount) {
    SpriteManager& sprites = *SpriteManager::Instance();
    sprites.CreatePool(name, sprites.GetPrefabByName(name), amount);
}

bool HasShipSkill(int shipID) {
    return Profile().GetSpecialSkillByMainShipID(shipID) != nullptr;
}

void InitCommonObjects() {
    for (const auto& [name, amount] : kBulletPools) PoolBullets(name, amount);
    for (const auto& [name, amount] : kObjectPools) PoolObjects(name, amount);
    if (HasShipSkill(1)) PoolBullets("Bullet_9", 10);
}

bool PlaceLevel(int number) {
    const Template level = SpriteManager::Instance()->GetPrefabByName(fmt::format("Level_{}", number));
    const Ref<SceneObject> object = level.Instantiate();
    // Reported to the caller instead of going on, since campaign setup uses the map group without
    // testing it.
    if (!object) {
        Log::Error("there is no template for level {}", number);
        return false;
    }
    object->SetName("MapGroup");
    level.Preload();
    return true;
}

/// Far enough beyond the last spawner for a boss to arrive and take the level-end trigger away.
float EndOf(const MapGroup& level) {
    constexpr float kRunOut = 16;
    // Starting from 0 means a level without spawners ends at 16. With spawners at 10, 42 and 30
    // the end is 42 + 16 = 58.
    float last = 0;
    for (const Ref<SceneObject>& spawner : level.Self().Children()) last = std::max(last, spawner->Position().y);
    return last + kRunOut;
}

// Must run before the boosters are consumed and the parts are read, or a PvP game or trial would
// spend leftover boosters and PvP would fly the wrong parts.
void PrepareLoadout(PlayMode mode) {
    PlayerProfile& profile = Profile();
    if (mode == PlayMode::PM_PVP) {
        profile.SetMainPart(1);
        profile.SetShieldPart(1);
        profile.SetSubPart(1);
    }
    // A trial skips the loadout popup, so what is selected is left over from the last game.
    if (mode == PlayMode::PM_PVP || mode == PlayMode::PM_TRIAL) {
        profile.ClearActiveSuperBooster();
        profile.ClearUsingPreBooster();
    }
    // A trial flies at level 1; the games after it must not.
    if (mode != PlayMode::PM_TRIAL) profile.m_TrialType = TRIAL_TYPE::NONE;
    profile.isSelecting = false;
    profile.m_UsingThisReplaceTime = 0;
}

}  // namespace

PlayMode GameManager::GetCurrentPlayMode() const {
    return Profile().GetCurrentPlayMode();
}

GameMode GameManager::GetCurrentGameMode() const {
    return Profile().GetCurrentGameMode();
}

void GameManager::StartGame() {
    ProfileManager& profiles = *ProfileManager::Instance();
    PlayerProfile& profile = Profile();
    const PlayMode mode = GetCurrentPlayMode();
    // Done before anything is reset, so a campaign level that cannot be placed leads home, paused,
    // with no half-started game.
    if (mode == PlayMode::PM_CAMPAIGN && !PlaceLevel(profile.GetSelectedLevel())) {
        IsPause = true;
        OnHome();
        return;
    }
    SpriteManager::Instance()->PreloadBattle();

    m_GameState = GameState::INGAME;
    // isImmortal may be set again by SetupCampaignMode, so this reset has to come before
    // SetupPlayMode.
    IsLoss = IsWon = IsPreLose = IsCheckingWin = isImmortal = false;
    IsReadyToCountTime = true;
    m_InStageTime = m_CurrentScores = 0;
    m_bossEventPointTemp = 0;
    m_TotalReviveThisGame = 0;
    m_MagnetPowerSpeed = kMagnetSpeed;
    PrepareLoadout(mode);

    GUIManager::Instance()->FindMainCanvas();
    GUIManager::Instance()->ShowUIPanel(UIID::INGAME);
    m_HpBarManager->Init(kHpBars);
    // Fills the list that IsUsingPreBooster reads, so from here on its answers are about this game
    // and not the last.
    ConsumePreBoosters();
    const std::vector<int> parts = profiles.GetUsingPart();
    // GetUsingPart must give at least three entries, in the order Init takes them.
    m_Player->Init(parts[0], parts[1], parts[2], profile.m_TrialType);
    m_CameraController->Go();

    profile.ResetGoldEarn();
    profile.ResetLastDestroyedEnemyAmount();
    profiles.questManager->LoadQuestByLevel();
    SoundManager::Instance()->PlayIngameBG();
    SetupPlayMode(mode);
    m_AnalyticsManager->LogEventPlayGameMode(mode);

    // Only play is held: the rest of StartGame runs on straight away, and EndStartHold decides
    // about the pause 0.2 seconds later.
    IsPause = true;
    CallAfter(kStartHoldSeconds, {this, &GameManager::EndStartHold});
    ConsumeSuperPreBoosters();
    // A trial counts neither as a played game nor towards the PLAY_TIME achievement.
    if (mode != PlayMode::PM_TRIAL) {
        profile.IncreasePlayedGame();
        profiles.NotifiAchievement(MissionTargetID::PLAY_TIME);
    }
    SoundManager::Instance()->PlayMissonStart();
}

void GameManager::EndStartHold() {
    // The player may have paused during the hold.
    const Ref<UICanvas> popup = GUIManager::Instance()->GetCurrentPopup();
    // Only the two pause popups keep the game paused; with another popup, or none, play begins.
    IsPause = popup && (popup->ID() == UIID::PAUSE || popup->ID() == UIID::PAUSE_ENDLESS);
}

void GameManager::ConsumePreBoosters() {
    // Kept in a member because the profile spends the boosters below, while IsUsingPreBooster has
    // to answer for the whole game.
    m_CurrentUsingPreBooster = Profile().GetUsingPreBooster();
    for (int slot = 0; slot < std::ssize(m_CurrentUsingPreBooster); ++slot) {
        if (!m_CurrentUsingPreBooster[slot]) continue;
        // Analytics counts slots from 1 and the profile from 0: the first slot is logged as 1 but
        // consumed as type 0.
        m_AnalyticsManager->LogUseBooster(slot + 1);
        Profile().ConsumePreBooster(static_cast<PreBoosterType>(slot));
    }
}

void GameManager::ConsumeSuperPreBoosters() {
    auto active = Profile().GetUsingSuperPreBooster();
    const int bombs = active[SuperPreBoosterType::SUPER_BOOM];
    Profile().ConsumeSuperBooster(SuperPreBoosterType::SUPER_SHIELD, active[SuperPreBoosterType::SUPER_SHIELD]);
    Profile().ConsumeSuperBooster(SuperPreBoosterType::SUPER_BOOM, bombs);
    SpriteManager& sprites = *SpriteManager::Instance();
    // One pooled object for each bomb, so three bombs make a pool of three, and no bombs make no
    // pool.
    if (bombs > 0) sprites.CreatePool("SuperBoom", sprites.m_SuperBoomPrefab, bombs);
}

bool GameManager::IsUsingPreBooster(PreBoosterType type) const {
    const auto slot = static_cast<size_t>(type);
    // A type beyond the end of the list counts as not in use.
    return slot < m_CurrentUsingPreBooster.size() && m_CurrentUsingPreBooster[slot];
}

void GameManager::SetupPlayMode(PlayMode mode) {
    if (mode == PlayMode::PM_PVP) ProfileManager::Instance()->NotifOutsideQuest(MissionTargetID::PLAY_PVP, "1");
    if (mode == PlayMode::PM_CAMPAIGN) {
        SetupCampaignMode();
    } else if (mode == PlayMode::PM_TRIAL) {
        SetupTrialMode();
    } else {
        // PvP and the endless editor come here as well as endless itself.
        SetupEndlessMode();
    }
    if (mode == PlayMode::PM_ENDLESS || mode == PlayMode::PM_ENDLESS_EDITOR) {
        ProfileManager::Instance()->NotifOutsideQuest(MissionTargetID::PLAY_ENDLESS, "1");
    }
    // Only campaign and endless games use up a turn with the default ship.
    if ((mode == PlayMode::PM_CAMPAIGN || mode == PlayMode::PM_ENDLESS) && Profile().IsGoodToUseDefaultShip()) {
        Profile().ConsumeDefaultSelectGame(1);
    }
}

void GameManager::SetupCampaignMode() {
    m_CurrentLevel = Profile().GetSelectedLevel();
    // The player cannot lose the very first level on normal difficulty by dying, as far as this
    // flag is honoured.
    isImmortal = m_CurrentLevel == 1 && GetCurrentGameMode() == GameMode::NORMAL;
    // Placed from the level's own spawners, so moving the last one moves the level's end too. The
    // map group must exist by now.
    if (m_WinDetectCollider) m_WinDetectCollider->SetPosition(kUp * EndOf(*m_MapGroup));
    SetActiveWinDetectingCollider2(false);
    InitObjectByPlayMode(GetCurrentPlayMode());
    SetupDrops(50, 15);
    m_AnalyticsManager->LogEventPlayLevel(m_CurrentLevel);
}

void GameManager::SetupEndlessMode() {
    m_TotalPassedWave = 0;
    SpriteManager::Instance()->PreloadEndless();
    // Called directly, because InitObjectByPlayMode does nothing for the endless editor, which
    // needs these pools as well.
    InitEndlessObjects();
    SetupDrops(35, 30);
    m_AnalyticsManager->LogEventEndless();
}

// The fixed weights take 35, so the two arguments should add up to 65 if the weights are to read
// as percentages: 50 + 15 and 35 + 30 both do.
void GameManager::SetupDrops(int boosterWeight, int nothingWeight) {
    // The rate is out of 100: at 30, draws 0 to 29 give true and 30 to 99 give false.
    m_ChanceDropFromMediumTable.SetPercent(true, false, m_MaxMediumDropRate);
    m_ChanceDropTable = {{ItemType::SUPER_BOOSTER, 10},
                         {ItemType::FIGHER_PART, 25},
                         {ItemType::POWER_BOOSTER, boosterWeight},
                         {ItemType::MISC, nothingWeight}};
}

void GameManager::InitObjectByPlayMode(PlayMode mode) {
    if (mode == PlayMode::PM_CAMPAIGN || mode == PlayMode::PM_TRIAL) {
        InitCampaignObjects();
    } else if (mode != PlayMode::PM_ENDLESS_EDITOR) {
        InitEndlessObjects();
    }
}

void GameManager::InitCampaignObjects() {
    InitCommonObjects();
    PoolBullets("Bullet_10", 10);
    PoolBullets("Bullet_11", 10);
    if (Profile().GetSkillByID(kExplosionSkill)) PoolObjects("AoeExplosionEffect", 10);
    for (const auto& [enemyID, pool] : kEnemyBullets) {
        // Only bullets of enemies that appear in this level get a pool.
        if (m_MapGroup->IsHasEnemy(enemyID)) PoolBullets(pool.name, pool.amount);
    }
    for (const auto& [enemyID, name] : m_MapGroup->GetEnemyNames()) {
        SpriteManager::Instance()->GetPrefabByName(name).Preload();
        const EnemyType type = GetEnemyType(enemyID);
        // Every listed enemy is preloaded, but only towers and medium ones get a pool, of two
        // each.
        if (type == EnemyType::TOWER || type == EnemyType::MEDIUM) PoolObjects(name, 2);
    }
}

void GameManager::InitEndlessObjects() {
    constexpr int kHomingEnemy = 179;
    InitCommonObjects();
    PoolObjects("AoeExplosionEffect", 10);
    // Pooled only if a ship skill or an enemy calls for it, whereas the campaign makes this pool
    // every time. The map group is tested because these modes place no level in StartGame.
    if (HasShipSkill(2) || HasShipSkill(5) || (m_MapGroup && m_MapGroup->IsHasEnemy(kHomingEnemy)))
        PoolBullets("Bullet_10", 10);
    if (HasShipSkill(4)) PoolBullets("Bullet_11", 10);
    if (Profile().GetSkillByID(kExplosionSkill)) PoolObjects("SpecialExplosionFx", 10);
}

// The amount comes from the caller, not from the table, and a pool that exists is left at its
// size. Enemy 113 gets Bullet_2; an enemy without a row gets Bullet_1.
void GameManager::InitBulletByEnemyID(int enemyID, int amount) {
    const EnemyBullet* special = std::ranges::find(kEnemyBullets, enemyID, &EnemyBullet::enemyID);
    const std::string_view name = special == std::end(kEnemyBullets) ? "Bullet_1" : special->pool.name;
    if (!SpriteManager::Instance()->HasPool(name)) PoolBullets(name, amount);
}

const GameManager::EnemyHpBonus& GameManager::GetEnemyHpConfigs(GameMode mode) const {
    // at() throws for a mode beyond the three entries instead of reading past them.
    return kEnemyHpConfig.at(static_cast<size_t>(mode));
}

double GameManager::GetEnemyHPConfig(EnemyType type, GameMode mode) const {
    const EnemyHpBonus& bonus = GetEnemyHpConfigs(mode);
    // Meteorites share the bonus of small enemies, and towers that of medium ones.
    switch (type) {
        case EnemyType::SMALL:
        case EnemyType::METEORITE: return bonus[0];
        case EnemyType::TOWER:
        case EnemyType::MEDIUM: return bonus[1];
        case EnemyType::BOSS: return bonus[2];
    }
    return 0;
}

}  // namespace q7
