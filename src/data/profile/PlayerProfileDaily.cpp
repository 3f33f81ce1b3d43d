// What renews with the calendar day: the gift, the quests, the online time and the piece offers.

#include "core/framework/EventManager.h"
#include "data/Lookup.h"
#include "data/catalogue/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "engine/base/Time.h"
#include "engine/platform/Platform.h"

namespace q7 {
namespace {

constexpr const char* kPieceOfferTimeKey = "TimeSellPieceDevice";

// A day ends at the first midnight after `since`, not after 24 hours: from 23:59 to 00:01 counts
// as a change. A clock set back before that midnight reads as the same day.
bool HasDayChanged(DateTime since, DateTime now) {
    return now >= since.NextMidnight();
}

}  // namespace

bool PlayerProfile::IsLoginInNewDay(DateTime now) const {
    return HasDayChanged(m_DailyGiftTime, now);
}

void PlayerProfile::OnClaimDailyGift(DateTime now) {
    m_DailyGiftIndex = (m_DailyGiftIndex + 1) % kDailyGiftDays;
    m_DailyGiftTime = now;
    m_IsSubscriptionGiftDue = true;
}

// Runs from 1 to kDailyGiftDays and then back to 1, with 0 as the state before the first gift.
// m_DailyGiftIndex above counts from 0 instead, so the two are not interchangeable.
void PlayerProfile::IncreaseDailyGift() {
    m_CurrentDailyGift = m_CurrentDailyGift % kDailyGiftDays + 1;
}

void PlayerProfile::AcceptDailyQuest(const QuestList& quests) {
    m_LastTimeAcceptDailyQuest = Platform::Now();
    m_DailyQuests = quests;
}

bool PlayerProfile::IsGoodToResetDailyQuest() const {
    return !m_LastTimeAcceptDailyQuest || HasDayChanged(*m_LastTimeAcceptDailyQuest, Platform::Now());
}

// 3725 seconds before midnight gives "01:02:05"; fractions of a second are dropped.
std::string PlayerProfile::GetTimeToNextResetDailyQuest() const {
    const DateTime now = Platform::Now();
    const auto seconds = static_cast<int>(now.NextMidnight().SecondsSince(now));
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// `before` is taken ahead of the additions so that each goal fires once, in the call that crosses
// it: with a goal of 60, going from 59.9 to 60.1 triggers it and the next call does not. The day
// check comes before the loop, so time carried over from yesterday reaches no goal today.
void PlayerProfile::UpdateOnlineTime() {
    const double before = m_CurrentOnlineTime;
    m_TotalPlayTime += Time::Delta();
    m_CurrentOnlineTime += Time::Delta();
    if (HasDayChanged(m_CurrentCountingOnlineDate, Platform::Now())) ResetOnlineTime();
    for (const OnlinePackage& goal : Catalogue().GetOnlinePackages()) {
        if (before < goal.requiredTime && goal.requiredTime <= m_CurrentOnlineTime) {
            EventManager::TriggerEvent("OnlineTimeGoal");
        }
    }
}

void PlayerProfile::ResetOnlineTime() {
    m_CurrentOnlineTime = 0;
    m_CurrentCountingOnlineDate = Platform::Now();
    m_ClaimedOnlineReward.clear();
}

// Rewards are known by their place in the catalogue, counted from 1. The increment stands in the
// left operand so that it runs for claimed goals too.
bool PlayerProfile::HasAnyOnlineTimeToClaim() const {
    int number = 0;
    return std::ranges::any_of(Catalogue().GetOnlinePackages(), [&](const OnlinePackage& goal) {
        return !IsClaimedOnlineRewards(++number) && m_CurrentOnlineTime >= goal.requiredTime;
    });
}

bool PlayerProfile::IsClaimedOnlineRewards(int number) const {
    return Contains(m_ClaimedOnlineReward, number);
}

// The first call, or one that finds text it cannot parse, starts the offer now and stores that
// time, so later calls return the same start.
DateTime PlayerProfile::GetDateTimeSellPieceDevice() {
    if (const auto stored = DateTime::Parse(Platform::Settings().GetString(kPieceOfferTimeKey))) return *stored;
    const DateTime now = Platform::Now();
    SetDateTimeSellPieceDevice(now);
    return now;
}

void PlayerProfile::SetDateTimeSellPieceDevice(DateTime time) {
    Platform::Settings().SetString(kPieceOfferTimeKey, time.ToText());
}

}  // namespace q7
