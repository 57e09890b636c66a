#pragma once
#include <string>

// How amounts, durations and dates read in every picture. Dates are counted in days from the
// reported week's Monday, 9 March 2026 (day 0); days of the weeks around it are negative or
// above 4, and all of them lie in March 2026.

extern const char* const kCurrencySign;  // "£"

std::string formatMoney(int cents);                 // "£12.34"
std::string formatDuration(int seconds);            // "4:05" or "1:02:09"
std::string formatClock(int secondOfDay);           // "09:41"
std::string formatClockSeconds(int secondOfDay);    // "09:41:27"
std::string shortDayName(int day);                  // "Mon"
std::string dayAndMonth(int day);                   // "9 Mar"
std::string shortDate(int day);                     // "Mon 9 Mar"
std::string longDate(int day);                      // "Mon 9 Mar 2026"
std::string isoDate(int day);                       // "2026-03-09", for addresses and file names
std::string hourRange(int hour);                    // "10:00–11:00"
std::string periodText(int firstDay, int lastDay);  // "Mon 2 – Fri 6 Mar 2026"
std::string periodText();                           // the reported week
