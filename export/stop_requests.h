#pragma once

namespace show {

// While it lives, SIGINT, SIGTERM and SIGHUP ask the export to stop instead of ending the
// program, and SIGPIPE and SIGXFSZ are ignored: a closed pipe on standard error or a file size
// limit then shows as a failed write, which fails the export cleanly. A signal the program was
// started ignoring stays ignored: an export run under nohup, or in the background of a script,
// goes on as its starter asked.
class StopRequests {
public:
    StopRequests();
    ~StopRequests();
    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;
};

// Whether a stop was asked for: for FFmpeg's reading, which it interrupts.
bool stopRequested();

// Throws ExportError with the shell's status for the signal (128 + its number) once a stop was
// asked for. Called often enough, at every stage, that a stop is acted on within a fraction of a
// second.
void throwIfStopped();

}  // namespace show
