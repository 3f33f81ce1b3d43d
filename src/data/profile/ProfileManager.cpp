// The profile's life cycle, the routing of progress notifications, and the files beside the save.

#include "data/profile/ProfileManager.h"

#include "core/flow/GameManager.h"
#include "core/ui/MyTipView.h"
#include "data/GameText.h"
#include "engine/platform/Platform.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/MainQuestManager.h"
#include "progression/quests/QuestManager.h"
#include "services/social/FlagManager.h"

namespace q7 {
namespace {

constexpr int kTextCannotSave = 820;
constexpr float kNoticeSeconds = 6;

// Beside the profile: what could not be read, kept for repairing by hand.
constexpr const char* kUnreadableSuffix = ".unreadable";
constexpr const char* kReplacedSuffix = ".old";
constexpr const char* kUnreadableCopySuffix = ".copy.unreadable";
constexpr const char* kUnreadableCopyKey = "SuperFetchUnreadable";

}  // namespace

Ref<ProfileManager> ProfileManager::m_Instance;

ProfileManager::ProfileManager() = default;
ProfileManager::~ProfileManager() = default;

Ref<ProfileManager> ProfileManager::Instance() {
    return m_Instance;
}

void ProfileManager::OnCreate() {
    m_Instance = this;
    Self().MakePersistent();
    questManager = std::make_unique<QuestManager>();
    m_AchievementManager = std::make_unique<AchievementManager>();
    m_DailyQuestManager = std::make_unique<DailyQuestManager>();
    m_MainQuestManager = std::make_unique<MainQuestManager>();
    CreateOrLoadLocalProfile();
}

void ProfileManager::OnFirstFrame() {
    Platform::Files().CreateFolder(GetCacheFolderPath());
    m_AchievementManager->Load();
    FlagManager::Instance()->LoadData("");
}

void ProfileManager::OnFrame() {
    if (!m_LocalProfile) return;
    m_LocalProfile->Update();
    TellOfFailedSaves();
}

/// Once while saves fail, as soon as there is a screen to say it on; the first save that succeeds takes it back.
void ProfileManager::TellOfFailedSaves() {
    if (m_LocalProfile->m_IsSaveFailing == m_HasToldOfFailedSaves) return;
    const std::string notice = GameText(kTextCannotSave);
    if (m_LocalProfile->m_IsSaveFailing) {
        m_HasToldOfFailedSaves = MyTipView::ShowTips(notice, kNoticeSeconds);
    } else {
        MyTipView::HideTips(notice);
        m_HasToldOfFailedSaves = false;
    }
}

void ProfileManager::OnAppQuit() {
    if (m_LocalProfile) m_LocalProfile->SaveDataToLocal(false);
}

void ProfileManager::InitProfile() {
    CreateOrLoadLocalProfile();
}

void ProfileManager::CreateOrLoadLocalProfile() {
    FileStore& files = Platform::Files();
    const std::string path = GetPlayerCacheFile();
    const std::string keptAs = path + kUnreadableSuffix;
    const std::string copy = Platform::Settings().GetString(PlayerProfile::kCopyKey);
    bool isCopyTried = false;
    const auto tryCopy = [&] {
        if (isCopyTried) return false;
        isCopyTried = true;
        if (TryLoad(copy)) return true;
        // The next save writes over it, and it may be the last record of that progress.
        if (!copy.empty()) KeepUnreadableCopy(copy);
        return false;
    };
    if (Platform::Settings().GetInt(PlayerProfile::kCopyIsNewerKey) == 1 && tryCopy()) return;

    // Deleting the file is how a player starts over, so a missing one does not fall back on the copy. Anything else
    // under its name, a link to nothing or a folder included, is only unreadable.
    if (files.Exists(path)) {
        // Something has taken the place of a file set aside before, so that one no longer stands for a save that
        // never landed: without this, deleting the file later would not start the player over.
        if (files.Exists(keptAs)) files.Rename(keptAs, keptAs + kReplacedSuffix);
        const std::optional<std::string> document = files.Read(path);
        if (document && TryLoad(*document)) return;
        // The next save would replace the file, and with it any chance of repairing it by hand. Moved, never
        // copied: it may be huge.
        if (!document || !document->empty()) files.Rename(path, keptAs);
        Log::Warning("{} cannot be read; trying its copy", path);
        if (tryCopy()) return;
    } else if (files.Exists(keptAs)) {
        // A file set aside whose replacement never landed, for a full disk or a game killed in between: it was not
        // deleted by the player.
        Log::Warning("{} was set aside and not yet saved again; trying its copy", path);
        if (tryCopy()) return;
    }
    CreateNewPlayer();
}

void ProfileManager::KeepUnreadableCopy(const std::string& copy) {
    const std::string keptAs = GetPlayerCacheFile() + kUnreadableCopySuffix;
    Log::Warning("The copy of the profile cannot be read either; it is kept as {}", keptAs);
    // On a full disk it stays in the settings instead, which the new copy can only reach together with it.
    if (!Platform::Files().Write(keptAs, copy)) Platform::Settings().SetString(kUnreadableCopyKey, copy);
}

bool ProfileManager::TryLoad(const std::string& document) {
    m_LocalProfile = document.empty() ? nullptr : PlayerProfile::FromJsonString(document);
    if (!m_LocalProfile) return false;
    try {
        m_LocalProfile->LoadLocalProfile();
        return true;
    } catch (const std::exception& fault) {
        Log::Warning("The saved profile cannot be loaded: {}", fault.what());
        m_LocalProfile.reset();
        return false;
    }
}

void ProfileManager::CreateNewPlayer() {
    m_LocalProfile = std::make_unique<PlayerProfile>();
    m_LocalProfile->CreateNewPlayer();
    m_LocalProfile->SaveDataToLocal();
}

bool ProfileManager::IsEnoughStar(int amount) const {
    return GameManager::Instance()->IsInGodMode() || m_LocalProfile->IsEnoughStar(amount);
}

std::vector<int> ProfileManager::GetUsingPart() const {
    return {GetUsingPartByPartType(PartType::MAIN), GetUsingPartByPartType(PartType::COREPOWER),
            GetUsingPartByPartType(PartType::SUB)};
}

void ProfileManager::UpgradePart(int id, PartType type) {
    m_LocalProfile->UpgradePart(id, type);
    m_LocalProfile->SaveDataToLocal();
}

void ProfileManager::NotifiAchievement(MissionTargetID id, const std::string& info) {
    m_AchievementManager->Notify(id, info);
}

void ProfileManager::NotifOutsideQuest(MissionTargetID id, const std::string& info) {
    m_DailyQuestManager->Notify(id, info);
    m_MainQuestManager->Notify(id, info);
}

void ProfileManager::NotifOutsideQuestKillEnemy(EnemyType type, int amount) {
    const std::string info = std::to_string(amount);
    switch (type) {
        case EnemyType::SMALL: NotifOutsideQuest(MissionTargetID::DESTROY_SMALL, info); break;
        case EnemyType::TOWER: NotifOutsideQuest(MissionTargetID::DESTROY_TOWER, info); break;
        case EnemyType::MEDIUM: NotifOutsideQuest(MissionTargetID::DESTROY_MEDIUM, info); break;
        case EnemyType::BOSS: NotifOutsideQuest(MissionTargetID::DESTROY_BOSS, info); break;
        case EnemyType::METEORITE: break;
    }
}

void ProfileManager::NotifIngameQuest(MissionTargetID id, const std::string& info) {
    questManager->Notify(id, info);
}

std::string ProfileManager::GetPlayerCacheFile() {
    return "/pi4.txt";
}
std::string ProfileManager::GetCacheFolderPath() {
    return "/cache";
}
std::string ProfileManager::GetMyAvatarFilePath() {
    return GetCacheFolderPath() + "/myAvatar.png";
}
std::string ProfileManager::GetFriendListCacheFile() {
    return GetCacheFolderPath() + "/friendlist.txt";
}
std::string ProfileManager::GetRequestListCacheFile() {
    return GetCacheFolderPath() + "/requestlist.txt";
}

std::string ProfileManager::GetInviteAbleFriendListCacheFile() {
    return GetCacheFolderPath() + "/inviteablefriendlist.txt";
}

std::string ProfileManager::GetAvatarFilePathFromFacebookID(const std::string& id) {
    const auto isSafe = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    };
    if (id.empty() || !std::ranges::all_of(id, isSafe)) return {};
    return GetCacheFolderPath() + "/" + id + ".png";
}

void ProfileManager::SetGodMode() {
    Platform::Settings().SetInt("key_open_all_level", 1);
    Platform::Settings().SetInt("key_god_mode", 1);
}

void ProfileManager::OnHideGame(bool shown) {
    Time::SetScale(shown ? 1 : 0);
}

bool ProfileManager::IsAppInstalled(const std::string& packageID) const {
    return Platform::ThisDevice().IsAppInstalled(packageID);
}

}  // namespace q7
