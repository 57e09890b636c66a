#pragma once
#include <string>

// How amounts, durations and dates read in every picture.

std::string formatMoney(int cents);               // "12.34"
std::string formatDuration(int seconds);          // "4:05" or "1:02:09"
std::string formatClock(int secondOfDay);         // "09:41"
std::string formatClockSeconds(int secondOfDay);  // "09:41:27"
std::string shortDayName(int day);                // "Mon"
std::string shortDate(int day);                   // "Mon 09 Mar"
std::string numericDate(int day);                 // "09/03/2026"
std::string isoDate(int day);                     // "2026-03-09"
std::string hourRange(int hour);                  // "10:00–11:00"
std::string periodText();                         // "Mon 9 – Fri 13 March 2026"
