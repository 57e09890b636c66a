#include "virtual_show.h"

namespace show {

namespace {
// Without a window manager there is no frame, as on a kiosk or a bare X server.
constexpr SimWindow::Frame kNoFrame{0, 0};
}  // namespace

VirtualShow::VirtualShow(PrimaryScreen screen, const FileSystem& files, const TextMeasurer& text,
                         SoundBank& sounds, std::ostream& errors)
    : window_(screen, kNoFrame, frmMain::kClientSize),
      player_(clock_, sounds),
      platform_{window_, player_, files, clock_, text, errors, state_} {}

void VirtualShow::start(bool captions) {
    form_ = std::make_unique<frmMain>(platform_);
    if (captions) form_->showCaptions();
    form_->switchOffResume();
    form_->load();
    // The splash ends with the tick of its timer, which turns the window into the start screen.
    while (!ended() && form_->Timer2.enabled()) step();
    originMs_ = clock_.nowMs();
}

std::optional<int64_t> VirtualShow::nextMs() const {
    if (ended()) return std::nullopt;
    const auto due = form_->nextTimerDue();
    if (!due) return std::nullopt;
    return *due - originMs_;
}

void VirtualShow::step() {
    const auto due = form_->nextTimerDue();
    if (ended() || !due) return;
    if (*due > clock_.nowMs()) clock_.set(*due);
    clickStartWhenDue();
    form_->runDueTimers();
    const frmMain& f = *form_;
    if (!ended() && f.SlideIndex == 0 && f.Image1.picture() == f.Image4.picture())
        titleComplete_ = true;
}

void VirtualShow::advanceTo(int64_t ms) {
    for (auto next = nextMs(); next && *next <= ms; next = nextMs()) step();
    if (!ended() && nowMs() < ms) clock_.set(ms + originMs_);
}

void VirtualShow::clickStartWhenDue() {
    frmMain& f = *form_;
    if (clicked_ || ended() || f.SlideIndex != 0 || !f.Label1.visible()) return;
    if (!titleComplete_ && !startMusicOver()) return;
    clicked_ = true;
    const double x = f.Label1.left() + f.Label1.width() / 2;
    const double y = f.Label1.top() + f.Label1.height() / 2;
    f.mouseDown(x, y, false);
    f.mouseUp(x, y);
}

// The start music played and is over: its next cue tick would end the program. A missing music
// is not over: the show then goes on by itself, as it does live.
bool VirtualShow::startMusicOver() {
    return player_.URL() == form_->SoundFolder + "Music.mp3" && !player_.failedToPlay() &&
           player_.currentPosition() == 0;
}

std::vector<SoundSpan> VirtualShow::sounds() const {
    std::vector<SoundSpan> spans = player_.spans();
    for (SoundSpan& span : spans) span.atMs -= originMs_;
    return spans;
}

}  // namespace show
