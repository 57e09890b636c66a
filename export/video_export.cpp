#include "video_export.h"

extern "C" {
#include <libavutil/log.h>
}

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

namespace {

// The longest a frame shows before it is sent again: players and editors that step through a
// video frame by frame, or show the frame at the play head, get at least one a second.
constexpr int64_t kLongestFrameMs = 1000;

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

// When the video shows a new frame: wherever the stage may have changed, and at least once a
// second in between.
std::vector<int64_t> frameTimes(const ShowPlan& plan) {
    std::vector<int64_t> times;
    for (const int64_t change : plan.stageChangesMs) {
        if (change >= plan.lengthMs) break;
        while (!times.empty() && change - times.back() > kLongestFrameMs) {
            times.push_back(times.back() + kLongestFrameMs);
        }
        if (times.empty() || change > times.back()) times.push_back(change);
    }
    while (times.back() + kLongestFrameMs < plan.lengthMs) {
        times.push_back(times.back() + kLongestFrameMs);
    }
    return times;
}

// The last frame's pixels, to tell a new picture from the same one drawn again.
class LastFrame {
public:
    LastFrame(int height, int rowBytes) : height_(height), rowBytes_(rowBytes) {}

    // True when the frame differs from the last one; it becomes the last one.
    bool changed(const FramePixels& frame) {
        const bool first = pixels_.empty();
        pixels_.resize(static_cast<size_t>(height_) * rowBytes_);
        bool differs = first;
        for (int y = 0; y < height_; ++y) {
            const uint8_t* row = frame.pixels + static_cast<size_t>(y) * frame.pitch;
            uint8_t* kept = pixels_.data() + static_cast<size_t>(y) * rowBytes_;
            if (differs || std::memcmp(row, kept, rowBytes_) != 0) {
                differs = true;
                std::memcpy(kept, row, rowBytes_);
            }
        }
        return differs;
    }

private:
    int height_;
    size_t rowBytes_;
    std::vector<uint8_t> pixels_;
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
    SoundBank sounds;

    // The show is played once to learn its course, without drawing, and then again for the frames.
    // The engine's own error lines come out in the second run only.
    std::ostringstream firstRunErrors;
    VirtualShow planning(screen, files, fonts, sounds, firstRunErrors);
    planning.start();
    const ShowPlan plan = planShow(planning);
    if (plan.lengthMs <= 0 || plan.chapters.empty()) throw ExportError("the show did not play");
    const std::vector<CaptionCue> captions = showCaptions(plan.sounds, files, errors);

    TemporaryFile video(options.path);
    TemporaryFile captionsFile(captionsPath);
    writeText(captionsFile.path(), webVttText(captions));

    VirtualShow show(screen, files, fonts, sounds, errors);
    show.start();
    ShowFrames frames(show, options.size, fonts, errors);
    Mp4Writer writer(video.path(), options.size.width, options.size.height, plan.chapters);
    const AudioMix mix(plan.sounds, sounds);
    std::vector<float> samples;
    int64_t soundDone = 0;
    auto soundUpTo = [&](int64_t ms) {
        const int64_t end = ms * kExportSampleRate / 1000;
        if (end <= soundDone) return;
        samples.resize(static_cast<size_t>(end - soundDone));
        mix.render(soundDone, samples.size(), samples.data());
        writer.addSound(samples.data(), samples.size());
        soundDone = end;
    };
    size_t nextCaption = 0;
    auto captionsUpTo = [&](int64_t ms) {
        for (; nextCaption < captions.size() && captions[nextCaption].startMs <= ms;
             ++nextCaption) {
            writer.addCaption(captions[nextCaption]);
        }
    };

    ProgressMeter progress(errors, isatty(STDERR_FILENO) != 0, plan.lengthMs, kSlideCount);
    LastFrame last(options.size.height, options.size.width * 4);
    const std::vector<int64_t> times = frameTimes(plan);
    for (size_t i = 0; i < times.size(); ++i) {
        const int64_t at = times[i];
        const int64_t until = i + 1 < times.size() ? times[i + 1] : plan.lengthMs;
        show.advanceTo(at);
        soundUpTo(at);
        captionsUpTo(at);
        const FramePixels frame = frames.draw();
        if (last.changed(frame)) {
            writer.addPicture(frame, at, until - at);
        } else {
            writer.repeatPicture(at, until - at);
        }
        if (!options.quiet) progress.update(slideAt(plan, at), at);
    }
    show.advanceTo(plan.lengthMs);
    if (!show.ended()) throw ExportError("the show did not end as it did when first played");
    soundUpTo(plan.lengthMs);
    captionsUpTo(plan.lengthMs);
    writer.finish();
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
