// The profile's life cycle, the routing of progress notifications, and the files beside the save.

#include "data/profile/ProfileManager.h"

#include "core/flow/GameManager.h"
#include "core/ui/MyTipView.h"
#include "data/GameText.h"
#include "engine/base/Strings.h"
#include "engine/platform/KeptName.h"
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
/// Of the folder named in the notice, which must fit in it in every language.
constexpr size_t kMostNoticeFolderBytes = 64;

// Beside the profile: what could not be read, kept for repairing by hand. Each but the set-aside file is numbered on,
// so that none replaces one kept before.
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
    const std::string notice = CannotSaveNotice();
    if (m_LocalProfile->m_IsSaveFailing) {
        m_HasToldOfFailedSaves = MyTipView::ShowTips(notice, kNoticeSeconds);
    } else {
        MyTipView::HideTips(notice);
        m_HasToldOfFailedSaves = false;
    }
}

std::string ProfileManager::CannotSaveNotice() {
    return CannotSaveNoticeIn(Platform::Files().FullName(""));
}

std::string ProfileManager::CannotSaveNoticeIn(std::string folder) {
    if (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    // A folder too long for the notice keeps its first folder and as many of its last as fit; the start and the log
    // name it whole.
    if (folder.size() > kMostNoticeFolderBytes) {
        const size_t first = folder.find('/', 1);
        size_t last = folder.size();
        for (size_t slash = folder.rfind('/'); first != std::string::npos && slash > first &&
                                               first + 4 + (folder.size() - slash) <= kMostNoticeFolderBytes;
             slash = folder.rfind('/', slash - 1)) {
            last = slash;
        }
        if (first != std::string::npos && last < folder.size())
            folder = fmt::format("{}/\u2026{}", std::string_view(folder).substr(0, first),
                                 std::string_view(folder).substr(last));
    }
    return FormatText(GameText(kTextCannotSave), folder);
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
    const bool isCopyMarked = Platform::Settings().GetInt(PlayerProfile::kCopyIsNewerKey) == 1;
    // Read only when it may be loaded: most starts load the file alone.
    std::optional<std::string> copy;
    std::unique_ptr<PlayerProfile> copied;
    const auto readCopy = [&] {
        if (copy) return;
        copy = Platform::Settings().GetString(PlayerProfile::kCopyKey);
        if (!copy->empty()) copied = PlayerProfile::FromJsonString(*copy);
    };
    bool isCopyTried = false;
    const auto tryCopy = [&] {
        if (isCopyTried) return false;
        isCopyTried = true;
        readCopy();
        if (TryLoad(std::move(copied))) return true;
        // The next save writes over it, and it may be the last record of that progress.
        if (!copy->empty()) KeepUnreadableCopy(*copy);
        return false;
    };

    // Deleting the file is how a player starts over, so a missing one does not fall back on the copy unless the copy
    // is marked as saved where the file could not be. Anything else under its name, a link to nothing or a folder
    // included, is only unreadable.
    if (files.Exists(path)) {
        // Something has taken the place of a file set aside before, so that one no longer stands for a save that
        // never landed: without this, deleting the file later would not start the player over.
        if (files.Exists(keptAs)) KeepAside(keptAs, keptAs + kReplacedSuffix);
        const std::optional<std::string> document = files.Read(path);
        std::unique_ptr<PlayerProfile> saved =
            document && !document->empty() ? PlayerProfile::FromJsonString(*document) : nullptr;
        if (saved) {
            if (isCopyMarked) readCopy();
            if (IsCopyNewer(copied.get(), *saved, isCopyMarked) && tryCopy()) return;
            if (TryLoad(std::move(saved))) return;
        }
        // The next save would replace the file, and with it any chance of repairing it by hand. Moved, never
        // copied: it may be huge.
        if (!document || !document->empty()) KeepAside(path, keptAs);
        Log::Warning("{} cannot be read; trying its copy", path);
        if (tryCopy()) return;
    } else if (isCopyMarked) {
        if (tryCopy()) return;
    } else if (files.Exists(keptAs)) {
        // A file set aside whose replacement never landed, for a full disk or a game killed in between: it was not
        // deleted by the player.
        Log::Warning("{} was set aside and not yet saved again; trying its copy", path);
        if (tryCopy()) return;
    }
    CreateNewPlayer();
}

bool ProfileManager::IsCopyNewer(const PlayerProfile* copy, const PlayerProfile& file, bool isCopyMarked) {
    // Only a save that missed the file marks its copy, so without the mark the file rules, even one put back by hand.
    // The mark may outlive saves that did reach the file, when the settings could not be written after them.
    if (!isCopyMarked) return false;
    // Tried only to be kept.
    if (!copy) return true;
    // A tie is either the same save or two saves at the top of the count, the copy's the later one. Between two saves
    // from before the count was kept, the mark alone decides, as it did then.
    return copy->m_SaveCount >= file.m_SaveCount;
}

void ProfileManager::KeepAside(const std::string& from, const std::string& name) {
    FileStore& files = Platform::Files();
    const auto keptAs = NextKeptName(name, [&](std::string_view taken) { return files.Exists(taken); });
    if (keptAs && files.Rename(from, *keptAs)) return;
    Log::Warning("{} is left where it is", from);
}

void ProfileManager::KeepUnreadableCopy(const std::string& copy) {
    FileStore& files = Platform::Files();
    SettingsStore& settings = Platform::Settings();
    const std::string name = GetPlayerCacheFile() + kUnreadableCopySuffix;
    const auto keptAs = NextKeptName(name, [&](std::string_view taken) { return files.Exists(taken); });
    if (!keptAs) return;
    if (files.Write(*keptAs, copy)) {
        Log::Warning("The copy of the profile cannot be read either; it is kept as {}", *keptAs);
        return;
    }
    // On a full disk it stays in the settings instead, which the new copy can only reach together with it.
    const auto key = NextKeptName(kUnreadableCopyKey, [&](std::string_view taken) { return settings.Has(taken); });
    if (!key) return;
    Log::Warning("The copy of the profile cannot be read either; it is kept in the setting {}", *key);
    settings.SetString(*key, copy);
}

bool ProfileManager::TryLoad(std::unique_ptr<PlayerProfile> profile) {
    m_LocalProfile = std::move(profile);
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
