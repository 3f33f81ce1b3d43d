/*
 * Keeps a moment as one count of milliseconds from the start of the year 1 and works out calendar
 * fields only when asked. Civil dates, Unix times and parsed text all pass through AddSeconds,
 * which holds the count in range. The count is therefore never negative, and the plain divisions
 * and remainders in the getters rely on that.
 */
#include "engine/platform/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/Strings.h"

namespace q7 {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kMillisecondsPerDay = DateTime::kSecondsPerDay * int64_t{1000};
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day CivilDay(int year, int month, int day) {
    return {chrono::year(year), chrono::month(static_cast<unsigned>(month)), chrono::day(static_cast<unsigned>(day))};
}

// Division drops the time of day: 86,400,000 ms is day 1, which is 2 January of the year 1.
chrono::year_month_day DayAt(int64_t milliseconds) {
    return kFirstDay + chrono::days(milliseconds / kMillisecondsPerDay);
}

}  // namespace

// The parts are not checked here; Parse does that before it calls. 2 January of the year 1 at
// 01:02:03 is 1 day and then (1 * 60 + 2) * 60 + 3 = 3,723 seconds.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const auto days = (chrono::sys_days(CivilDay(year, month, day)) - kFirstDay).count();
    return DateTime().AddDays(static_cast<double>(days)).AddSeconds((hour * 60 + minute) * 60 + second);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return FromCivil(1970, 1, 1).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kShape = "00/00/0000 00:00:00";
    const auto fits = [](char shape, char given) {
        return shape == '0' ? given >= '0' && given <= '9' : given == shape;
    };
    // Given both ends, std::equal also compares the lengths, so "1/2/2024 00:00:00" is refused for
    // its missing zeros. Past this point every field is known to be digits.
    if (!std::equal(kShape.begin(), kShape.end(), text.begin(), text.end(), fits)) return std::nullopt;

    const auto number = [text](size_t start, size_t digits) {
        return ParseInt(text.substr(start, digits)).value_or(0);
    };
    const int month = number(0, 2), day = number(3, 2), year = number(6, 4);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // chrono accepts a year 0, so it is ruled out separately. The calendar check knows leap years:
    // 02/29/2024 passes and 02/29/2023 does not.
    if (year < 1 || !CivilDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return FromCivil(year, month, day, hour, minute, second);
}

std::string DateTime::ToText() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Held within the years 1 to 9999, which the text form can spell.
    constexpr auto kDays = (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count();
    constexpr auto kLast = static_cast<double>(kDays * kMillisecondsPerDay - 1);
    DateTime result;
    // Clamped while still a double, so a huge step stops at an end of the range instead of
    // overflowing the integer. The result is rounded to the nearest millisecond: 1.2346 seconds
    // adds 1,235 to a whole count.
    result.m_Milliseconds = std::llround(std::clamp(static_cast<double>(m_Milliseconds) + seconds * 1000, 0.0, kLast));
    return result;
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(m_Milliseconds - earlier.m_Milliseconds) / 1000;
}

DateTime DateTime::Date() const {
    DateTime midnight;
    midnight.m_Milliseconds = m_Milliseconds - m_Milliseconds % kMillisecondsPerDay;
    return midnight;
}

int DateTime::Year() const {
    return static_cast<int>(DayAt(m_Milliseconds).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(DayAt(m_Milliseconds).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(DayAt(m_Milliseconds).day()));
}
int DateTime::Hour() const {
    // 3,723,000 ms gives hour 1 here, then 62 % 60 = 2 minutes and 3,723 % 60 = 3 seconds below.
    return static_cast<int>(m_Milliseconds / 3'600'000 % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(m_Milliseconds / 60'000 % 60);
}
int DateTime::Second() const {
    return static_cast<int>(m_Milliseconds / 1000 % 60);
}

}  // namespace q7
