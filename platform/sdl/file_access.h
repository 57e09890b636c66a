#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace show {

// Access to the show's sound files that never holds up the event thread for long. A file may be
// a named pipe, whose opening waits for a writer, or sit in a network folder that has stalled,
// where even looking at it blocks. So only regular files are read, every access runs on a thread
// of its own, and the caller waits for it while it makes progress: at most kFileWaitLimit for
// each step (opening, each part read), and at most kSlowFileLimit in all.
// The web build defines these calls in platform/web/site_file_access.cpp instead, as fetches.

// Far longer than a healthy local disk or network folder takes for any one step; short enough
// that the show visibly goes on when the folder does not answer.
constexpr std::chrono::milliseconds kFileWaitLimit{1000};
// How long a slide waits for its narration from a folder that is slow but moving (a busy network
// folder at a few hundred milliseconds per operation delivers the largest sound, about 1.5 MB,
// in well under this) before it goes on silent.
constexpr std::chrono::milliseconds kSlowFileLimit{10000};
// A file is read in parts of this size, so that each part shows progress.
constexpr std::size_t kReadPart = 64 * 1024;
// This many accesses still unfinished past their limit make the folder count as stalled.
constexpr int kStalledAccesses = 2;
// No sound of the show comes near this; a larger file is not read into memory.
constexpr std::uintmax_t kLargestFile = 64 * 1024 * 1024;

// The file the show means by `path`: the path itself when anything has that name, otherwise the
// entry of the same folder whose name differs from it only in letter case (the first in name
// order if there are several), otherwise `path` unchanged. Blocks while the folder does.
std::string matchLetterCase(const std::string& path);

// Reads the regular file at `path` (letter case matched) into memory; anything else, such as a
// folder, a named pipe or a file over `largest` bytes, is refused, and a file system that makes
// no progress in time gives NoAnswer.
FileContents readRegularFile(const std::string& path, std::uintmax_t largest = kLargestFile);

// True when a regular file is at `path` (letter case matched) and the file system answered in
// time.
bool regularFileExists(const std::string& path);

// Runs `work` on a thread of its own and waits for it at most `limit`. False when it has not
// finished by then; the thread then finishes on its own and must own everything it touches.
// While kStalledAccesses earlier ones are still unfinished, the folder is taken to have stalled:
// `work` is not started and the answer is false at once, so a dead folder costs the show a couple
// of waits in all, not one for every file. When no thread can be made, `work` runs on the
// caller's thread, without a limit.
bool runWithin(std::chrono::milliseconds limit, std::function<void()> work);

// The steps a piece of work has taken so far, counted up by the work as it goes.
using Progress = std::atomic<std::uint64_t>;

// As runWithin, for work that reports its steps: the caller waits while the work keeps making
// steps, giving up after `stillLimit` without one, or after `wholeLimit` in all.
bool runWhileMoving(std::chrono::milliseconds stillLimit, std::chrono::milliseconds wholeLimit,
                    std::function<void(Progress&)> work);

}  // namespace show
