#include "data/profile/TimeRefillUnit.h"

#include <algorithm>
#include <limits>

#include "core/framework/EventManager.h"
#include "engine/platform/Platform.h"

namespace q7 {

TimeRefillUnit::TimeRefillUnit(int period, int capacity, int defaultValue, const std::string& key)
    : m_TimeForRefill(period),
      m_MaxVlue(capacity),
      m_CurrentValue(defaultValue),
      m_DefaultValue(defaultValue),
      m_LastTimeChange(Platform::Now()),
      m_KeyValue(key),
      m_KeyTime("LastTimeAdd" + key) {}

void TimeRefillUnit::Load() {
    m_CurrentValue = Platform::Settings().GetInt(m_KeyValue, m_DefaultValue);
    m_LastTimeChange = DateTime::Parse(Platform::Settings().GetString(m_KeyTime)).value_or(Platform::Now());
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

void TimeRefillUnit::Refill(bool announce) {
    const int period = std::max(m_TimeForRefill, 1);
    const DateTime now = Platform::Now();
    while (!IsFull()) {
        const double remaining = period - now.SecondsSince(m_LastTimeChange);
        if (remaining > 0) {
            m_TimeToNextAdd = static_cast<int>(std::min<double>(remaining, std::numeric_limits<int>::max()));
            return;
        }
        ++m_CurrentValue;
        m_LastTimeChange = m_LastTimeChange.AddSeconds(period);
        if (announce) EventManager::TriggerEvent("UpdateLife");
        Save();
        if (m_RefillCallback) m_RefillCallback();
    }
}

bool TimeRefillUnit::Add(int amount) {
    if (IsFull()) return false;
    m_CurrentValue = std::min(m_CurrentValue + amount, m_MaxVlue);
    EventManager::TriggerEvent("UpdateLife");
    Save();
    return true;
}

void TimeRefillUnit::Consume(int amount) {
    if (m_CurrentValue == m_MaxVlue) {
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

std::string TimeRefillUnit::GetTimeToNextAdd(TimeFormat format, const std::string& whenFull) const {
    if (IsFull()) return whenFull;
    const int seconds = m_TimeToNextAdd;
    if (format == TimeFormat::MinutesSeconds) return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace q7
