#include "caption_track.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

namespace show {

namespace {

// A player reads position 0 for a moment after it starts (the real one until its first sound
// is mixed); after this long, or once it has moved on, a position of 0 means the sound has ended.
constexpr int64_t kStartGraceMs = 250;
// A reckoned position this far ahead of what the player reports is wrong (the player stalled or
// went back); the report is taken instead. Larger than any step a player reports in.
constexpr int64_t kLargestStepMs = 250;
// A caption stays up across a pause in the speech shorter than this, until the next one starts:
// a band that blanks between every two sentences flickers.
constexpr int64_t kHoldAcrossGapMs = 1500;

const std::vector<CaptionCue> kNoCaptions;

// Title.vtt for Title.mp3: the sound's name with its extension replaced.
std::string captionPath(const std::string& soundPath) {
    const std::size_t dot = soundPath.find_last_of('.');
    const std::size_t separator = soundPath.find_last_of("/\\");
    const bool extension =
        dot != std::string::npos && (separator == std::string::npos || dot > separator);
    return soundPath.substr(0, extension ? dot : soundPath.size()) + ".vtt";
}

}  // namespace

CaptionTrack::CaptionTrack(MediaPlayer& player, const FileSystem& files, const Clock& clock,
                           std::ostream& errors, CaptionBand& band)
    : ForwardingPlayer(player),
      files_(files),
      clock_(clock),
      errors_(errors),
      band_(band),
      timer_("Captions", 0, false, clock) {}

void CaptionTrack::switchOn() {
    if (on_) return;
    on_ = true;
    // Captions switched on halfway through a sound show from where it is.
    if (!soundPath_.empty()) cues_ = &captionsFor(soundPath_);
    update();
}

void CaptionTrack::switchOff() {
    on_ = false;
    timer_.setEnabled(false);
    hide();
}

// What the player does is followed with captions on or off, so that captions switched on later
// know where the sound is; its caption file is read only while they are on.
void CaptionTrack::setURL(const std::string& path) {
    inner().setURL(path);
    soundPath_ = path;
    cues_ = on_ ? &captionsFor(path) : nullptr;
    sounding_ = !inner().failedToPlay();
    paused_ = false;
    startFromTheBeginning();
    update();
}

void CaptionTrack::play() {
    inner().play();
    if (paused_) {
        // Resumed: the position goes on from where it held, which may read 0 for a moment too.
        startedAtMs_ = clock_.nowMs();
        anchored_ = false;
    } else {
        // Playing a stopped item starts it again from its beginning, and asks again for captions
        // that got no answer last time.
        if (!inner().URL().empty()) cues_ = &captionsFor(inner().URL());
        startFromTheBeginning();
    }
    sounding_ = !inner().failedToPlay();
    paused_ = false;
    update();
}

void CaptionTrack::pause() {
    inner().pause();
    anchored_ = false;
    // A sound that has already ended is not paused; a paused one holds its position, even 0.
    if (sounding_ && ended(this->position())) sounding_ = false;
    paused_ = sounding_;
    update();
}

void CaptionTrack::stop() {
    inner().stop();
    anchored_ = false;
    sounding_ = false;
    paused_ = false;
    update();
}

void CaptionTrack::update() {
    timer_.setEnabled(false);
    if (!on_) return;
    if (!sounding_ || !cues_ || cues_->empty()) return hide();
    const int64_t position = this->position();
    if (!paused_ && ended(position)) {
        sounding_ = false;
        return hide();
    }
    // The first caption that ends after the position; it is shown once it has started.
    const auto next =
        std::upper_bound(cues_->begin(), cues_->end(), position,
                         [](int64_t at, const CaptionCue& cue) { return at < cue.endMs; });
    if (next == cues_->end()) return hide();
    const bool shown = next->startMs <= position;
    const bool held = !shown && next != cues_->begin() &&
                      next->startMs - std::prev(next)->endMs < kHoldAcrossGapMs;
    band_.setText(shown ? next->text : held ? std::prev(next)->text : std::string());
    if (paused_) return;
    const int64_t change = shown ? next->endMs : next->startMs;
    timer_.setInterval(static_cast<int>(std::min<int64_t>(change - position, INT_MAX)));
    timer_.setEnabled(true);
}

bool CaptionTrack::ended(int64_t position) const {
    return position == 0 && (moved_ || clock_.nowMs() - startedAtMs_ >= kStartGraceMs);
}

void CaptionTrack::startFromTheBeginning() {
    startedAtMs_ = clock_.nowMs();
    moved_ = false;
    anchored_ = true;
    anchorPositionMs_ = 0;
    anchorClockMs_ = startedAtMs_;
}

int64_t CaptionTrack::position() {
    const int64_t reported = std::llround(inner().currentPosition() * 1000);
    const int64_t now = clock_.nowMs();
    // Nothing to reckon from a stopped player (0), nor while paused, when the position holds.
    if (reported == 0) return 0;
    moved_ = true;
    if (paused_) {
        anchored_ = false;
        return reported;
    }
    const int64_t reckoned = anchorPositionMs_ + (now - anchorClockMs_);
    if (!anchored_ || reported > reckoned || reckoned - reported > kLargestStepMs) {
        anchored_ = true;
        anchorPositionMs_ = reported;
        anchorClockMs_ = now;
        return reported;
    }
    return reckoned;
}

void CaptionTrack::hide() { band_.setText(std::string()); }

const std::vector<CaptionCue>& CaptionTrack::captionsFor(const std::string& soundPath) {
    const std::string path = captionPath(soundPath);
    auto [entry, added] = readFiles_.try_emplace(path);
    if (!added) return entry->second;
    const FileContents contents = files_.readFile(path, kLargestCaptionFile);
    if (contents.outcome == FileContents::Outcome::NoAnswer) {
        // Not an answer about the file: the next play of the sound asks again.
        readFiles_.erase(entry);
        errors_ << path << ": " << contents.error << "; the sound plays without captions this time"
                << std::endl;
        return kNoCaptions;
    }
    std::string error = contents.error;
    if (contents.outcome == FileContents::Outcome::Read) {
        CaptionFile file = readWebVtt(contents.bytes);
        if (file.ok) entry->second = std::move(file.cues);
        error = file.error;
    }
    if (contents.outcome != FileContents::Outcome::Missing && !error.empty()) {
        errors_ << path << ": " << error << "; the sound plays without captions" << std::endl;
    }
    return entry->second;
}

}  // namespace show
