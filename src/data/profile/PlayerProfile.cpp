// Creating, loading and saving the profile, and its counters that refill with time.

#include "data/profile/PlayerProfile.h"

#include "core/flow/GameManager.h"
#include "data/GameText.h"
#include "data/catalogue/GameData.h"
#include "data/profile/Bounds.h"
#include "data/profile/ProfileManager.h"
#include "engine/base/BoundedJson.h"
#include "engine/platform/Platform.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/MainQuestManager.h"

namespace q7 {
namespace {

using enum TimeRefillUnit::TimeFormat;

constexpr float kSaveCooldown = 5;
constexpr int kSaveAttempts = 3;
constexpr int kStartingGold = 500;

/// Cards 1 to 6 used to be the skills 7 to 12.
constexpr int kFirstOldSkill = 7;
constexpr int kLastOldSkill = 12;

template <class List>
void Pad(List& list, size_t length, const typename List::value_type& value) {
    if (list.size() < length) list.resize(length, value);
}

}  // namespace

PlayerProfile& Profile() {
    return ProfileManager::Instance()->GetMyProfile();
}

PlayerProfile::PlayerProfile()
    : m_DailyGiftTime(Platform::Now().AddDays(-1)),
      m_CurrentCountingOnlineDate(Platform::Now()),
      m_DoubleFirstGemBegin(Platform::Now()),
      _SpecialOfferTimeBegin(Platform::Now()) {}

void PlayerProfile::CreateNewPlayer() {
    IsNewPlayer = true;
    IsCheckFixBoughtLastUpdate = true;
    m_Gold = kStartingGold;
    m_AdsSpinRefill.m_TimeForRefill = 20;
    PadLists(0);
    ClearActiveSuperBooster();
    Catalogue().UpdateIAPPackageState();

    const Ref<ProfileManager> manager = ProfileManager::Instance();
    CheckPackSale();
    manager->m_DailyQuestManager->CreateNewQuestList();
    manager->m_MainQuestManager->LoadMainQuest(m_MainQuests);
    manager->LoadDeviePieceToSell();
}

void PlayerProfile::LoadLocalProfile() {
    BoundLoadedLists();
    BoundLoadedNumbers();
    for (TimeRefillUnit* unit : RefillUnits()) unit->Load();
    // Written into the document from now on, so held like the names read from it.
    m_FacebookName = WrittenStart(Platform::Settings().GetString("PlayerName"), kMostNameBytes);
    if (m_MainQuestLevel == 0) m_MainQuestLevel = m_IndexLevelPass;

    for (Skill& skill : m_Skills) {
        skill.InitSkillInfo();
        skill.UpdateValue();
    }
    ConvertOldSkillsToCards();
    for (Card& card : m_Cards) {
        card.InitCardInfo();
        card.UpdateValue();
    }

    PadLists(1);
    for (auto* parts : {&m_MainShips, &m_SubShips, &m_CorePowers}) {
        for (MachinePart& part : *parts) part.Init();
    }
    UpdateTotalStar();
    ReadOldPurchases();
    UpdateVipPoint();
    UpdateMaxCarriableSuperBooster();
    ClearActiveSuperBooster();
    UpdateFreeSpinPeriod();

    const Ref<ProfileManager> manager = ProfileManager::Instance();
    if (m_LastTimeAcceptDailyQuest && !m_DailyQuests.empty()) {
        manager->m_DailyQuestManager->JudgeDailyQuest();
    } else {
        manager->m_DailyQuestManager->CreateNewQuestList();
    }
    manager->m_MainQuestManager->LoadMainQuest(m_MainQuests);
    CheckPackSale();
    ClearSelects();
    if (m_IsDoubleFirstGem) EnableDoubleGem();
    // After the double-gem sale has marked the gem packs: those already bought are paid singly.
    Catalogue().UpdateIAPPackageState();
    manager->LoadDeviePieceToSell();
}

/// Brings every list to at least the length that a new player's has.
void PlayerProfile::PadLists(int achievementLevel) {
    Pad(m_LevelStars, LevelMax, LevelStars());
    Pad(m_ScoresByLevel, LevelMax, {});
    Pad(m_SelectedGameModeList, LevelMax, 0);
    Pad(m_Achievements, kAchievements, achievementLevel);
    Pad(m_CompletedAchievements, kAchievements, 0);
    Pad(m_CurrentUsingParts, 3, 1);
    Pad(m_PreBoosters, m_UsingPreBoost.size(), 1);
    Pad(m_SuperPreBooster, 2, 1);
    for (const PartType type : {PartType::MAIN, PartType::COREPOWER, PartType::SUB}) {
        UnlockPart(1, type);
        UnlockPart(2, type);
    }
}

void PlayerProfile::ConvertOldSkillsToCards() {
    const auto isOld = [](const Skill& skill) { return skill.id >= kFirstOldSkill && skill.id <= kLastOldSkill; };
    for (const Skill& skill : m_Skills) {
        if (!isOld(skill)) continue;
        for (int level = 1; level <= std::min(skill.level, CardInfo::kMaxLevel); ++level) {
            UnlockCard(skill.id - kFirstOldSkill + 1, level);
        }
    }
    std::erase_if(m_Skills, isOld);
}

void PlayerProfile::SaveDataToLocal(bool checkCooldown) {
    if (checkCooldown && m_SaveCooldownTime > 0) {
        // Put off, not dropped: no later save may come before the game is killed.
        m_IsSaveDue = true;
        return;
    }
    m_IsSaveDue = false;
    m_SaveCooldownTime = kSaveCooldown;
    if (m_SaveCount < kMostOfACount) ++m_SaveCount;
    SaveDataToJsonFile(ToJsonString());
}

void PlayerProfile::SaveDataToJsonFile(const std::string& document) {
    SettingsStore& settings = Platform::Settings();
    // A document that could not be read back is not saved at all: the older copy stays, as the older file does.
    if (document.size() <= FileStore::kMaxFileBytes) settings.SetString(kCopyKey, document);
    // While the copy is marked as newer, a start loads it before the file if its save count is no lower. So it goes to
    // the disk before the file does, and the mark is taken back only after: a game killed at any moment loads its
    // newest save. Settings that cannot be written leave the mark behind with an older copy, which the count passes by.
    const bool isCopyNewer = settings.Has(kCopyIsNewerKey);
    if (isCopyNewer) settings.Save();
    const std::string path = ProfileManager::GetPlayerCacheFile();
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
        if (Platform::Files().Write(path, document)) {
            if (isCopyNewer) settings.Remove(kCopyIsNewerKey);
            m_IsSaveFailing = false;
            return;
        }
        Log::Warning("Error fail saving {}", Platform::Files().FullName(path));
        ++m_SaveTimeFail;
    }
    // The next save point, a pause or the quit tries again. Until then the copy is the newest save there is, if the
    // settings could be written; the player is told either way.
    settings.SetInt(kCopyIsNewerKey, 1);
    settings.Save();
    m_IsSaveFailing = true;
}

void PlayerProfile::Update() {
    UpdateOnlineTime();
    if (m_SaveCooldownTime > 0) m_SaveCooldownTime -= Time::Delta();
    if (m_IsSaveDue && m_SaveCooldownTime <= 0) SaveDataToLocal();
    for (TimeRefillUnit* unit : RefillUnits()) unit->Update();
    ActivePremiumSub1(IsGoodToGetDailyPremiumSub1());
}

std::string PlayerProfile::GetUniqueID() const {
    return m_FacebookID != "-1" ? m_FacebookID : GameManager::Instance()->GetDeviceID();
}

std::array<TimeRefillUnit*, 5> PlayerProfile::RefillUnits() {
    return {&m_LifeRefill, &m_FreeSpinRefill, &m_AdsSpinRefill, &m_FreeNormalBoxRefill, &m_AdsNormalBoxRefill};
}

void PlayerProfile::SetMaxLife(int lives) {
    m_LifeRefill.m_MaxVlue = lives;
    m_LifeRefill.Save();
}

std::string PlayerProfile::GetTimeToNextAdd() const {
    constexpr int kFullText = 653;
    return m_LifeRefill.GetTimeToNextAdd(MinutesSeconds, GameText(kFullText));
}

std::string PlayerProfile::GetTimeToNextFreeSpin() const {
    return m_FreeSpinRefill.GetTimeToNextAdd(HoursMinutesSeconds, "");
}

std::string PlayerProfile::GetTimeToNextAdsSpin() const {
    return m_AdsSpinRefill.GetTimeToNextAdd(HoursMinutesSeconds, "");
}

std::string PlayerProfile::GetTimeToNextFreeNormalBox() const {
    return m_FreeNormalBoxRefill.GetTimeToNextAdd(HoursMinutesSeconds, "");
}

std::string PlayerProfile::GetTimeToNextAdsNormalBox() const {
    return m_AdsNormalBoxRefill.GetTimeToNextAdd(MinutesSeconds, "");
}

}  // namespace q7
