#include "formatting.h"

#include <cstdio>

namespace {
constexpr int kFirstDate = 9;  // Monday 9 March 2026

template <typename... Ints>
std::string printInts(const char* pattern, Ints... values) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}
}  // namespace

std::string formatMoney(int cents) {
    return printInts("%d.%02d", cents / 100, cents % 100);
}

std::string formatDuration(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    if (hours == 0)
        return printInts("%d:%02d", minutes, seconds % 60);
    return std::to_string(hours) + printInts(":%02d:%02d", minutes, seconds % 60);
}

std::string formatClock(int secondOfDay) {
    return printInts("%02d:%02d", secondOfDay / 3600, secondOfDay / 60 % 60);
}

std::string formatClockSeconds(int secondOfDay) {
    return formatClock(secondOfDay) + printInts(":%02d", secondOfDay % 60);
}

std::string shortDayName(int day) {
    static const char* const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri"};
    return names[day];
}

std::string shortDate(int day) {
    return shortDayName(day) + printInts(" %02d Mar", kFirstDate + day);
}

std::string numericDate(int day) {
    return printInts("%02d/%02d/2026", kFirstDate + day, 3);
}

std::string isoDate(int day) {
    return printInts("2026-%02d-%02d", 3, kFirstDate + day);
}

std::string hourRange(int hour) {
    return printInts("%02d:00\u2013%02d:00", hour, hour + 1);
}

std::string periodText() {
    return "Mon 9 \u2013 Fri 13 March 2026";
}
