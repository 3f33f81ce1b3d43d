#pragma once

#include <functional>
#include <string>

#include "engine/platform/DateTime.h"

namespace q7 {

/// A counter that gains one unit per period of real time, also while the game is closed: lives, free spins and boxes.
/// It keeps its value and clock in two settings of its own, which win over the copy in the saved profile.
/// The names of those settings are the unit's own: the ones written in the profile are never read back.
class TimeRefillUnit {
public:
    using RefillCallback = std::function<void()>;
    enum class TimeFormat { MinutesSeconds = 2, HoursMinutesSeconds = 3 };

    TimeRefillUnit(int period, int capacity, int defaultValue, const std::string& key);

    /// Holds what was read to sound values, restores the stored state and catches up, without events.
    void Load();
    void Save() const;
    void Update();
    /// False when already full. The refill clock keeps running.
    bool Add(int amount);
    void Consume(int amount);
    void SetupRefillTime(int seconds);
    void InitNew() { m_CurrentValue = m_DefaultValue; }
    void Reset();
    void SetRefillCallback(RefillCallback callback) { m_RefillCallback = std::move(callback); }

    int GetCurrentValue() const { return m_CurrentValue; }
    std::string GetTimeToNextAdd(TimeFormat format, const std::string& whenFull) const;

    int m_TimeForRefill;  ///< Seconds.
    int m_MaxVlue;
    int m_CurrentValue;
    int m_DefaultValue;
    DateTime m_LastTimeChange;  ///< From when the next unit is counted.
    int m_TimeToNextAdd = 0;
    const std::string m_KeyValue;
    const std::string m_KeyTime;

private:
    bool IsFull() const { return m_CurrentValue >= m_MaxVlue; }
    /// Gains every unit that is due at once.
    void Refill(bool announce);

    RefillCallback m_RefillCallback;
};

}  // namespace q7
