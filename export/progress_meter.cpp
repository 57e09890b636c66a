/*
 * Builds and prints the export's progress line. update() limits how often it prints: by time on a
 * terminal, by a change of slide otherwise. finish() prints a last line at the full length. Both
 * go through write(), which turns the video done so far into a bar, a percentage and an estimate
 * of the time left.
 */
#include "progress_meter.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace show {

namespace {

constexpr int kBarWidth = 30;
constexpr std::chrono::milliseconds kRedrawEvery{250};

std::string minutesAndSeconds(double seconds) {
    // Rounds to the nearest second, with negatives treated as zero: 125.6 s prints as "2:06".
    const auto whole = static_cast<long long>(std::max(0.0, seconds) + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}

}  // namespace

// The total is raised to at least 1 so that write() never divides by zero.
ProgressMeter::ProgressMeter(std::ostream& out, bool terminal, int64_t totalMs, int slides)
    : out_(out), terminal_(terminal), totalMs_(std::max<int64_t>(totalMs, 1)), slides_(slides) {}

void ProgressMeter::update(int slide, int64_t doneMs) {
    const auto now = std::chrono::steady_clock::now();
    // shownSlide_ starts at -2, below the start screen's -1, so the first update on a log always
    // prints.
    if (terminal_ ? now - shown_ < kRedrawEvery : slide == shownSlide_) return;
    shown_ = now;
    shownSlide_ = slide;
    write(slide, doneMs, false);
}

void ProgressMeter::finish() { write(slides_ - 1, totalMs_, true); }

void ProgressMeter::write(int slide, int64_t doneMs, bool last) {
    const double fraction =
        std::clamp(static_cast<double>(doneMs) / static_cast<double>(totalMs_), 0.0, 1.0);
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    const int filled = static_cast<int>(fraction * kBarWidth);
    std::string line =
        slide < 0 ? std::string("start screen")
                  : "slide " + std::to_string(slide + 1) + " of " + std::to_string(slides_);
    line += " [" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "] ";
    line += std::to_string(static_cast<int>(fraction * 100)) + "%";
    if (last) {
        line += ", done in " + minutesAndSeconds(elapsed);
    } else if (fraction > 0.02) {
        // Assumes a steady rate: 25% done after 60 s gives 60 / 0.25 - 60 = 180 s left. Below 2%
        // done, no estimate is shown.
        line += ", " + minutesAndSeconds(elapsed / fraction - elapsed) + " left";
    }
    if (terminal_) {
        // Padding wipes what a longer earlier line left behind.
        out_ << "\rexporting: " << line << "    " << (last ? "\n" : "") << std::flush;
    } else {
        out_ << "exporting: " << line << "\n" << std::flush;
    }
}

}  // namespace show
