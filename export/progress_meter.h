#pragma once
#include <chrono>
#include <cstdint>
#include <ostream>

namespace show {

// The export's progress on standard error: the slide, a bar, the percentage and the time left.
// On a terminal one line is redrawn in place a few times a second; otherwise a line is written
// for each new slide, so that a log stays short.
class ProgressMeter {
public:
    ProgressMeter(std::ostream& out, bool terminal, int64_t totalMs, int slides);

    // `slide` is the slide on screen (from 0; -1 on the start screen), `doneMs` the video done.
    void update(int slide, int64_t doneMs);
    // Ends the line with the time the export took.
    void finish();

private:
    void write(int slide, int64_t doneMs, bool last);

    std::ostream& out_;
    bool terminal_;
    int64_t totalMs_;
    int slides_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point shown_{};
    int shownSlide_ = -2;
};

}  // namespace show
