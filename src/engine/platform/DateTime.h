/// A reading of a wall clock: a date and a time of day, without a zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace q7 {

class DateTime {
public:
    /// The start of 1 January of the year 1.
    constexpr DateTime() = default;
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds);

    /// "MM/dd/yyyy HH:mm:ss", in every locale.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToText() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
    /// Negative if `earlier` is later.
    double SecondsSince(DateTime earlier) const;
    /// The midnight at which this day began.
    DateTime Date() const;
    DateTime NextMidnight() const { return Date().AddDays(1); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    auto operator<=>(const DateTime&) const = default;

    static constexpr int kSecondsPerDay = 86400;

private:
    int64_t m_Milliseconds = 0;
};

}  // namespace q7
