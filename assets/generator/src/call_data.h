#pragma once
#include <string>
#include <vector>

// The one invented week of telephone traffic at the Harbour Street Office. Every table, chart and
// browser page derives its figures from here, so the same call always shows the same numbers.

enum class NumberKind { Local, LongDistance, Mobile, International };

struct Extension {
    int number;
    std::string department;
};

struct DialledNumber {
    std::string digits;
    NumberKind kind;
};

struct Call {
    int day;          // 0 = Monday 9 March 2026 ... 4 = Friday 13 March 2026
    int startSecond;  // seconds after midnight
    int extension;
    std::string number;  // dialled number, or the caller's number for incoming calls
    NumberKind kind;
    int durationSeconds;
    int costCents;  // zero for incoming calls
};

struct Totals {
    int calls = 0;
    int seconds = 0;
    int costCents = 0;

    void add(const Call& call);
};

struct ExtensionSummary {
    Extension extension;
    Totals totals;
};

struct NumberSummary {
    DialledNumber number;
    Totals totals;
};

struct NumberAnalysis {
    std::vector<NumberSummary> top;  // most called first
    int otherNumberCount = 0;
    Totals others;  // every number not in top
    Totals all;
};

struct DaySummary {
    int day;
    int callsIn;
    int callsOut;
    int minutes;  // started minutes of all calls, in and out
    int costCents;
    int busiestHour;  // hour with the most calls starting in it
};

constexpr int kDayCount = 5;
constexpr int kNextMonday = 7;  // the Monday after the week, when its reports are printed and sent
constexpr int kReportedExtension = 202;  // the extension the detailed call report lists

const std::vector<Extension>& extensions();
const Extension& extensionByNumber(int number);
// Outgoing calls of the week in time order.
const std::vector<Call>& outgoingCalls();
const std::vector<Call>& incomingCalls();

const char* kindName(NumberKind kind);
int ratePerMinuteCents(NumberKind kind);
int startedMinutes(int seconds);

std::vector<ExtensionSummary> summaryByExtension();
Totals totalsOf(const std::vector<ExtensionSummary>& rows);
std::vector<Call> callsOfExtension(int extension);
NumberAnalysis analyseNumbers(std::size_t topCount);
std::vector<DaySummary> dailyUsage();
// Hour of the whole week with the most calls starting in it.
int busiestHourOfWeek();
