/*
 * Reads sound files and checks that they exist without letting a stalled folder hold up the
 * caller. readRegularFile and regularFileExists hand their work to runWhileMoving, which runs it
 * on a detached thread and waits on a future while the work's Progress count keeps rising. The
 * work writes its result through a shared_ptr owned by both sides, so a thread that outlives the
 * wait still writes into live memory. Letter case is matched first, then readNow opens, checks and
 * reads the file. unfinishedAccesses is shared by every call and refuses new work once enough
 * threads are stuck.
 */
#include "file_access.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace show {

namespace fs = std::filesystem;

namespace {

// Raised before each thread starts and lowered when its work ends, whether or not anyone still
// waits, so a thread that never returns keeps counting for the life of the process.
std::atomic<int> unfinishedAccesses{0};

// Only ASCII letters are folded; the bytes of other UTF-8 characters must match exactly.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    }
    return true;
}

FileContents refused(std::string why) {
    return {FileContents::Outcome::Refused, {}, std::move(why)};
}

FileContents missing(std::string why) {
    return {FileContents::Outcome::Missing, {}, std::move(why)};
}

#ifdef _WIN32
// Windows has no named pipes in ordinary folders, so a regular file's status suffices.
FileContents readNow(const std::string& path, std::uintmax_t largest, Progress&) {
    const fs::path file = fs::u8path(path);
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return missing("no such file");
    if (error) return refused(error.message());
    if (!fs::is_regular_file(status)) return refused("not a regular file");
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return refused(error.message());
    if (size > largest) return refused("file too large");
    std::ifstream in(file, std::ios::binary);
    FileContents read{FileContents::Outcome::Read, std::string(size, '\0'), {}};
    if (!in.read(read.bytes.data(), static_cast<std::streamsize>(size))) {
        return refused("cannot read the file");
    }
    return read;
}
#else
std::string systemError(int number) { return std::generic_category().message(number); }

// Opening without waiting keeps a named pipe from blocking until a writer comes; the opened
// file's own status then decides, so nothing can swap the file in between.
FileContents readNow(const std::string& path, std::uintmax_t largest, Progress& progress) {
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0 && errno == ENOENT) return missing(systemError(errno));
    if (file < 0) return refused(systemError(errno));
    // The opening counts as a step, so a slow open followed by a read that moves is not taken for
    // a stall.
    ++progress;
    FileContents read;
    struct stat status {};
    if (fstat(file, &status) != 0) {
        read = refused(systemError(errno));
    } else if (!S_ISREG(status.st_mode)) {
        read = refused("not a regular file");
    } else if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        read = refused("file too large");
    } else {
        read.outcome = FileContents::Outcome::Read;
        read.bytes.resize(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        while (done < read.bytes.size()) {
            // Example: a 150 KiB file is read as 64, 64 and 22 KiB, three steps after the opening.
            const std::size_t part = std::min(kReadPart, read.bytes.size() - done);
            const ssize_t got = ::read(file, read.bytes.data() + done, part);
            // A read interrupted by a signal is retried and counts no step.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                read = refused(systemError(errno));
                break;
            }
            if (got == 0) break;
            done += static_cast<std::size_t>(got);
            ++progress;
        }
        // Only a successful read is trimmed; a refused one keeps its empty bytes and its reason.
        if (read.outcome == FileContents::Outcome::Read) read.bytes.resize(done);
    }
    ::close(file);
    return read;
}
#endif

}  // namespace

std::string matchLetterCase(const std::string& path) {
    const fs::path wanted = fs::u8path(path);
    std::error_code error;
    // symlink_status lets a dangling link count as an existing name, returned unchanged; a status
    // error falls through to the folder scan.
    if (fs::exists(fs::symlink_status(wanted, error))) return path;
    const std::string name = wanted.filename().u8string();
    const fs::path folder = wanted.parent_path();
    std::string match;
    for (fs::directory_iterator entry(folder.empty() ? fs::path(".") : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string candidate = entry->path().filename().u8string();
        // Comparison is by bytes, so of "Intro.mp3" and "INTRO.MP3" the second is kept, as 'N'
        // sorts before 'n'. A listing error ends the loop, keeping any match found so far.
        if (sameIgnoringCase(candidate, name) && (match.empty() || candidate < match)) {
            match = candidate;
        }
    }
    // With no folder part, the result is the bare matched name, relative as the input was.
    return match.empty() ? path : (folder / fs::u8path(match)).u8string();
}

FileContents readRegularFile(const std::string& path, std::uintmax_t largest) {
    // Starts as a refusal so that work that throws leaves a refusal behind; shared because the
    // detached thread may write it after this call has returned.
    auto read = std::make_shared<FileContents>(refused("cannot read the file"));
    const bool answered =
        runWhileMoving(kFileWaitLimit, kSlowFileLimit, [read, path, largest](Progress& progress) {
            const std::string matched = matchLetterCase(path);
            // Matching the case, which may list the whole folder, counts as one step.
            ++progress;
            *read = readNow(matched, largest, progress);
        });
    if (!answered) {
        return {FileContents::Outcome::NoAnswer, {}, "no answer from the file system in time"};
    }
    // Answered means the thread has finished, so nothing else writes the result while it is moved
    // out.
    return std::move(*read);
}

bool regularFileExists(const std::string& path) {
    auto exists = std::make_shared<bool>(false);
    const bool answered = runWithin(kFileWaitLimit, [exists, path] {
        std::error_code error;
        *exists = fs::is_regular_file(fs::u8path(matchLetterCase(path)), error);
    });
    // answered is tested first, so *exists is read only once the thread has finished writing it.
    return answered && *exists;
}

bool runWithin(std::chrono::milliseconds limit, std::function<void()> work) {
    // The work never counts a step, so with both limits equal the wait ends after `limit` at most:
    // progress stays 0, equal to seen.
    return runWhileMoving(limit, limit, [work = std::move(work)](Progress&) { work(); });
}

bool runWhileMoving(std::chrono::milliseconds stillLimit, std::chrono::milliseconds wholeLimit,
                    std::function<void(Progress&)> work) {
    // With kStalledAccesses threads still running, no further one is started.
    if (unfinishedAccesses.load() >= kStalledAccesses) return false;
    auto done = std::make_shared<std::promise<void>>();
    auto progress = std::make_shared<Progress>(0);
    std::future<void> finished = done->get_future();
    ++unfinishedAccesses;
    const auto run = [work = std::move(work), done, progress] {
        try {
            work(*progress);
        } catch (...) {
            // Out of memory, most likely: the work's result keeps its starting value.
        }
        // Lowered before the promise is set, so a caller woken by the future already sees the
        // lower count.
        --unfinishedAccesses;
        done->set_value();
    };
    try {
        std::thread(run).detach();
    } catch (const std::system_error&) {
        // No thread to be had (a process or memory limit): the work runs here, unbounded, which
        // is better than giving up a file the folder would have answered for.
        run();
        return true;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point giveUp = Clock::now() + wholeLimit;
    std::uint64_t seen = 0;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now());
        // Each wait lasts at most stillLimit and never past giveUp; a negative remainder becomes
        // zero, so wait_for only checks readiness. Example: limits 1000 and 10000 ms, 9500 ms
        // gone: the wait is 500 ms.
        if (finished.wait_for(std::min(stillLimit, std::max(left, std::chrono::milliseconds(0)))) ==
            std::future_status::ready) {
            return true;
        }
        const std::uint64_t steps = progress->load();
        // Gives up when no step came since the last check or the whole limit has passed; otherwise
        // it waits another round from the new count.
        if (steps == seen || Clock::now() >= giveUp) return false;
        seen = steps;
    }
}

}  // namespace show
