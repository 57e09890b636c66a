#include "video_export.h"

extern "C" {
#include <libavutil/log.h>
}

#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <fstream>
#include <sstream>
#include <vector>

#include "audio_mix.h"
#include "destination.h"
#include "engine/slide_table.h"
#include "ffmpeg_call.h"
#include "mp4_writer.h"
#include "progress_meter.h"
#include "render/ttf_text_measurer.h"
#include "show_frames.h"
#include "show_plan.h"
#include "sound_bank.h"
#include "stop_requests.h"
#include "temporary_file.h"
#include "toolkit/escaped_text.h"
#include "virtual_show.h"

namespace show {

namespace {

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw ExportError("cannot write " + escaped(path));
}

// One line for each sound file the show wanted and cannot have, and for each with lost stretches;
// unless allowed, a file that cannot be played stops the export: a film without its narration is
// not what was asked for.
void reportSoundFaults(const SoundBank& sounds, bool allowed, std::ostream& errors) {
    for (const auto& [path, lostMs] : sounds.damaged()) {
        errors << "presentation: " << escaped(path) << ": " << lostMs / 1000 << "."
               << lostMs % 1000 / 100 << " s cannot be decoded and are silent in the video"
               << std::endl;
    }
    const auto& unplayable = sounds.unplayable();
    for (const auto& [path, why] : unplayable) {
        errors << "presentation: " << (allowed ? "silent in the video: " : "cannot play ")
               << escaped(path) << ": " << why << std::endl;
    }
    if (!unplayable.empty() && !allowed) {
        throw ExportError(std::to_string(unplayable.size()) +
                          " sound file(s) cannot be played; --allow-missing-sound exports "
                          "the show with silence in their place");
    }
}

void exportVideo(const ExportOptions& options, const FileSystem& files, const TtfFonts& fonts,
                 std::ostream& errors) {
    // Taken before anything is written: a stop asked for at any moment leaves nothing behind.
    const StopRequests signals;
    const Destination destination = checkDestination(options.path);
    removeStaleParts(destination.video);
    removeStaleParts(destination.captions);
    const PrimaryScreen screen{{0, 0, options.size.width, options.size.height},
                               frameScale(options.size)};
    SoundBank sounds;

    // The show is played once to learn its course, without drawing, and then again for the frames.
    // The engine's own error lines come out in the second run only.
    std::ostringstream firstRunErrors;
    VirtualShow planning(screen, files, fonts, sounds, firstRunErrors);
    planning.start();
    const ShowPlan plan = planShow(planning);
    reportSoundFaults(sounds, options.allowMissingSound, errors);
    if (plan.lengthMs <= 0 || plan.chapters.empty()) throw ExportError("the show did not play");
    const std::vector<CaptionCue> captions = showCaptions(plan.sounds, files, errors);

    throwIfStopped();
    TemporaryFile video(destination.video);
    TemporaryFile captionsFile(destination.captions);
    writeText(captionsFile.path(), webVttText(captions));

    VirtualShow show(screen, files, fonts, sounds, errors);
    show.start(options.burnCaptions);
    ShowFrames frames(show, options.size, FilmLook{options.controls}, fonts, errors);
    Mp4Writer writer(video.path(), options.path, options.size.width, options.size.height,
                     options.framesPerSecond, plan.chapters);
    // The sound is mixed and encoded on threads of its own while the pictures are drawn. Those
    // threads own their mix: should the export stop half-way, they may still be mixing until the
    // writer, going, stops them.
    writer.encodeSoundInBackground(AudioMix(plan.sounds, sounds).source(),
                                   plan.lengthMs * kExportSampleRate / 1000);
    size_t nextCaption = 0;
    auto captionsUpTo = [&](int64_t ms) {
        for (; nextCaption < captions.size() && captions[nextCaption].startMs <= ms;
             ++nextCaption) {
            writer.addCaption(captions[nextCaption]);
        }
    };

    ProgressMeter progress(errors, isatty(STDERR_FILENO) != 0, plan.lengthMs, kSlideCount);
    // Every frame shows the stage as it is at the frame's time; the last ends at or after the end.
    const int64_t frameCount = (plan.lengthMs * options.framesPerSecond + 999) / 1000;
    for (int64_t frame = 0; frame < frameCount; ++frame) {
        throwIfStopped();
        const int64_t at = frame * 1000 / options.framesPerSecond;
        show.advanceTo(at);
        captionsUpTo(at);
        bool changed = false;
        const FramePixels pixels = frames.draw(changed);
        writer.addFrame(pixels, changed);
        if (!options.quiet) progress.update(slideAt(plan, at), at);
    }
    show.advanceTo(plan.lengthMs);
    if (!show.ended()) throw ExportError("the show did not end as it did when first played");
    captionsUpTo(plan.lengthMs);
    writer.finish();
    throwIfStopped();
    // The video first: should the captions then fail, the old captions stay beside a new video
    // rather than a new video's captions beside an old one.
    video.putInPlace();
    captionsFile.putInPlace();
    if (!options.quiet) progress.finish();
}

// How a failure is told: a wrong argument as it is, a stop as a stop, anything else as a failure.
std::string failureLine(const std::string& what, int exitStatus) {
    if (exitStatus == 2) return "presentation: " + what;
    if (exitStatus >= 128) return "presentation: export " + what + "; nothing written";
    return "presentation: export failed: " + what;
}

}  // namespace

int exportShow(const ExportOptions& options, const FileSystem& files, const TtfFonts& fonts,
               std::ostream& errors) {
    // FFmpeg's own notes (such as how it guessed an MP3's length) would only clutter the progress;
    // failures are reported as errors of the export.
    av_log_set_level(AV_LOG_QUIET);
#ifdef __linux__
    // No transparent huge pages: the H.264 encoder asks for them for its frames, and each is then
    // rounded up to whole 2 MB pages, megabytes that hold nothing.
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
#endif
    int status = 0;
    std::string why;
    try {
        exportVideo(options, files, fonts, errors);
        return 0;
    } catch (const ExportError& e) {
        why = e.what();
        status = e.exitStatus();
    } catch (const std::exception& e) {
        why = e.what();
        status = 1;
    }
    // A stop may first show as a failure elsewhere (a sound thread's decoding interrupted): it is
    // told as the stop it is.
    try {
        throwIfStopped();
    } catch (const ExportError& e) {
        why = e.what();
        status = e.exitStatus();
    }
    if (!options.quiet && isatty(STDERR_FILENO)) errors << "\n";
    errors << failureLine(why, status) << std::endl;
    return status;
}

}  // namespace show
