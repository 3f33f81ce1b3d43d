#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DevicePiecePackage.h"
#include "data/ItemPackage.h"
#include "data/MissionTargetID.h"
#include "data/profile/PlayerProfile.h"
#include "engine/scene/Component.h"

namespace q7 {

class AchievementManager;
class DailyQuestManager;
class MainQuestManager;
class QuestManager;

/// Owns the player's profile and the quest and achievement managers for the whole run. It is where screens change
/// currencies, grant rewards and buy packs, and where progress is reported. Needs the game controller created first.
class ProfileManager : public Component {
public:
    ProfileManager();
    ~ProfileManager() override;
    static Ref<ProfileManager> Instance();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppQuit() override;

    PlayerProfile& GetMyProfile() { return *m_LocalProfile; }
    /// Loads the saved profile again, or makes a new one.
    void InitProfile();

    // Currencies; each returns the new balance. `isUpdate` raises "UpdateGold" or "UpdateDiamond".
    int AddGold(int amount, CURRENCY_CHANNEL channel, bool isUpdate = true);
    int AddGem(int amount, CURRENCY_CHANNEL channel, bool isUpdate = true);
    int ConsumeGold(int amount, CONSUME_CHANNEL channel, bool isUpdate = true);
    int ConsumeGem(int amount, CONSUME_CHANNEL channel, bool isUpdate = true);
    bool IsEnoughGold(int amount) const { return m_LocalProfile->IsEnoughGold(amount); }
    bool IsEnoughDiamond(int amount) const { return m_LocalProfile->IsEnoughDiamond(amount); }
    /// Always true in god mode.
    bool IsEnoughStar(int amount) const;

    // Rewards
    /// Grants anything but cards and pieces.
    void ProcessItemPack(const ItemPackage& package, PACK_SOURCE source, bool isUpdate = true, int bonusPercent = 0);
    void ProcessDeviceItemPack(int partID, int amount, Item pieceKind);
    void AddPreBooster(PreBoosterType type, int amount) { m_LocalProfile->AddPreBooster(type, amount); }
    void AddSuperPreBooster(SuperPreBoosterType type, int amount) { m_LocalProfile->AddSuperPrebooster(type, amount); }
    /// Pays a subscriber's daily gems. Pays once for each daily gift claimed.
    void CheckingSubscriptionNewDay();

    // Purchases. Every request ends in "BuyIAPSuccess" or "BuyIAPFail", and in "TurnOffLoading".
    void BuyIAPItem(const std::string& productID);
    void OnBuyIAPSuccess(const std::string& productID);
    void OnBuyIAPFail(const std::string& productID);

    // The day's piece offers: main ship, sub-ship, core power.
    void LoadDeviePieceToSell();
    void GenerateDevicePieceToSell();
    void SaveDevicePiecePackage() const;
    std::vector<DevicePiecePackage>& GetSellingDevicePiecePack() { return m_CurrentSellingDevicePiecePackage; }
    /// `offer` is an element of GetSellingDevicePiecePack().
    void BuyDevicePiecePack(DevicePiecePackage& offer);

    // The loadout
    /// Main ship, core power, sub-ship: not the order of PartType.
    std::vector<int> GetUsingPart() const;
    int GetUsingPartByPartType(PartType type) const { return m_LocalProfile->GetUsingPartID(type); }
    void SelectMainPart(int id) { m_LocalProfile->SetMainPart(id); }
    void SelectSubPart(int id) { m_LocalProfile->SetSubPart(id); }
    void SelectShieldPart(int id) { m_LocalProfile->SetShieldPart(id); }
    void ClearSelection() { m_LocalProfile->ClearSelects(); }
    void UpgradePart(int id, PartType type);
    bool IsEnoughLifeToPlay() const { return m_LocalProfile->IsEnoughLifeToPlay(); }
    bool IsEnoughLifeToPlayBossMode() const { return m_LocalProfile->IsEnoughLifeToPlayBossMode(); }
    int GetLevelPass() const { return m_LocalProfile->GetLevelPass(); }
    int GetStarByLevel(int level) const { return m_LocalProfile->GetTotalStarByLevel(level); }
    const std::array<bool, 4>& GetUsingPreBooster() const { return m_LocalProfile->GetUsingPreBooster(); }
    const std::map<SuperPreBoosterType, int>& GetUsingSuperPreBooster() const {
        return m_LocalProfile->GetUsingSuperPreBooster();
    }
    bool IsUsingPreBooster(PreBoosterType type) const { return m_LocalProfile->IsUsingPreBooster(type); }
    void SetCurrentPlayMode(PlayMode mode) { m_LocalProfile->SetPlayMode(mode); }
    PlayMode GetCurrentPlayMode() const { return m_LocalProfile->GetCurrentPlayMode(); }

    // Progress
    void NotifiAchievement(MissionTargetID id, const std::string& info = {});
    /// To the daily and main quests.
    void NotifOutsideQuest(MissionTargetID id, const std::string& info = {});
    void NotifOutsideQuestKillEnemy(EnemyType type, int amount);
    /// To the level's star missions.
    void NotifIngameQuest(MissionTargetID id, const std::string& info = {});

    // Files under the data folder
    static std::string GetPlayerCacheFile();
    /// What the player is told while saves fail: that the progress cannot be saved, in which folder.
    static std::string CannotSaveNotice();
    /// The same for `folder`, shortened in its middle where it is too long for the notice.
    static std::string CannotSaveNoticeIn(std::string folder);
    static std::string GetMyAvatarFilePath();
    /// Empty for an id that is not made of letters, digits and "-".
    static std::string GetAvatarFilePathFromFacebookID(const std::string& id);
    static std::string GetFriendListCacheFile();
    static std::string GetRequestListCacheFile();
    static std::string GetInviteAbleFriendListCacheFile();

    // The game has no social network behind it: there is never an id, and a login never completes.
    std::string GetFacebookID() const { return {}; }
    void LoginFacebook(const Callback& /*loggedIn*/ = {}) {}
    void OnAuthenticated() { m_Authenticated = true; }

    void SetGodMode();
    void OnHideGame(bool shown);
    bool IsAppInstalled(const std::string& packageID) const;

    std::unique_ptr<PlayerProfile> m_LocalProfile;
    bool IsLoggedIn = false;
    bool m_Authenticated = false;
    std::unique_ptr<AchievementManager> m_AchievementManager;
    std::unique_ptr<DailyQuestManager> m_DailyQuestManager;
    std::unique_ptr<MainQuestManager> m_MainQuestManager;
    std::unique_ptr<QuestManager> questManager;
    std::vector<DevicePiecePackage> m_CurrentSellingDevicePiecePackage;

private:
    void CreateOrLoadLocalProfile();
    bool TryLoad(std::unique_ptr<PlayerProfile> profile);
    /// Whether a start tries the copy before the file: only a marked copy saved after the file.
    static bool IsCopyNewer(const PlayerProfile* copy, const PlayerProfile& file, bool isCopyMarked);
    /// Renames the file to the name, or on to the next that is free; it stays if none is.
    static void KeepAside(const std::string& from, const std::string& name);
    /// Before anything can write over it.
    static void KeepUnreadableCopy(const std::string& copy);
    void CreateNewPlayer();
    void TellOfFailedSaves();
    static std::string GetCacheFolderPath();

    static Ref<ProfileManager> m_Instance;
    bool m_HasToldOfFailedSaves = false;
};

}  // namespace q7
