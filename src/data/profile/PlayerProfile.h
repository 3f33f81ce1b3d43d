/*
 * Holds one player's record as plain fields, with small methods for the changes that screens and
 * game code make to it. A record is either set up by CreateNewPlayer, or read by FromJsonString
 * and then mended by LoadLocalProfile; after that, Update moves the timers and makes saves that
 * were put off. Gains mostly go through SaturatingAdd, so a huge sum stops at a bound instead of
 * overflowing. Several Consume methods are bare subtractions, and the matching Has, IsEnough or
 * Get query tells beforehand whether there is enough to take.
 */
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ActorKinds.h"
#include "data/Economy.h"
#include "data/GameModes.h"
#include "data/profile/Bounds.h"
#include "data/profile/LevelStars.h"
#include "data/profile/MachinePart.h"
#include "data/profile/Perks.h"
#include "data/profile/TimeRefillUnit.h"

namespace q7 {

// A shared_ptr may point to an incomplete type, so the quest header is not needed here; code that
// looks inside a quest has to include it.
class BaseQuest;
struct IAPPackage;
struct UnlockCondition;

using QuestList = std::vector<std::shared_ptr<BaseQuest>>;

/// The player's whole progress, saved as one JSON document. Currencies, boosters and claims do not save by themselves.
/// Screens change gold and gems through ProfileManager, which also raises the events.
/// Levels and ids count from 1. Pointers to parts and skills stay valid when more are added.
class PlayerProfile {
public:
    static constexpr const char* PLAYER_INFO_PATH = "PI";
    // PadLists brings the star, score and game-mode lists up to this length. It does not shorten a
    // list that is already longer.
    static constexpr int LevelMax = 50;
    // Raising this makes PadLists append entries to existing saves as well: at level 1 for a
    // loaded profile, at level 0 for a new one.
    static constexpr size_t kAchievements = 9;
    static constexpr int kDailyGiftDays = 28;
    /// The setting that holds a copy of the document, and the one that is 1 while that copy is newer than the file, or
    /// than no file at all.
    static constexpr const char* kCopyKey = "SuperFetch";
    // Set when three attempts in a row to write the file have failed, and removed after the next
    // write that succeeds.
    static constexpr const char* kCopyIsNewerKey = "SuperFetchIsNewer";

    // Creating, loading and saving: PlayerProfile.cpp
    PlayerProfile();
    // Sets 500 gold, pads the lists and unlocks parts 1 and 2 of each type before the sale and the
    // quests are set up. It does not save by itself.
    void CreateNewPlayer();
    /// Mends a record just read and rebuilds everything that is not saved.
    void LoadLocalProfile();
    /// With `checkCooldown`, a save within five seconds of the last one is put off until the five seconds are over.
    void SaveDataToLocal(bool checkCooldown = true);
    // SaveDataToLocal raises m_SaveCount before it calls this, so the text carries the count of
    // the save being made.
    std::string ToJsonString() const;
    /// Null when the text is not a profile document.
    static std::unique_ptr<PlayerProfile> FromJsonString(const std::string& text);
    /// The purchases that a loaded profile keeps: a thousand of each pack that the shop sells.
    static size_t MostPurchases();
    // A save that was put off is made from here, once the cooldown has run down, so without
    // regular calls it would wait for the next save that ignores or outlasts the cooldown. The
    // refill units and the subscription flag are brought up to date here too.
    void Update();
    // The Facebook id identifies the player once there is one; until then the id of the device
    // stands in, so the result can change during the life of a profile.
    std::string GetUniqueID() const;
    int GetMaxLevel() const { return LevelMax; }

    // Lives, free spins and free boxes
    int GetCurrentLife() const { return m_LifeRefill.m_CurrentValue; }
    // The ceiling for refilling. SetMaxLife changes it without touching the lives held now.
    int GetMaxLife() const { return m_LifeRefill.m_MaxVlue; }
    void AddLife(int lives) { m_LifeRefill.Add(lives); }
    void ConsumeLife(int lives) { m_LifeRefill.Consume(lives); }
    // Also saves the refill unit at once, without waiting for SaveDataToLocal and its cooldown.
    void SetMaxLife(int lives);
    // From VIP rank 8 this is true even with 0 lives, so code that takes a life after this check
    // has to allow for an empty counter.
    bool IsEnoughLifeToPlay() const { return IsGoodToUnlimitedLife() || GetCurrentLife() > 0; }
    // Needs at least three lives, and looks at the counter alone: the unlimited life of VIP rank 8
    // plays no part here.
    bool IsEnoughLifeToPlayBossMode() const { return GetCurrentLife() > 2; }
    std::string GetTimeToNextAdd() const;
    int GetFreeSpin() const { return m_FreeSpinRefill.m_CurrentValue; }
    bool IsGoodToFreeSpin() const { return GetFreeSpin() > 0; }
    void ConsumeFreeSpin() { m_FreeSpinRefill.Consume(1); }
    std::string GetTimeToNextFreeSpin() const;
    int GetAdsSpin() const { return m_AdsSpinRefill.m_CurrentValue; }
    void ConsumeAdsSpin() { m_AdsSpinRefill.Consume(1); }
    std::string GetTimeToNextAdsSpin() const;
    int GetFreeNormalBox() const { return m_FreeNormalBoxRefill.m_CurrentValue; }
    void ConsumeFreeNormalBox() { m_FreeNormalBoxRefill.Consume(1); }
    std::string GetTimeToNextFreeNormalBox() const;
    int GetAdsNormalBox() const { return m_AdsNormalBoxRefill.m_CurrentValue; }
    void ConsumeAdsNormalBox() { m_AdsNormalBoxRefill.Consume(1); }
    std::string GetTimeToNextAdsNormalBox() const;

    // Currencies and stock: PlayerProfileStock.cpp. The first four return the new balance.
    int AddGold(int amount);
    int AddDiamond(int amount);
    int ConsumeGold(int amount);
    int ConsumeDiamond(int amount);
    int GetGold() const { return m_Gold; }
    int GetGem() const { return m_Diamond; }
    // A balance equal to the price is enough: the 500 gold of a new player covers a price of 500.
    bool IsEnoughGold(int amount) const { return m_Gold >= amount; }
    bool IsEnoughDiamond(int amount) const { return m_Diamond >= amount; }
    void ResetGoldEarn() { m_InStageGoldEarn = 0; }
    // A running tally for the stage, kept apart from the balance: m_Gold does not change here. It
    // goes on growing until ResetGoldEarn is called.
    void AddGoldEarn(int amount) { m_InStageGoldEarn = SaturatingAdd(m_InStageGoldEarn, amount); }
    int GetInStageGoldEarn() const { return m_InStageGoldEarn; }
    int GetTotalBoughtGem() const { return m_TotalBoughtGem; }
    void AddStorageNormalBox(int boxes) { m_TotalStorageNormalBox = SaturatingAdd(m_TotalStorageNormalBox, boxes); }
    // Expects no more than GetTotalStorageNormalBox() gives, since the subtraction itself has no
    // lower bound.
    void ConsumeStorageNormalBox(int boxes) { m_TotalStorageNormalBox -= boxes; }
    int GetTotalStorageNormalBox() const { return m_TotalStorageNormalBox; }
    void AddStorageEpicBox(int boxes) { m_TotalStorageEpicBox = SaturatingAdd(m_TotalStorageEpicBox, boxes); }
    void ConsumeStorageEpicBox(int boxes) { m_TotalStorageEpicBox -= boxes; }
    int GetTotalStorageEpicBox() const { return m_TotalStorageEpicBox; }
    void AddRemainingSpinTime(int tickets) { m_RemainingSpinTime = SaturatingAdd(m_RemainingSpinTime, tickets); }
    void ConsumeRemainingSpin(int tickets);
    int GetRemainingSpinTime() const { return m_RemainingSpinTime; }
    bool HasFreeReselectTime() const { return m_ReselectFreeTime > 0; }
    // To be called after HasFreeReselectTime has said yes; the count is lowered without a further
    // check.
    void ConsumeFreeReselectTime() { --m_ReselectFreeTime; }
    void AddFreeReselectTime(int times) { m_ReselectFreeTime = SaturatingAdd(m_ReselectFreeTime, times); }
    int GetFreeReselectTime() const { return m_ReselectFreeTime; }
    bool HasPermanentReselect() const { return m_PermanentReselect == 1; }
    bool HasFreeReviveTime() const { return m_ReviveFreeTime > 0; }
    void ConsumeFreeReviveTime() { --m_ReviveFreeTime; }
    // Switches such as this one are saved as whole numbers, and 1 is the value that counts as on.
    bool HasRemoveAds() const { return m_HasRemoveAds == 1; }
    bool IsHasDoubleGoldEver() const { return m_DoubleGoldState == 1; }
    void SetDoubleGoldEver(int state) { m_DoubleGoldState = state; }
    void AddIAPBought(const IAPPackage& pack);
    bool IsBoughtPack(int packID) const;
    /// Whether this very product was bought: the subscription and the gun pack share a pack id.
    bool IsBoughtProduct(const std::string& productID) const;
    /// Names the product of each purchase that an older save recorded by pack id alone.
    void ReadOldPurchases();
    // Judged by the purchase list and not by the gems bought, so a purchase has to be entered in
    // m_BoughtPack for this to turn false.
    bool IsFirstBuy() const { return m_BoughtPack.empty(); }

    // Pre-boosters
    void AddPreBooster(PreBoosterType type, int amount);
    void ConsumePreBooster(PreBoosterType type);
    int GetTotalPreBooster(PreBoosterType type) const;
    void UsePreBooster(PreBoosterType type, bool use);
    bool IsUsingPreBooster(PreBoosterType type) const;
    const std::array<bool, 4>& GetUsingPreBooster() const { return m_UsingPreBoost; }
    // Takes back the choice of all four types; the stock in m_PreBoosters stays as it is.
    void ClearUsingPreBooster() { m_UsingPreBoost = {}; }

    // Super pre-boosters are owned, then activated for a game, consumed at its start and used during it.
    void AddSuperPrebooster(SuperPreBoosterType type, int amount);
    void ActiveSuperBooster(SuperPreBoosterType type, int amount);
    // Creating and loading both call this after PadLists, when m_SuperPreBooster already has an
    // entry for each of its two places.
    void ClearActiveSuperBooster();
    void ClearActiveSuperBooster(SuperPreBoosterType type);
    void ConsumeSuperBooster(SuperPreBoosterType type, int amount);
    void UseSuperBooster(SuperPreBoosterType type, int amount);
    int GetMaxCarriableSuperBooster(SuperPreBoosterType type) const;
    int GetMaxCarriableSuperBoom() const { return m_MaxCarriableSuperBoom; }
    int GetMaxCarriableSuperShield() const { return m_MaxCarriableSuperShield; }
    const std::vector<int>& GetTotalSuperPreBooster() const { return m_SuperPreBooster; }
    const std::vector<int>& GetTotalTempSuperPreBooster() const { return m_TempSuperPreBooster; }
    int GetTempSuperPreBooster(SuperPreBoosterType type) const;
    const std::map<SuperPreBoosterType, int>& GetUsingSuperPreBooster() const { return m_UsingSuperPreBooster; }

    // Parts: PlayerProfileParts.cpp
    void UnlockPart(int id, PartType type);
    void UnlockMainShip(int id) { UnlockPart(id, PartType::MAIN); }
    void UnlockSubShip(int id) { UnlockPart(id, PartType::SUB); }
    void UnlockCorePower(int id) { UnlockPart(id, PartType::COREPOWER); }
    bool IsUnlockPart(int id, PartType type) const;
    bool IsUnlockMainShip(int id) const { return IsUnlockPart(id, PartType::MAIN); }
    bool IsUnlockSubShip(int id) const { return IsUnlockPart(id, PartType::SUB); }
    bool IsUnlockCorePower(int id) const { return IsUnlockPart(id, PartType::COREPOWER); }
    void AddMachinePart(const MachinePart& part, PartType type);
    void AddMainShip(const MachinePart& part) { AddMachinePart(part, PartType::MAIN); }
    void AddSubShip(const MachinePart& part) { AddMachinePart(part, PartType::SUB); }
    void AddCorePower(const MachinePart& part) { AddMachinePart(part, PartType::COREPOWER); }
    void AddPiece(int id, int pieces, PartType type);
    void AddMainShipPiece(int id, int pieces) { AddPiece(id, pieces, PartType::MAIN); }
    void AddSubShipPiece(int id, int pieces) { AddPiece(id, pieces, PartType::SUB); }
    void AddCorePowerPiece(int id, int pieces) { AddPiece(id, pieces, PartType::COREPOWER); }
    void UpgradePart(int id, PartType type);
    MachinePart* GetMachinePartById(int id, PartType type);
    const MachinePart* GetMachinePartById(int id, PartType type) const;
    /// Including those held only as pieces.
    const std::deque<MachinePart>& GetAllMachinePart(PartType type) const;
    // Returns copies, so changing a result does not change the profile. The whole list is copied,
    // including parts held only as pieces; use GetMachinePartById to change a part.
    std::vector<MachinePart> GetMainShips() const { return {m_MainShips.begin(), m_MainShips.end()}; }
    std::vector<MachinePart> GetSubShips() const { return {m_SubShips.begin(), m_SubShips.end()}; }
    std::vector<MachinePart> GetCorePowers() const { return {m_CorePowers.begin(), m_CorePowers.end()}; }
    std::vector<int> GetAllMachinePartID(PartType type) const;
    // The unlocked parts only
    std::vector<MachinePart> GetUnlockedParts(PartType type) const;
    std::vector<MachinePart> GetMainMachineParts() const { return GetUnlockedParts(PartType::MAIN); }
    std::vector<MachinePart> GetSubShipMachineParts() const { return GetUnlockedParts(PartType::SUB); }
    std::vector<MachinePart> GetCoreMachineParts() const { return GetUnlockedParts(PartType::COREPOWER); }
    std::vector<int> GetUnlockedPartIDs(PartType type) const;
    std::vector<int> GetMainShipIDs() const { return GetUnlockedPartIDs(PartType::MAIN); }
    std::vector<int> GetSubShipIDs() const { return GetUnlockedPartIDs(PartType::SUB); }
    std::vector<int> GetCorePowerIDs() const { return GetUnlockedPartIDs(PartType::COREPOWER); }
    int GetPartLevel(PartType type) const;
    /// 1 when not owned.
    int GetPartLevelByID(int id, PartType type) const;
    float GetPartValue1(int id, PartType type) const;
    float GetPartValue2(int id, PartType type) const;
    int GetHighestPartID(PartType type) const;
    int GetHighestMainShipID() const { return GetHighestPartID(PartType::MAIN); }
    int GetHighestSubShipID() const { return GetHighestPartID(PartType::SUB); }
    int GetHighestCorePowerID() const { return GetHighestPartID(PartType::COREPOWER); }
    int GetHighestPartLevel(PartType type) const;
    int GetHighestMainShipLevel() const { return GetHighestPartLevel(PartType::MAIN); }
    int GetHighestSubShipLevel() const { return GetHighestPartLevel(PartType::SUB); }
    int GetHighestCorePowerLevel() const { return GetHighestPartLevel(PartType::COREPOWER); }
    int GetTotalUpgradedLevel(PartType type) const;
    int GetTotalUpgradedMainShipLevel() const { return GetTotalUpgradedLevel(PartType::MAIN); }
    int GetTotalUpgradedSubShipLevel() const { return GetTotalUpgradedLevel(PartType::SUB); }
    int GetTotalUpgradedPowerCoreLevel() const { return GetTotalUpgradedLevel(PartType::COREPOWER); }
    bool IsGoodToUpgrade() const;
    bool IsGoodToUpgrade(PartType type) const;
    bool IsGoodToUpgradeMainShip() const { return IsGoodToUpgrade(PartType::MAIN); }
    bool IsGoodToUpgradeSubShip() const { return IsGoodToUpgrade(PartType::SUB); }
    bool IsGoodToUpgradePowerCore() const { return IsGoodToUpgrade(PartType::COREPOWER); }
    const UnlockCondition* GetUnlockMainCoditionById(int id) const;
    const UnlockCondition* GetUnlockSubCoditionById(int id) const;
    const UnlockCondition* GetUnlockCorePowerCoditionById(int id) const;
    int GetCombatPower() const;

    // The loadout. Selecting a part saves, with the cooldown.
    int GetUsingPartID(PartType type) const;
    void SetMainPart(int id) { SelectPart(id, PartType::MAIN); }
    void SetSubPart(int id) { SelectPart(id, PartType::SUB); }
    // The shield and the core power are the same slot: this selects a part of type COREPOWER.
    void SetShieldPart(int id) { SelectPart(id, PartType::COREPOWER); }
    void ClearSelects();
    void Reroll();
    void SetTrial(int id, TRIAL_TYPE type);
    // Not part of the saved document, so a trial does not outlive a restart.
    TRIAL_TYPE GetTrialType() const { return m_TrialType; }
    /// The part's place in its list; 0 when not owned.
    int GetIndexOfPart(int id, PartType type) const;
    int GetCurrentPartLevel(PartType type) const;
    // A milestone starts at each tenth level: level 9 gives 1, level 10 gives 2 and level 40 gives
    // 5. MachinePart::GetMilestoneLevel has the same formula, and the two have to agree.
    int GetCurrentPartMilestone(PartType type) const { return GetCurrentPartLevel(type) / 10 + 1; }
    bool IsUsedSelectPart() const { return m_UsingThisReplaceTime == 0; }
    void SetSelecting(bool selecting) { isSelecting = selecting; }

    // Skills and cards
    void UnlockSkill(int id);
    void LevelUpSkill(int id);
    const Skill* GetSkillByID(int id) const;
    float GetSkillValueByID(int id) const;
    // Skills with the old ids 7 to 12 are no longer counted after loading, because they have
    // become cards by then.
    int GetTotalUnlockedSkill() const { return static_cast<int>(m_Skills.size()); }
    const Skill* GetSpecialSkillByMainShipID(int shipID) const;
    // Each level of a card is unlocked on its own. When an old skill 8 of level 3 is converted,
    // this is called for card 8 - 7 + 1 = 2 with levels 1, 2 and 3, as far as the highest card
    // level allows.
    void UnlockCard(int id, int level);
    // One id can have several entries, since each Card stands for one owned level. The result
    // holds copies.
    std::vector<Card> GetCardByID(int id) const;
    bool IsUnlockCard(int id, int level) const;
    float GetTotalValueByCardID(int id) const;

    // Stars, scores and levels: PlayerProfileProgress.cpp
    /// `mission` is 0 for passing, 1 for destroying all, 2 for staying undamaged.
    void SetStar(int mission, bool completed, int level, GameMode mode);
    // Refreshes m_TotalStar, which is not in the saved document; LoadLocalProfile therefore calls
    // it once the star list has its full length.
    int UpdateTotalStar();
    // Reward stars are saved on their own and added here, because m_TotalStar is worked out afresh
    // after loading and would lose them.
    int GetTotalStar() const { return SaturatingAdd(m_TotalStar, m_OffsetStar); }
    bool IsEnoughStar(int stars) const { return GetTotalStar() >= stars; }
    int AddOffsetStar(int stars);
    void AddStarAllLevel(int stars);
    int GetTotalStarByLevel(int level) const;
    /// The star counts on normal, hard and crazy.
    std::array<int, 3> GetStarProgressByLevel(int level) const;
    /// The flags of the three missions.
    std::array<int, 3> GetStarProgressByLevelAndMode(int level, GameMode mode) const;
    // Element 0 is the mission for passing. The answer concerns the given mode, whatever the flags
    // of the other two say.
    bool IsPassedLevel(int level, GameMode mode) const { return GetStarProgressByLevelAndMode(level, mode)[0] == 1; }
    void SetScoresByLevel(int level, GameMode mode, double score);
    double GetScoresByLevel(int level, GameMode mode) const;
    /// True when this is the first time.
    bool PassedLevel(int level);
    int GetLevelPass() const { return m_IndexLevelPass; }
    // Five levels make a world: 0 to 4 levels passed give world 1, and the fifth moves on to world
    // 2. With all 50 passed the result is 11, so check the range before using it as an index.
    int GetCurrentPassedWorld() const { return m_IndexLevelPass / 5 + 1; }
    void SetSelectedGameModeByLevel(int level, GameMode mode);
    GameMode GetSelectedGameModeByLevel(int level) const;
    // This is the mode of the present session. The mode chosen for a level is kept in
    // m_SelectedGameModeList, which is saved, and is not changed here.
    void SetCurrentGameMode(GameMode mode) { m_CurrentSelectedMode = mode; }
    GameMode GetCurrentGameMode() const { return m_CurrentSelectedMode; }
    void SetSelectedLevel(int level) { m_SelectedLevel = level; }
    int GetSelectedLevel() const { return m_SelectedLevel; }
    // The play mode is back at campaign after a restart, while the level and the control mode set
    // beside it are saved.
    void SetPlayMode(PlayMode mode) { m_SelectedPlayMode = mode; }
    PlayMode GetCurrentPlayMode() const { return m_SelectedPlayMode; }
    void SetControlMode(ControlMode mode) { m_SelectedControlMode = mode; }
    ControlMode GetSelectedControlMode() const { return m_SelectedControlMode; }

    // Counters
    void IncreaseDestroyedEnemy(int kills);
    void IncreaseKilledBoss(int kills);
    // Raises the endless total alone; the overall total and the count of the current game have to
    // be raised separately.
    void AddEndlessEnemyDestroyed(int kills) {
        m_TotalDestroyedEnemyEndlessMode = SaturatingAdd(m_TotalDestroyedEnemyEndlessMode, kills);
    }
    void ResetLastDestroyedEnemyAmount() { m_LastDestroyedEnemyAmount = 0; }
    // Gives the kills of the current game, not the endless total that AddEndlessEnemyDestroyed
    // builds up.
    int GetLastDestroyedEnemyEndlessMode() const { return m_LastDestroyedEnemyAmount; }
    int GetTotalDestroyedEnemy() const { return m_TotalDestroyedEnemy; }
    int GetTotalKilledBoss() const { return m_TotalKilledBoss; }
    void IncreasePlayedGame() { m_TotalPlayedGame = SaturatingAdd(m_TotalPlayedGame, 1); }
    int GetTotalPlayedGame() const { return m_TotalPlayedGame; }
    void IncreaseWonPvPGame() { m_TotalWonPvPGame = SaturatingAdd(m_TotalWonPvPGame, 1); }
    int GetTotalWonPvPGame() const { return m_TotalWonPvPGame; }
    // The streak lives in memory only, so it starts again from 0 when the game is restarted.
    void AddLoseStreak() { m_LoseStreak = SaturatingAdd(m_LoseStreak, 1); }
    void ClearLoseStreak() { m_LoseStreak = 0; }
    void SetLoseStreak(int defeats) { m_LoseStreak = defeats; }
    int GetLoseStreak() const { return m_LoseStreak; }
    void AddSuggestSkipTime(int skips) { m_SuggestSkipTime = SaturatingAdd(m_SuggestSkipTime, skips); }
    void ClearSuggestSkipTime() { m_SuggestSkipTime = 0; }
    void ConsumeSuggestSkipTime(int skips);
    int GetSuggestSkiptTime() const { return m_SuggestSkipTime; }
    // True from the fourth passed level on, once the skips are used up. The skips are not saved,
    // so after a restart they are at 0 and the reminder can come back.
    bool IsGoodToShowUpgradeRemind() const { return m_SuggestSkipTime <= 0 && m_IndexLevelPass > 3; }

    // Achievements, main quests and endless missions
    int GetAchievementLevel(int id) const;
    void LevelUpAchievement(int id);
    void CompleteAchievement(int id);
    bool IsCompletedAchievement(int id) const;
    void OnClaimMainQuest();
    const QuestList& GetMainQuests() const { return m_MainQuests; }
    /// Overwrites the entries that the profile already has; never grows the list.
    void SetMainQuests(const QuestList& quests);
    int GetEndlessLevel() const { return m_EndlessLevel; }
    int GetCurrentEndlessTarget() const;
    int GetCurrentEndlessProgress() const;
    /// The world, from 0, in which an endless run starts.
    int GetMinLevelOfEndlessMode() const;
    // Moves on to the next mission and pays nothing itself. The level is saved and saturates at
    // the top.
    void ClaimEndlessMissionReward() { m_EndlessLevel = SaturatingAdd(m_EndlessLevel, 1); }
    std::string GetCurrentEndlessMissionProgress(int kills) const;

    // Duel records
    void SavePvpName(std::string name) { m_pvp_name = std::move(name); }
    void SavePvPInformation(int points, bool won);
    int UpPvPLevelByPvPPoint(int points);
    void UpPvPRankIDIconByPvPLevel(int level);
    std::string GetProgressRankString() const;
    float GetProgressRank() const;
    int GetPvpRank() const { return m_PvPRank; }
    void SetBettingMode(BettingMode mode) { m_PvPBettingMode = mode; }
    // Falls back to gold at each start, because the choice is not saved.
    BettingMode GetBettingMode() const { return m_PvPBettingMode; }

    // The daily cycle: PlayerProfileDaily.cpp. Days are local calendar days.
    bool IsLoginInNewDay(DateTime now) const;
    void OnClaimDailyGift(DateTime now);
    int GetDailyGiftIndex() const { return m_DailyGiftIndex; }
    void IncreaseDailyGift();
    int GetCurrentDailyGift() const { return m_CurrentDailyGift; }
    void AcceptDailyQuest(const QuestList& quests);
    void AddDailyQuest(std::shared_ptr<BaseQuest> quest) { m_DailyQuests.push_back(std::move(quest)); }
    const QuestList& GetDailyQuests() const { return m_DailyQuests; }
    bool IsGoodToResetDailyQuest() const;
    std::string GetTimeToNextResetDailyQuest() const;
    void ResetOnlineTime();
    bool HasAnyOnlineTimeToClaim() const;
    // Appends without looking for the number first, so ask IsClaimedOnlineRewards before calling,
    // or the list gets duplicates.
    void ClaimOnlineReward(int number) { m_ClaimedOnlineReward.push_back(number); }
    bool IsClaimedOnlineRewards(int number) const;
    double GetCurrentOnlineTime() const { return m_CurrentOnlineTime; }
    double GetTotalPlayTime() const { return m_TotalPlayTime; }
    DateTime GetDateTimeSellPieceDevice();
    void SetDateTimeSellPieceDevice(DateTime time);

    // VIP ranks: PlayerProfileOffers.cpp
    void AddVipPoint(int points);
    void ExecuteVipPermanentBenefit();
    void ClaimVip(int rank);
    bool IsClaimedVip(int rank) const;
    bool HasAnyVipToClaim() const;
    // Sets the rank alone: the VIP points stay as they are, and permanent benefits have to be
    // granted through ExecuteVipPermanentBenefit.
    void SetVipRank(int rank) { m_VipRank = rank; }
    int GetVipRank() const { return m_VipRank; }
    // The benefits add up, since each test is for a rank or higher: rank 5 has the daily gold of
    // rank 1, the shorter spin cooldown of rank 2, the daily gems of rank 4 and its own discount.
    bool IsGoodToEarnVipDailyGold() const { return m_VipRank >= 1; }
    bool IsGoodToReduceCooldownSpin() const { return m_VipRank >= 2; }
    bool IsGoodToEarnVipDailyGem() const { return m_VipRank >= 4; }
    bool IsGoodToDiscountSpinRollPrice() const { return m_VipRank >= 5; }
    bool IsGoodToUnlockLastDailyQuest() const { return m_VipRank >= 6; }
    bool IsGoodToDoubleDailyTaskReward() const { return m_VipRank >= 7; }
    bool IsGoodToUnlimitedLife() const { return m_VipRank >= 8; }
    bool IsGoodToDoubleDailyGift() const { return m_VipRank >= 9; }
    bool IsGoodToReleaseAllCondition() const { return m_VipRank >= 10; }
    bool IsGoodToGetPermanentReselect() const { return m_VipRank >= 10; }
    // Gives an amount for any rank, even 0, so IsGoodToEarnVipDailyGold has to decide whether it
    // is paid. Rank 9 doubles 5000 to 10000.
    int GetTotalVipDailyGold() const { return IsGoodToDoubleDailyGift() ? 10000 : 5000; }
    // As with the gold, the amount does not tell whether it is due: below rank 4 this still
    // returns 50, and IsGoodToEarnVipDailyGem is the test.
    int GetTotalVipDailyGem() const { return IsGoodToDoubleDailyGift() ? 100 : 50; }
    // From VIP rank 5 a spin costs 2000 instead of 2500, a fifth less.
    int GetSpinCost() const { return IsGoodToDiscountSpinRollPrice() ? 2000 : 2500; }

    // The premium subscription
    void ActivePremiumSub1(bool active);
    // Update hands the answer to ActivePremiumSub1 at each call, so the subscription can end in
    // the middle of a session.
    bool IsGoodToGetDailyPremiumSub1() const;
    // The stored flag, which is saved too. It is Update that refreshes it, so just after loading
    // it may still show the state of the last session.
    bool IsActivedPremiumSub1() const { return m_IsActivePremiumSub1; }
    std::string GetRemainingTimePremiumSub1() const;
    void SetUpgradeDiscountPer(int percent) { m_UpgradeDiscountPer = percent; }
    int GetUpgradeDiscountPer() const { return m_UpgradeDiscountPer; }
    void AddPremiumSelectGame(int games) { m_TotalDefaultGame = SaturatingAdd(m_TotalDefaultGame, games); }
    // Expects no more games than are left; IsGoodToUseDefaultShip tells whether there is at least
    // one.
    void ConsumeDefaultSelectGame(int games) { m_TotalDefaultGame -= games; }
    int GetTotalPremiumSelectGame() const { return m_TotalDefaultGame; }
    bool IsGoodToUseDefaultShip() const { return m_TotalDefaultGame > 0; }
    // Replaces the three choices together, in the same order in which GetDefaultSelectedParts
    // returns them.
    void SetDefaultParts(int main, int sub, int core) { m_DefaultUsingParts = {main, sub, core}; }
    void SetDefaultPart(int id, PartType type);
    /// Main ship, sub-ship, core power.
    std::vector<int> GetDefaultSelectedParts() const;

    // The rotating sale
    DateTime GetDateTimeOpenPack();
    void CheckPackSale();
    void JudgeSalePackage();
    void CreateNewSale();
    void SetSalePackageID(int packID);
    int GetSaleIdCurrent();
    DateTime GetTimeBeginSpecialOffer() const { return _SpecialOfferTimeBegin; }
    std::string GetSaleCooldownTime();
    // The flag m_IsDoubleFirstGem is saved, but the marks on the gem packs in the catalogue have
    // to be set anew, so loading calls this again while the sale is on.
    void EnableDoubleGem();
    void DisableDoubleGem();
    bool GetIsDoubleFirstGem() const { return m_IsDoubleFirstGem; }
    bool IsGoodToShowOffer() const { return true; }

    // Saved. ProfileDocument.cpp has the keys and their order; dates, seconds, stars and scores are written as texts.
    bool IsNewPlayer = false;
    // The text "-1" means that there is no Facebook id, and GetUniqueID compares with exactly this
    // text.
    std::string m_FacebookID = "-1";
    // LoadLocalProfile replaces this with the "PlayerName" setting, cut to kMostNameBytes, so what
    // the document held is not kept.
    std::string m_FacebookName;
    int m_Gold = 0;
    int m_Diamond = 0;
    int m_SelectedLevel = 1;
    int m_OnceMainWeaponLevel = 1;
    int m_OnceSubShipLevel = 1;
    int m_OnceShieldLevel = 1;
    ControlMode m_SelectedControlMode = ControlMode::DRAG;
    int m_IndexLevelPass = 0;  ///< Campaign levels passed.
    int m_DoubleGoldState = 0;
    int m_UsingThisReplaceTime = 0;
    int m_HasRemoveAds = 0;
    int m_ReselectFreeTime = 1;
    int m_ReviveFreeTime = 1;
    int m_CurrentDailyGift = 0;
    int m_PermanentReselect = 0;
    int m_DailyGiftIndex = 0;  ///< The next day of the calendar, from 0.
    int m_EndlessLevel = 1;
    int m_MaxCarriableSuperShield = 1;
    int m_MaxCarriableSuperBoom = 1;
    int m_MaxDailyQuestAmount = 4;
    int m_MaxReviveTime = 1;
    int m_PvPRank = 1;
    int m_VipPoint = 0;
    int m_VipRank = 0;
    int m_RemainingSpinTime = 1;  ///< Spin tickets.
    int m_OwnerSpinTime = 1;
    int m_FreeSpinReloadTime = 30;
    int m_TotalBoughtGem = 0;
    int m_TotalStorageNormalBox = 0;
    int m_TotalStorageEpicBox = 0;
    int m_OffsetStar = 0;  ///< Stars from rewards rather than levels.
    int m_CheckCoolDownDoubleFirstGem = 0;
    int m_TotalDefaultGame = 0;  ///< Premium games left that start with the default selection.
    int m_TotalGotPremiumGift = 0;
    int m_pvp_level = 1;
    int m_pvp_point = 0;
    int m_rank_icon_id = 0;
    int m_UpgradeDiscountPer = 0;
    // A loaded 0 is replaced with the number of campaign levels passed.
    int m_MainQuestLevel = 1;
    int m_MainQuestExperience = 0;
    std::string m_pvp_name;
    float m_win_rate = 0;
    float m_pvp_lose = 0;
    float m_pvp_win = 0;
    std::string m_LinkedFacebook;
    // The constructor dates this one day back, so that a new player does not seem to have had a
    // gift today.
    DateTime m_DailyGiftTime;
    DateTime m_CurrentCountingOnlineDate;
    double m_CurrentOnlineTime = 0;
    // Loading judges the saved daily quests only if this has a value and the quest list is not
    // empty; otherwise it makes a new list.
    std::optional<DateTime> m_LastTimeAcceptDailyQuest;
    std::optional<DateTime> m_PremiumSub1ExpiryDateTime;
    DateTime m_DoubleFirstGemBegin;
    double m_TotalPlayTime = 0;
    bool m_IsDoubleFirstGem = false;
    bool m_IsActivePremiumSub1 = false;
    // A refill unit also has to be listed in RefillUnits, or it is neither loaded nor updated.
    TimeRefillUnit m_LifeRefill{1200, 10, 10, "LifeTime"};
    TimeRefillUnit m_FreeSpinRefill{1800, 1, 1, "SpinTime"};
    // CreateNewPlayer sets m_TimeForRefill of this unit to 20, so a new player does not keep the
    // value given here.
    TimeRefillUnit m_AdsSpinRefill{10, 1, 1, "AdsSpinTime"};
    TimeRefillUnit m_FreeNormalBoxRefill{3600, 1, 1, "NormalBoxTime"};
    TimeRefillUnit m_AdsNormalBoxRefill{1800, 1, 1, "AdsNormalBoxTime"};
    // Adding at the end of a deque leaves its elements where they are, which keeps pointers to
    // parts valid; a vector could move them.
    std::deque<MachinePart> m_MainShips;
    std::deque<MachinePart> m_CorePowers;
    std::deque<MachinePart> m_SubShips;
    // PadLists fills this to three entries with id 1 and also unlocks part 1 of each type, so the
    // selection starts out with parts the player has.
    std::vector<int> m_CurrentUsingParts;  ///< By PartType.
    // PadLists does not touch this list, so a new player's is empty until a default is set.
    std::vector<int> m_DefaultUsingParts;
    std::vector<int> m_Achievements;
    std::vector<int> m_CompletedAchievements;
    std::vector<int> m_PreBoosters;
    std::vector<int> m_SuperPreBooster;
    std::vector<int> m_SelectedGameModeList;
    std::vector<int> m_BoughtPack;
    // Because these are places and not pack ids, removing or reordering entries of m_BoughtPack
    // would tie the granted points to the wrong purchases.
    std::vector<int> m_ExecutedPack;            ///< Places in m_BoughtPack whose VIP points have been granted.
    // Has to stay in step with m_BoughtPack, entry by entry; ReadOldPurchases supplies the
    // products for saves that lack them.
    std::vector<std::string> m_BoughtProducts;  ///< The product id of each entry of m_BoughtPack.
    std::vector<int> m_ClaimedOnlineReward;
    std::vector<int> m_ClaimedVip;
    std::vector<std::array<double, 3>> m_ScoresByLevel;
    std::vector<LevelStars> m_LevelStars;
    // Converting the old skills erases from this deque, which can move the rest, so it has to be
    // done while loading, before pointers to skills are handed out.
    std::deque<Skill> m_Skills;
    // A vector may move its elements when it grows, so pointers to cards must not be kept, unlike
    // those to parts and skills.
    std::vector<Card> m_Cards;
    QuestList m_DailyQuests;
    QuestList m_MainQuests;
    int _SaleIDCurrent = -1;
    DateTime _SpecialOfferTimeBegin;
    int m_TotalDestroyedEnemy = 0;
    int m_TotalKilledBoss = 0;
    int m_TotalPlayedGame = 0;
    int m_TotalWonPvPGame = 0;
    int m_TotalDestroyedEnemyEndlessMode = 0;
    int m_EndlessHighestScores = 0;
    bool IsCheckFixBoughtLastUpdate = false;
    bool IsSavedDataToCloud = false;
    /// One more at every save, so that a copy marked as newer is loaded only if it was saved after the file. A save
    /// from before the count was kept reads as 0.
    int m_SaveCount = 0;

    // Not saved
    GameMode m_CurrentSelectedMode = GameMode::NORMAL;
    PlayMode m_SelectedPlayMode = PlayMode::PM_CAMPAIGN;
    TRIAL_TYPE m_TrialType = TRIAL_TYPE::NONE;
    BettingMode m_PvPBettingMode = BettingMode::GOLD;
    int m_InStageGoldEarn = 0;
    int m_LastDestroyedEnemyAmount = 0;  ///< In the current game.
    int m_TotalStar = 0;
    int m_SuggestSkipTime = 0;
    int m_LoseStreak = 0;
    // Set to 5 at each save and counted down by Update. It can end slightly below 0, which is why
    // it is compared with 0 by order and not for equality.
    float m_SaveCooldownTime = 0;
    // Counts failed attempts rather than failed saves: one save that cannot be written adds 3.
    int m_SaveTimeFail = 0;
    bool m_IsSaveDue = false;      ///< Asked for inside the cooldown, and made when it ends.
    bool m_IsSaveFailing = false;  ///< The file could not be written: it holds less than this record.
    // Its size also sets how many entries PadLists gives m_PreBoosters at the least, so a further
    // type needs a larger array here.
    std::array<bool, 4> m_UsingPreBoost{};
    std::vector<int> m_TempSuperPreBooster;  ///< Owned and not activated.
    std::map<SuperPreBoosterType, int> m_UsingSuperPreBooster;
    bool isSelecting = false;
    bool m_IsSubscriptionGiftDue = false;  ///< A daily gift was claimed, and the subscriber's share is not yet paid.

private:
    // The pointers lead to members of this object, so they must not be kept longer than the
    // profile itself.
    std::array<TimeRefillUnit*, 5> RefillUnits();
    // Runs first in LoadLocalProfile, together with the bounds on the numbers, so that the steps
    // after it loop over lists already cut to size.
    void BoundLoadedLists();
    void BoundLoadedNumbers();
    std::deque<MachinePart>& PartsOf(PartType type);
    void SelectPart(int id, PartType type);
    // Lengthens lists without changing entries that exist. On loading it comes before
    // MachinePart::Init, so that parts it unlocks are covered by that loop too.
    void PadLists(int achievementLevel);
    // Has to run before the loop that looks up the cards, which then gives the converted ones
    // their catalogue entry and value.
    void ConvertOldSkillsToCards();
    void SaveDataToJsonFile(const std::string& document);
    void UpdateOnlineTime();
    // Loading calls this after ReadOldPurchases, when the products of older purchases have been
    // filled in.
    void UpdateVipPoint();
    void UpdateMaxCarriableSuperBooster();
    void UpdateMaxDailyTask();
    void UpdateMaxReviveTime();
    void UpdateFreeSpinPeriod();
};

/// The profile that ProfileManager holds.
PlayerProfile& Profile();

}  // namespace q7
