/*
 * Generates one fixed synthetic week of outgoing and incoming office calls and summarises it.
 * buildWeek runs once, through the function-local static in week(), drawing from a seeded xorshift
 * generator, so every run and every caller sees the same calls in the same order. Each outgoing
 * call gets a number from a weighted book skewed per extension, a time in office hours, a random
 * duration and a cost charged per started minute. Incoming calls are local and free, and favour
 * some extensions over others. The public functions scan these sorted lists to total calls by
 * extension, by number or by day.
 */
#include "call_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace {

// Small deterministic generator so that every run draws exactly the same week.
class Random {
public:
    // Xorshift only shifts and XORs, so a zero seed would stay zero; the seed used below is
    // non-zero.
    explicit Random(std::uint32_t seed) : state_(seed) {}

    // A 32-bit xorshift with shifts 13, 17 and 5; each call updates the state and returns it.
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // The top 24 bits divided by 2^24, giving a value in [0, 1) that never reaches 1.
    double unit() { return (next() >> 8) / 16777216.0; }
    // Inclusive of both ends through the modulo, so range(0, 59) gives one of 60 values.
    int range(int low, int high) { return low + static_cast<int>(next() % (high - low + 1)); }
    // Picks an index with probability proportional to its weight by subtracting weights in turn.
    // With weights {3, 1} and a unit value of 0.8, pick is 3.2, passes index 0 leaving 0.2, and
    // lands on index 1. The final return covers rounding that leaves pick past every weight.
    std::size_t weighted(const std::vector<double>& weights) {
        double total = 0;
        for (double w : weights) total += w;
        double pick = unit() * total;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (pick < weights[i]) return i;
            pick -= weights[i];
        }
        return weights.size() - 1;
    }

private:
    std::uint32_t state_;
};

struct NumberChoice {
    DialledNumber number;
    double weight;
};

// A few customers and suppliers take most calls; a long tail of numbers is rung only now and then.
const std::vector<NumberChoice>& numberBook() {
    // Built once; buildWeek and analyseNumbers both walk it in this order, and analyseNumbers
    // reports only numbers listed here.
    static const std::vector<NumberChoice> book = {
        {{"555-0142", NumberKind::Local}, 14},
        {{"555-0187", NumberKind::Local}, 10},
        {{"555-0123", NumberKind::Local}, 7},
        {{"070-555-0126", NumberKind::Mobile}, 7},
        {{"031-555-0164", NumberKind::LongDistance}, 6},
        {{"555-0156", NumberKind::Local}, 6},
        {{"555-0110", NumberKind::Local}, 5},
        {{"076-555-0183", NumberKind::Mobile}, 5},
        {{"042-555-0117", NumberKind::LongDistance}, 4},
        {{"00-44-555-0172", NumberKind::International}, 4},
        {{"555-0199", NumberKind::Local}, 4},
        {{"555-0131", NumberKind::Local}, 0.8},
        {{"555-0168", NumberKind::Local}, 0.8},
        {{"555-0104", NumberKind::Local}, 0.7},
        {{"555-0177", NumberKind::Local}, 0.7},
        {{"555-0115", NumberKind::Local}, 0.6},
        {{"555-0192", NumberKind::Local}, 0.6},
        {{"555-0149", NumberKind::Local}, 0.5},
        {{"055-555-0148", NumberKind::LongDistance}, 0.6},
        {{"063-555-0151", NumberKind::LongDistance}, 0.5},
        {{"079-555-0139", NumberKind::Mobile}, 0.6},
        {{"078-555-0160", NumberKind::Mobile}, 0.5},
        {{"00-61-555-0105", NumberKind::International}, 0.3},
    };
    return book;
}

// Outgoing calls per extension in the week; 202 stays small enough for one report page.
const std::map<int, int>& weeklyOutgoing() {
    // std::map iterates in ascending extension order, which fixes which part of the random
    // sequence each extension receives.
    static const std::map<int, int> counts = {
        {201, 12}, {202, 14}, {203, 18}, {204, 16}, {205, 22}, {206, 19}, {207, 11}, {208, 15},
        {209, 6},  {210, 13}, {211, 9},  {212, 10}, {213, 8},  {214, 5},  {215, 4},  {216, 7},
    };
    return counts;
}

// How strongly each department favours each kind of number (local, long distance, mobile,
// international).
std::vector<double> kindBias(int extension) {
    // buildWeek indexes this vector by the integer value of NumberKind, so it needs one entry per
    // kind in that order; for 208 international numbers weigh 5 times as much.
    if (extension >= 202 && extension <= 204) return {1, 2, 2, 1};
    if (extension == 208) return {1, 1, 1, 5};
    if (extension == 211) return {1, 2, 1, 1};
    return {1, 1, 1, 1};
}

double meanDurationSeconds(NumberKind kind) {
    switch (kind) {
        case NumberKind::Local:
            return 150;
        case NumberKind::LongDistance:
            return 260;
        case NumberKind::Mobile:
            return 130;
        case NumberKind::International:
            return 330;
    }
    return 150;
}

int drawStartSecond(Random& random) {
    // Office hours 08:00 to 17:59 with morning and afternoon peaks.
    static const std::vector<double> hourWeights = {3, 8, 10, 9, 5, 4, 8, 9, 7, 3};
    // Ten weights, one for each hour from 8 to 17.
    const int hour = 8 + static_cast<int>(random.weighted(hourWeights));
    return hour * 3600 + random.range(0, 59) * 60 + random.range(0, 59);
}

int drawDuration(Random& random, double mean) {
    // With u in [0, 1), -log(1 - u) is an exponential draw with mean 1 that stays finite, so
    // durations average 12 s plus mean. Durations are capped at 45 minutes.
    const double seconds = 12 + -std::log(1.0 - random.unit()) * mean;
    return static_cast<int>(std::min(seconds, 45.0 * 60));
}

// Orders by day and then by start second, so that both sorted lists read chronologically.
bool inTimeOrder(const Call& a, const Call& b) {
    if (a.day != b.day) return a.day < b.day;
    return a.startSecond < b.startSecond;
}

struct Week {
    std::vector<Call> outgoing;
    std::vector<Call> incoming;
};

Week buildWeek() {
    Week week;
    // Fixed seed; any change to the number or order of draws below reshuffles the whole week.
    Random random(20260309);
    for (const auto& [extension, count] : weeklyOutgoing()) {
        const std::vector<double> bias = kindBias(extension);
        std::vector<double> weights;
        for (const NumberChoice& choice : numberBook())
            weights.push_back(choice.weight * bias[static_cast<int>(choice.number.kind)]);
        for (int i = 0; i < count; ++i) {
            const DialledNumber& number = numberBook()[random.weighted(weights)].number;
            Call call;
            // Outgoing calls get a random day; the incoming calls below are generated day by day.
            call.day = random.range(0, kDayCount - 1);
            call.startSecond = drawStartSecond(random);
            call.extension = extension;
            call.number = number.digits;
            call.kind = number.kind;
            call.durationSeconds = drawDuration(random, meanDurationSeconds(number.kind));
            // Charged per started minute: 61 seconds to a mobile number costs 2 × 15 = 30 cents.
            call.costCents = startedMinutes(call.durationSeconds) * ratePerMinuteCents(number.kind);
            week.outgoing.push_back(call);
        }
    }

    // Callers ring the front desk, sales and support most.
    std::vector<double> answerWeights;
    for (const Extension& extension : extensions()) {
        const int n = extension.number;
        // Weights are 6 for 201 and 216, 4 for 202 to 206 and 1 otherwise, in extensions() order,
        // so the picked index maps back to that extension.
        answerWeights.push_back(n == 201 || n == 216 ? 6 : (n >= 202 && n <= 206) ? 4 : 1);
    }
    for (int day = 0; day < kDayCount; ++day) {
        // Between 38 and 52 incoming calls each day.
        const int count = 38 + random.range(0, 14);
        for (int i = 0; i < count; ++i) {
            Call call;
            call.day = day;
            call.startSecond = drawStartSecond(random);
            call.extension = extensions()[random.weighted(answerWeights)].number;
            // Caller numbers run from 555-0110 to 555-0199.
            call.number = "555-01" + std::to_string(random.range(10, 99));
            call.kind = NumberKind::Local;
            call.durationSeconds = drawDuration(random, 170);
            call.costCents = 0;
            week.incoming.push_back(call);
        }
    }
    // Sorting comes after every draw, so it does not change the random sequence.
    std::sort(week.outgoing.begin(), week.outgoing.end(), inTimeOrder);
    std::sort(week.incoming.begin(), week.incoming.end(), inTimeOrder);
    return week;
}

const Week& week() {
    // Built on first use and kept for the rest of the run, so the references returned by
    // outgoingCalls and incomingCalls stay valid.
    static const Week built = buildWeek();
    return built;
}

// Counts calls per hour of day and returns the hour with the most. Ascending map order with a
// strict > keeps the earliest hour on ties, and an empty list gives 0.
int busiestHourOf(const std::vector<const Call*>& calls) {
    std::map<int, int> perHour;
    for (const Call* call : calls) ++perHour[call->startSecond / 3600];
    int best = 0;
    int bestCount = -1;
    for (const auto& [hour, count] : perHour) {
        if (count > bestCount) {
            best = hour;
            bestCount = count;
        }
    }
    return best;
}

}  // namespace

// Adds raw seconds, whereas dailyUsage sums started minutes.
void Totals::add(const Call& call) {
    ++calls;
    seconds += call.durationSeconds;
    costCents += call.costCents;
}

const std::vector<Extension>& extensions() {
    static const std::vector<Extension> all = {
        {201, "Reception"}, {202, "Sales 1"},   {203, "Sales 2"},      {204, "Sales 3"},
        {205, "Support 1"}, {206, "Support 2"}, {207, "Accounts"},     {208, "Purchasing"},
        {209, "Warehouse"}, {210, "Dispatch"},  {211, "Marketing"},    {212, "Management"},
        {213, "IT Desk"},   {214, "HR"},        {215, "Meeting Room"}, {216, "Operator"},
    };
    return all;
}

// Linear search; an unknown number throws std::out_of_range naming it.
const Extension& extensionByNumber(int number) {
    for (const Extension& extension : extensions())
        if (extension.number == number) return extension;
    throw std::out_of_range("no extension " + std::to_string(number));
}

const std::vector<Call>& outgoingCalls() { return week().outgoing; }
const std::vector<Call>& incomingCalls() { return week().incoming; }

const char* kindName(NumberKind kind) {
    switch (kind) {
        case NumberKind::Local:
            return "Local";
        case NumberKind::LongDistance:
            return "Long distance";
        case NumberKind::Mobile:
            return "Mobile";
        case NumberKind::International:
            return "International";
    }
    return "";
}

int ratePerMinuteCents(NumberKind kind) {
    switch (kind) {
        case NumberKind::Local:
            return 4;
        case NumberKind::LongDistance:
            return 9;
        case NumberKind::Mobile:
            return 15;
        case NumberKind::International:
            return 42;
    }
    return 0;
}

// Rounds up to whole minutes: 0 gives 0, 1 to 60 give 1, and 61 gives 2.
int startedMinutes(int seconds) { return (seconds + 59) / 60; }

// One row per extension in extensions() order, including extensions without calls, whose totals
// stay zero.
std::vector<ExtensionSummary> summaryByExtension() {
    std::vector<ExtensionSummary> rows;
    for (const Extension& extension : extensions()) {
        ExtensionSummary row{extension, {}};
        for (const Call& call : outgoingCalls())
            if (call.extension == extension.number) row.totals.add(call);
        rows.push_back(row);
    }
    return rows;
}

Totals totalsOf(const std::vector<ExtensionSummary>& rows) {
    Totals sum;
    for (const ExtensionSummary& row : rows) {
        sum.calls += row.totals.calls;
        sum.seconds += row.totals.seconds;
        sum.costCents += row.totals.costCents;
    }
    return sum;
}

std::vector<Call> callsOfExtension(int extension) {
    std::vector<Call> calls;
    for (const Call& call : outgoingCalls())
        if (call.extension == extension) calls.push_back(call);
    return calls;
}

// Keeps only book numbers with at least one call, ranked by call count and then by cost;
// stable_sort keeps book order on full ties. The first topCount rows are returned one by one and
// the rest are folded into others, while all sums every kept number.
NumberAnalysis analyseNumbers(std::size_t topCount) {
    std::vector<NumberSummary> perNumber;
    for (const NumberChoice& choice : numberBook()) {
        NumberSummary row{choice.number, {}};
        for (const Call& call : outgoingCalls())
            if (call.number == choice.number.digits) row.totals.add(call);
        if (row.totals.calls > 0) perNumber.push_back(row);
    }
    std::stable_sort(perNumber.begin(), perNumber.end(),
                     [](const NumberSummary& a, const NumberSummary& b) {
                         if (a.totals.calls != b.totals.calls)
                             return a.totals.calls > b.totals.calls;
                         return a.totals.costCents > b.totals.costCents;
                     });
    NumberAnalysis analysis;
    for (std::size_t i = 0; i < perNumber.size(); ++i) {
        const Totals& t = perNumber[i].totals;
        if (i < topCount) {
            analysis.top.push_back(perNumber[i]);
        } else {
            ++analysis.otherNumberCount;
            analysis.others.calls += t.calls;
            analysis.others.seconds += t.seconds;
            analysis.others.costCents += t.costCents;
        }
        analysis.all.calls += t.calls;
        analysis.all.seconds += t.seconds;
        analysis.all.costCents += t.costCents;
    }
    return analysis;
}

// For each day, counts incoming and outgoing calls and adds started minutes for both, but cost
// only for outgoing calls. The pointers point into the static lists, so they stay valid while
// busiestHourOf reads them.
std::vector<DaySummary> dailyUsage() {
    std::vector<DaySummary> days;
    for (int day = 0; day < kDayCount; ++day) {
        DaySummary summary{day, 0, 0, 0, 0, 0};
        std::vector<const Call*> all;
        for (const Call& call : incomingCalls()) {
            if (call.day != day) continue;
            ++summary.callsIn;
            summary.minutes += startedMinutes(call.durationSeconds);
            all.push_back(&call);
        }
        for (const Call& call : outgoingCalls()) {
            if (call.day != day) continue;
            ++summary.callsOut;
            summary.minutes += startedMinutes(call.durationSeconds);
            summary.costCents += call.costCents;
            all.push_back(&call);
        }
        summary.busiestHour = busiestHourOf(all);
        days.push_back(summary);
    }
    return days;
}

// The busiest hour of day across every day and both directions.
int busiestHourOfWeek() {
    std::vector<const Call*> all;
    for (const Call& call : incomingCalls()) all.push_back(&call);
    for (const Call& call : outgoingCalls()) all.push_back(&call);
    return busiestHourOf(all);
}
