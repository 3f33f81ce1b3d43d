/*
 * Credits one unit for each full period that has passed on the real clock, up to a capacity. Load
 * restores the value and the clock and catches up; repeated calls of Update then credit further
 * periods through the same Refill. The clock moves on by whole periods, so time already waited
 * towards the next unit is not lost.
 */
#include "data/profile/TimeRefillUnit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/framework/EventManager.h"
#include "data/profile/Bounds.h"
#include "engine/platform/Platform.h"

namespace q7 {
namespace {

/// The most lives that a VIP rank gives; no unit holds more.
constexpr int kMostCapacity = 20;
constexpr int kLongestPeriod = DateTime::kSecondsPerDay;

}  // namespace

// Reads no settings; that waits for Load. The key must differ between units, since it names both
// settings: "X" gives "X" and "LastTimeAddX".
TimeRefillUnit::TimeRefillUnit(int period, int capacity, int defaultValue, const std::string& key)
    : m_TimeForRefill(period),
      m_MaxVlue(capacity),
      m_CurrentValue(defaultValue),
      m_DefaultValue(defaultValue),
      m_LastTimeChange(Platform::Now()),
      m_KeyValue(key),
      m_KeyTime("LastTimeAdd" + key) {}

void TimeRefillUnit::Load() {
    // The profile gives the capacity and the period, the settings the value and the clock; either may have been edited.
    m_MaxVlue = std::clamp(m_MaxVlue, 1, kMostCapacity);
    m_TimeForRefill = std::clamp(m_TimeForRefill, 1, kLongestPeriod);
    // Relies on the two lines before it: capacity and period are upper bounds here, and std::clamp
    // is undefined when the upper bound is below the lower.
    m_DefaultValue = std::clamp(m_DefaultValue, 0, m_MaxVlue);
    m_TimeToNextAdd = std::clamp(m_TimeToNextAdd, 0, m_TimeForRefill);
    // A value above the capacity stays until it is spent, as it always has.
    m_CurrentValue = std::clamp(Platform::Settings().GetInt(m_KeyValue, m_DefaultValue), 0, kMostOfACount);
    const DateTime now = Platform::Now();
    // A missing or unreadable time counts as now. One in the future is pulled back to now, or
    // nothing would be due until the clock had passed it.
    m_LastTimeChange = std::min(DateTime::Parse(Platform::Settings().GetString(m_KeyTime)).value_or(now), now);
    Refill(false);
}

void TimeRefillUnit::Save() const {
    Platform::Settings().SetInt(m_KeyValue, m_CurrentValue);
    Platform::Settings().SetString(m_KeyTime, m_LastTimeChange.ToText());
}

void TimeRefillUnit::Update() {
    if (IsFull()) return;
    Refill(true);
    if (IsFull()) m_TimeToNextAdd = 0;
}

// With a period of 300, a value of 1 out of 5 and 1000 seconds gone, 3 units are due and there is
// room for 4. The value becomes 4, the clock moves on by 900, and 200 seconds remain.
void TimeRefillUnit::Refill(bool announce) {
    if (IsFull()) return;
    const int period = std::max(m_TimeForRefill, 1);
    const DateTime now = Platform::Now();
    // Negative when the clock has been set back: that gives nothing.
    const double due = std::floor(now.SecondsSince(m_LastTimeChange) / period);
    const auto room = static_cast<double>(int64_t{m_MaxVlue} - m_CurrentValue);
    // The smaller number is taken before the cast, because the units due after a very long absence
    // may not fit an int.
    const int gained = due > 0 ? static_cast<int>(std::min(due, room)) : 0;
    if (gained > 0) {
        m_CurrentValue += gained;
        m_LastTimeChange = m_LastTimeChange.AddSeconds(static_cast<double>(gained) * period);
        if (announce) EventManager::TriggerEvent("UpdateLife");
        Save();
        // Runs once per unit, after value, clock and settings already agree.
        if (m_RefillCallback) {
            for (int unit = 0; unit < gained; ++unit) m_RefillCallback();
        }
    }
    if (IsFull()) return;
    const double remaining = period - now.SecondsSince(m_LastTimeChange);
    m_TimeToNextAdd = static_cast<int>(std::min<double>(remaining, std::numeric_limits<int>::max()));
}

bool TimeRefillUnit::Add(int amount) {
    if (IsFull()) return false;
    m_CurrentValue = std::min(SaturatingAdd(m_CurrentValue, amount), m_MaxVlue);
    EventManager::TriggerEvent("UpdateLife");
    Save();
    return true;
}

void TimeRefillUnit::Consume(int amount) {
    if (m_CurrentValue == m_MaxVlue) {
        // While the unit is full, Refill returns early and the clock grows old. Without a new
        // start here, the next Refill would count that time and give the spent units straight
        // back.
        m_LastTimeChange = Platform::Now();
        m_TimeToNextAdd = m_TimeForRefill;
    }
    m_CurrentValue = std::max(m_CurrentValue - amount, 0);
    EventManager::TriggerEvent("UpdateLife");
    Save();
}

void TimeRefillUnit::SetupRefillTime(int seconds) {
    m_TimeForRefill = seconds;
    Save();
}

void TimeRefillUnit::Reset() {
    InitNew();
    m_LastTimeChange = Platform::Now();
    Save();
}

// Shows the seconds as the last Refill left them, so the text moves only while Update is called.
// 3725 seconds read 62:05 or 01:02:05.
std::string TimeRefillUnit::GetTimeToNextAdd(TimeFormat format, const std::string& whenFull) const {
    if (IsFull()) return whenFull;
    const int seconds = m_TimeToNextAdd;
    if (format == TimeFormat::MinutesSeconds) return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    if (format == TimeFormat::HoursMinutesSeconds) {
        return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    }
    return {};
}

}  // namespace q7
