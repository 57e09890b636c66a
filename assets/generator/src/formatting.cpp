/*
 * Turns day numbers, second counts and cent amounts into the strings the pictures print, all
 * through one snprintf helper. Every date helper goes through dateInMarch, which adds the day
 * index to the first date and throws std::out_of_range when the result leaves 1–31. Any helper
 * given a day outside March therefore throws instead of printing a wrong date.
 */
#include "formatting.h"

#include <cstdio>
#include <stdexcept>

#include "call_data.h"

namespace {
constexpr int kFirstDate = 9;  // day 0 is Monday 9 March 2026
constexpr int kDaysInMarch = 31;

template <typename... Ints>
std::string printInts(const char* pattern, Ints... values) {
    // Every pattern here prints well under 32 characters; snprintf would cut a longer result
    // rather than overrun the buffer.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

// Day -8 gives the 1st and day 22 gives the 31st; day 23 throws.
int dateInMarch(int day) {
    const int date = kFirstDate + day;
    if (date < 1 || date > kDaysInMarch)
        throw std::out_of_range("day " + std::to_string(day) + " is not in March 2026");
    return date;
}
}  // namespace

const char* const kCurrencySign = "\u00a3";

std::string formatMoney(int cents) {
    return kCurrencySign + printInts("%d.%02d", cents / 100, cents % 100);
}

std::string formatDuration(int seconds) {
    const int hours = seconds / 3600;
    // For example, 3729 seconds gives hours 1, minutes 62 % 60 = 2 and seconds 9, which prints
    // "1:02:09".
    const int minutes = seconds / 60 % 60;
    if (hours == 0) return printInts("%d:%02d", minutes, seconds % 60);
    return std::to_string(hours) + printInts(":%02d:%02d", minutes, seconds % 60);
}

std::string formatClock(int secondOfDay) {
    return printInts("%02d:%02d", secondOfDay / 3600, secondOfDay / 60 % 60);
}

std::string formatClockSeconds(int secondOfDay) {
    return formatClock(secondOfDay) + printInts(":%02d", secondOfDay % 60);
}

std::string shortDayName(int day) {
    static const char* const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // Called only for its range check, so an out-of-March day throws before any name is chosen.
    dateInMarch(day);
    // The double modulo keeps negative days in range: day -3 gives (-3 % 7 + 7) % 7 = 4, "Fri".
    return names[(day % 7 + 7) % 7];
}

std::string dayAndMonth(int day) { return printInts("%d Mar", dateInMarch(day)); }

std::string shortDate(int day) { return shortDayName(day) + " " + dayAndMonth(day); }

std::string longDate(int day) { return shortDate(day) + " 2026"; }

std::string isoDate(int day) { return printInts("2026-03-%02d", dateInMarch(day)); }

std::string hourRange(int hour) { return printInts("%02d:00\u2013%02d:00", hour, hour + 1); }

std::string periodText(int firstDay, int lastDay) {
    return shortDayName(firstDay) + printInts(" %d \u2013 ", dateInMarch(firstDay)) +
           longDate(lastDay);
}

std::string periodText() { return periodText(0, kDayCount - 1); }
