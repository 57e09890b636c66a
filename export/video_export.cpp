#include "video_export.h"

extern "C" {
#include <libavutil/log.h>
}

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "audio_mix.h"
#include "engine/slide_table.h"
#include "mp4_writer.h"
#include "progress_meter.h"
#include "render/ttf_text_measurer.h"
#include "show_frames.h"
#include "show_plan.h"
#include "sound_bank.h"
#include "virtual_show.h"

namespace show {

namespace {

// Set by a signal that asks the program to stop (Ctrl+C, a terminal closed, kill): the export then
// stops at the next picture and removes what it wrote. A signal handler can only reach a flag at
// file scope.
volatile std::sig_atomic_t stopRequested = 0;

// While it lives, SIGINT, SIGTERM and SIGHUP set stopRequested instead of ending the program. A
// signal the program was started ignoring stays ignored: an export run under nohup, or in the
// background of a script, goes on as its starter asked.
class SignalStopFlag {
public:
    SignalStopFlag() {
        stopRequested = 0;
        struct sigaction action {};
        action.sa_handler = [](int) { stopRequested = 1; };
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(kSignals); ++i) {
            sigaction(kSignals[i], nullptr, &saved_[i]);
            if (saved_[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
        }
    }
    ~SignalStopFlag() {
        for (size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &saved_[i], nullptr);
    }
    SignalStopFlag(const SignalStopFlag&) = delete;
    SignalStopFlag& operator=(const SignalStopFlag&) = delete;

    static void throwIfStopped() {
        if (stopRequested) throw ExportError("stopped by a signal");
    }

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction saved_[std::size(kSignals)]{};
};

// A file being written under a temporary name beside its final one, removed unless kept.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& finalPath) : finalPath_(finalPath) {
        const auto slash = finalPath.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "" : finalPath.substr(0, slash + 1);
        const std::string name =
            slash == std::string::npos ? finalPath : finalPath.substr(slash + 1);
        const std::string stem = folder + "." + name + "." + std::to_string(getpid());
        // Made new, so nothing already there is written through, with the usual permissions.
        for (int attempt = 0;; ++attempt) {
            path_ = stem + (attempt ? "-" + std::to_string(attempt) : "") + ".part";
            const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                close(fd);
                break;
            }
            if (errno != EEXIST || attempt == 100) {
                throw ExportError("cannot write " + finalPath + ": " + std::strerror(errno));
            }
        }
    }
    ~TemporaryFile() {
        if (!kept_) std::remove(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }
    void keep() {
        if (std::rename(path_.c_str(), finalPath_.c_str()) != 0) {
            throw ExportError("cannot write " + finalPath_ + ": " + std::strerror(errno));
        }
        kept_ = true;
    }

private:
    std::string finalPath_;
    std::string path_;
    bool kept_ = false;
};

// The moments at which the stage may have changed, where a new picture may start.
std::vector<int64_t> frameTimes(const ShowPlan& plan) {
    std::vector<int64_t> times;
    for (const int64_t change : plan.stageChangesMs) {
        if (change < plan.lengthMs) times.push_back(change);
    }
    return times;
}

// The picture drawn last and since when it shows: it goes into the video once the next different
// picture, or the end, says how long it lasts.
class PendingPicture {
public:
    PendingPicture(int height, int rowBytes) : height_(height), rowBytes_(rowBytes) {}

    bool empty() const { return pixels_.empty(); }
    int64_t since() const { return since_; }
    FramePixels pixels() const { return {pixels_.data(), static_cast<int>(rowBytes_)}; }

    // True when the frame differs from the pending picture (or there is none).
    bool differs(const FramePixels& frame) const {
        if (empty()) return true;
        for (int y = 0; y < height_; ++y) {
            if (std::memcmp(frame.pixels + static_cast<size_t>(y) * frame.pitch,
                            pixels_.data() + static_cast<size_t>(y) * rowBytes_, rowBytes_) != 0) {
                return true;
            }
        }
        return false;
    }

    void take(const FramePixels& frame, int64_t since) {
        pixels_.resize(static_cast<size_t>(height_) * rowBytes_);
        for (int y = 0; y < height_; ++y) {
            std::memcpy(pixels_.data() + static_cast<size_t>(y) * rowBytes_,
                        frame.pixels + static_cast<size_t>(y) * frame.pitch, rowBytes_);
        }
        since_ = since;
    }

private:
    int height_;
    size_t rowBytes_;
    std::vector<uint8_t> pixels_;
    int64_t since_ = 0;
};

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw ExportError("cannot write " + path);
}

void exportVideo(const ExportOptions& options, const FileSystem& files, const TtfFonts& fonts,
                 std::ostream& errors) {
    const std::string captionsPath = captionsPathFor(options.path);
    if (captionsPath == options.path) {
        throw ExportError("the video's name must not end in .vtt: " + options.path);
    }
    const PrimaryScreen screen{{0, 0, options.size.width, options.size.height},
                               frameScale(options.size)};
    // Taken before anything is written: a stop asked for at any moment leaves nothing behind.
    const SignalStopFlag signals;
    SoundBank sounds;

    // The show is played once to learn its course, without drawing, and then again for the frames.
    // The engine's own error lines come out in the second run only.
    std::ostringstream firstRunErrors;
    VirtualShow planning(screen, files, fonts, sounds, firstRunErrors);
    planning.start();
    const ShowPlan plan = planShow(planning);
    if (plan.lengthMs <= 0 || plan.chapters.empty()) throw ExportError("the show did not play");
    const std::vector<CaptionCue> captions = showCaptions(plan.sounds, files, errors);

    SignalStopFlag::throwIfStopped();
    TemporaryFile video(options.path);
    TemporaryFile captionsFile(captionsPath);
    writeText(captionsFile.path(), webVttText(captions));

    VirtualShow show(screen, files, fonts, sounds, errors);
    show.start();
    ShowFrames frames(show, options.size, fonts, errors);
    Mp4Writer writer(video.path(), options.size.width, options.size.height, plan.chapters);
    // The sound is mixed and encoded on threads of its own while the pictures are drawn. Those
    // threads own their mix: should the export stop half-way, they may still be mixing until the
    // writer, going, stops them.
    writer.encodeSoundInBackground(
        [mix = AudioMix(plan.sounds, sounds)](int64_t first, size_t count, float* out) {
            mix.render(first, count, out);
        },
        plan.lengthMs * kExportSampleRate / 1000);
    size_t nextCaption = 0;
    auto captionsUpTo = [&](int64_t ms) {
        for (; nextCaption < captions.size() && captions[nextCaption].startMs <= ms;
             ++nextCaption) {
            writer.addCaption(captions[nextCaption]);
        }
    };

    ProgressMeter progress(errors, isatty(STDERR_FILENO) != 0, plan.lengthMs, kSlideCount);
    PendingPicture pending(options.size.height, options.size.width * 4);
    for (const int64_t at : frameTimes(plan)) {
        SignalStopFlag::throwIfStopped();
        show.advanceTo(at);
        captionsUpTo(at);
        const FramePixels frame = frames.draw();
        if (pending.differs(frame)) {
            if (!pending.empty())
                writer.addPicture(pending.pixels(), pending.since(), at - pending.since());
            pending.take(frame, at);
        }
        if (!options.quiet) progress.update(slideAt(plan, at), at);
    }
    show.advanceTo(plan.lengthMs);
    if (!show.ended()) throw ExportError("the show did not end as it did when first played");
    captionsUpTo(plan.lengthMs);
    writer.addPicture(pending.pixels(), pending.since(), plan.lengthMs - pending.since());
    writer.finish();
    SignalStopFlag::throwIfStopped();
    captionsFile.keep();
    video.keep();
    if (!options.quiet) progress.finish();
}

}  // namespace

std::string captionsPathFor(const std::string& videoPath) {
    const auto dot = videoPath.find_last_of('.');
    const auto slash = videoPath.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) ||
        dot == slash + 1) {
        return videoPath + ".vtt";
    }
    return videoPath.substr(0, dot) + ".vtt";
}

int exportShow(const ExportOptions& options, const FileSystem& files, const TtfFonts& fonts,
               std::ostream& errors) {
    // FFmpeg's own notes (such as how it guessed an MP3's length) would only clutter the progress;
    // failures are reported as errors of the export.
    av_log_set_level(AV_LOG_ERROR);
    try {
        exportVideo(options, files, fonts, errors);
        return 0;
    } catch (const std::exception& e) {
        if (!options.quiet && isatty(STDERR_FILENO)) errors << "\n";
        errors << "presentation: export failed: " << e.what() << std::endl;
        return 1;
    }
}

}  // namespace show
