/*
 * Plays a show once in virtual time to find its length, its sounds and the chapters where the
 * slide changes, then turns the played sounds into captions on the video's timeline and writes
 * them as WebVTT. planShow builds the ShowPlan. slideAt looks up chapters in it. showCaptions
 * reads each sound's caption file through the file system, clips and shifts its cues, and hands
 * them to webVttText.
 */
#include "show_plan.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/slide_table.h"
#include "platform/file_system.h"
#include "stop_requests.h"
#include "toolkit/escaped_text.h"
#include "virtual_show.h"

namespace show {

ShowPlan planShow(VirtualShow& show) {
    ShowPlan plan;
    // The index before the first step is the baseline, so a slide already set when the show starts
    // opens no chapter until the index changes.
    int16_t slideIndex = show.form().SlideIndex;
    while (show.nextMs()) {
        throwIfStopped();
        show.step();
        const frmMain& f = show.form();
        // SlideIndex names the slide after the one on screen.
        if (f.SlideIndex != slideIndex && f.SlideIndex >= 1 && f.SlideIndex <= kSlideCount) {
            const int slide = f.SlideIndex - 1;
            // A chapter ends where the next begins; its endMs starts equal to its start and is
            // moved forward here.
            if (!plan.chapters.empty()) plan.chapters.back().endMs = show.nowMs();
            plan.chapters.push_back({slide, show.nowMs(), show.nowMs(), kSlideTitles[slide]});
        }
        // Updated even for out-of-range values, so leaving the range and coming back to the same
        // index opens a new chapter.
        slideIndex = f.SlideIndex;
    }
    plan.lengthMs = show.nowMs();
    if (!plan.chapters.empty()) plan.chapters.back().endMs = plan.lengthMs;
    plan.sounds = show.sounds();
    return plan;
}

// Takes the last chapter whose start is at or before ms. With chapters in start order, as planShow
// pushes them, that is the slide on screen: starts 0 and 5000 give the first slide at 4999.
int slideAt(const ShowPlan& plan, int64_t ms) {
    int slide = -1;
    for (const Chapter& chapter : plan.chapters) {
        if (chapter.startMs <= ms) slide = chapter.slide;
    }
    return slide;
}

namespace {

// The caption file beside a sound: Title.vtt for Title.mp3.
std::string captionPath(const std::string& soundPath) {
    const auto dot = soundPath.find_last_of('.');
    const auto slash = soundPath.find_last_of("/\\");
    // A dot that only appears in a folder name does not count: "a.b/Title" gives "a.b/Title.vtt".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return soundPath + ".vtt";
    }
    return soundPath.substr(0, dot) + ".vtt";
}

std::vector<CaptionCue> readCaptions(const std::string& soundPath, const FileSystem& files,
                                     std::ostream& errors) {
    const std::string path = captionPath(soundPath);
    const FileContents contents = files.readFile(path, kLargestCaptionFile);
    // A sound without a caption file is not an error and writes nothing.
    if (contents.outcome == FileContents::Outcome::Missing) return {};
    if (contents.outcome == FileContents::Outcome::Refused) {
        errors << "presentation: captions not read from " << escaped(path) << ": " << contents.error
               << std::endl;
        return {};
    }
    CaptionFile file = readWebVtt(contents.bytes);
    if (!file.ok) {
        errors << "presentation: captions not read from " << escaped(path) << ": " << file.error
               << std::endl;
        return {};
    }
    return std::move(file.cues);
}

// A caption's text as the video carries it: without blank lines, which a WebVTT file cannot hold
// inside a cue, and cut to kLongestCaption bytes at the start of a UTF-8 character.
std::string carriedText(const std::string& text) {
    std::string carried;
    for (const char c : text) {
        // A newline is kept only after a non-newline character, so leading newlines go and runs
        // collapse: "a\n\n\nb" becomes "a\nb".
        if (c != '\n' || (!carried.empty() && carried.back() != '\n')) carried += c;
    }
    if (carried.size() <= kLongestCaption) return carried;
    // The byte at kLongestCaption is the first one dropped. While it is a UTF-8 continuation byte
    // (10xxxxxx), the cut steps back, so no character is split.
    size_t cut = kLongestCaption;
    while (cut > 0 && (static_cast<unsigned char>(carried[cut]) & 0xC0) == 0x80) --cut;
    carried.resize(cut);
    return carried;
}

// Hours have no upper width: 3723456 ms gives "01:02:03.456".
std::string timestamp(int64_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%03lld",
                  static_cast<long long>(ms / 3600000), static_cast<long long>(ms / 60000 % 60),
                  static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms % 1000));
    return text;
}

}  // namespace

std::vector<CaptionCue> showCaptions(const std::vector<SoundSpan>& sounds, const FileSystem& files,
                                     std::ostream& errors) {
    // Caches each path's cues, so a file played several times is read, and any failure reported,
    // only once.
    std::map<std::string, std::vector<CaptionCue>> read;
    std::vector<CaptionCue> shown;
    for (const SoundSpan& span : sounds) {
        auto it = read.find(span.path);
        if (it == read.end())
            it = read.emplace(span.path, readCaptions(span.path, files, errors)).first;
        const int64_t spanEnd = span.fromMs + span.lengthMs;
        for (const CaptionCue& cue : it->second) {
            // Clips the cue, in the file's own time, to the stretch that played, [fromMs, fromMs +
            // lengthMs); cues wholly outside are skipped.
            const int64_t start = std::max(cue.startMs, span.fromMs);
            const int64_t end = std::min(cue.endMs, spanEnd);
            if (start >= end) continue;
            // Moves file time onto video time. For fromMs 2000, atMs 10000 and lengthMs 3000, a
            // cue from 1000 to 2500 is clipped to 2000–2500 and shown at 10000–10500.
            const int64_t shift = span.atMs - span.fromMs;
            shown.push_back({start + shift, end + shift, carriedText(cue.text)});
        }
    }
    // Spans may overlap, so cues from different sounds interleave. The sort is not stable, so the
    // order of equal starts is unspecified.
    std::sort(shown.begin(), shown.end(),
              [](const CaptionCue& a, const CaptionCue& b) { return a.startMs < b.startMs; });
    return shown;
}

std::string webVttText(const std::vector<CaptionCue>& cues) {
    // Each cue below is preceded by a blank line, which separates it from the header or the
    // previous cue.
    std::string text = "WEBVTT\n";
    for (const CaptionCue& cue : cues) {
        text += "\n" + timestamp(cue.startMs) + " --> " + timestamp(cue.endMs) + "\n";
        // The reader decoded character references; they are written back, and a blank line,
        // which would end the cue, is dropped.
        std::string body;
        for (const char c : cue.text) {
            if (c == '&') {
                body += "&amp;";
            } else if (c == '<') {
                body += "&lt;";
            } else if (c == '>') {
                body += "&gt;";
            } else if (c != '\n' || (!body.empty() && body.back() != '\n')) {
                body += c;
            }
        }
        text += body + "\n";
    }
    return text;
}

}  // namespace show
