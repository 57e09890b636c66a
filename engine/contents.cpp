#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "engine/frm_main.h"
#include "platform/key_codes.h"
#include "slide_table.h"

namespace show {

namespace {

constexpr int kLastSlide = kSlideCount - 1;
constexpr int kPerColumn = contentsPerColumn(kSlideCount);

// A key that moves the mark, and where it moves it to; a move that would leave the list leaves
// the mark where it is.
struct MarkMove {
    int16_t keyCode;
    int (*to)(int marked);
};

const MarkMove kMarkMoves[] = {
    {kVkUp, [](int m) { return m - 1; }},
    {kVkDown, [](int m) { return m + 1; }},
    {kVkLeft, [](int m) { return m - kPerColumn; }},
    {kVkRight, [](int m) { return std::min(m + kPerColumn, kLastSlide); }},
    {kVkHome, [](int) { return 0; }},
    {kVkEnd, [](int) { return kLastSlide; }},
    // Page Up and Page Down go to the top and the foot of the mark's column.
    {kVkPrior, [](int m) { return m / kPerColumn * kPerColumn; }},
    {kVkNext,
     [](int m) { return std::min(m / kPerColumn * kPerColumn + kPerColumn - 1, kLastSlide); }},
};

// What a press in the open menu landed on besides a row.
constexpr int kOutsidePanel = -1;
constexpr int kOnPanel = -2;

std::string minutesAndSeconds(double seconds) {
    const long total = std::lround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    return text;
}

}  // namespace

// The pictures the slides open with, as the stage starts: an animated slide's element shows its
// last cue's picture once it has played.
void frmMain::rememberOpeningPictures() {
    for (const SlideRow& slide : kSlides)
        openingPictures_.push_back(slide.picture.in(*this).picture());
}

// Offered wherever the keys act and a slide can follow: on the start screen and on every slide
// but the closing one; never in kiosk mode, where a passer-by has only the show to watch.
bool frmMain::contentsOffered() const { return !kiosk_ && SlideIndex < kSlideCount; }

// Holds the show still (its sound, the cue ticks, a wait clip's watch) and lists the slides with
// the one on screen marked.
void frmMain::openContents() {
    held_.cues = Timer1.enabled();
    held_.waitClip = TimerWait.enabled();
    // A sound that is over reads 0; "playing" it again would start it afresh.
    held_.sound = !Paused && WindowsMediaPlayer1.currentPosition() > 0;
    Timer1.setEnabled(false);
    TimerWait.setEnabled(false);
    if (held_.sound) WindowsMediaPlayer1.pause();
    // A press that went down on the stage cannot click through the menu.
    pressed_ = nullptr;
    layOutContentsMenu(std::max(SlideIndex - 1, 0));
}

// Lets the show go on as it was: a show the viewer had paused stays paused.
void frmMain::closeContents() {
    contentsMenu.close();
    contentsPressed_.reset();
    if (held_.sound) WindowsMediaPlayer1.play();
    if (held_.cues) Timer1.setEnabled(true);
    if (held_.waitClip) TimerWait.setEnabled(true);
    held_ = {};
}

// Sets the chosen slide up as Next and Back do: its picture, its narration from the start, the
// cue ticks, auto-play as it was. From the start screen it opens the slide as a link to it would.
void frmMain::jumpToSlide(int slide) {
    contentsMenu.close();
    contentsPressed_.reset();
    held_ = {};
    if (SlideIndex == kStartScreen) {
        firstSlide_ = static_cast<int16_t>(slide);
    } else {
        SlideIndex = static_cast<int16_t>(slide);
    }
    Label1_Click();
}

// Every key goes to the open menu: X still ends the program, Esc and G close the menu, Enter
// jumps to the marked slide, and the arrows, Home, End, Page Up and Page Down move the mark.
void frmMain::contentsKey(int16_t keyCode) {
    if (keyCode == kVkX) End();
    if (keyCode == kVkEscape || keyCode == kVkG) return closeContents();
    const int marked = contentsMenu.view().marked;
    if (keyCode == kVkReturn) return jumpToSlide(marked);
    for (const MarkMove& move : kMarkMoves) {
        if (move.keyCode != keyCode) continue;
        const int to = move.to(marked);
        if (to < 0 || to > kLastSlide) return;
        ContentsView view = contentsMenu.view();
        view.marked = to;
        contentsMenu.show(view);
    }
}

// The menu fitted to the window as it is now, with the time the show has left.
void frmMain::layOutContentsMenu(int marked) {
    ContentsView view;
    layOutContents(view, window.width(), window.height(), kSlideCount);
    for (int slide = 0; slide < kSlideCount; ++slide) {
        ContentsRow& row = view.rows[static_cast<std::size_t>(slide)];
        row.title = kSlideTitles[slide];
        row.picture = openingPictures_[static_cast<std::size_t>(slide)];
    }
    view.marked = marked;
    view.current = SlideIndex > kStartScreen ? SlideIndex - 1 : -1;
    const std::string where = view.current < 0 ? "Start screen"
                                               : "Slide " + std::to_string(view.current + 1) +
                                                     " of " + std::to_string(kSlideCount);
    view.status = where + " \u00b7 " + minutesAndSeconds(secondsLeft()) + " left";
    contentsMenu.show(view);
}

// The narration still to be heard: the rest of the slide on screen (none once it is over and the
// wait clip plays) and every slide after it, the closing one included.
double frmMain::secondsLeft() {
    const int onScreen = SlideIndex - 1;
    double seconds = 0;
    for (int slide = std::max(onScreen, 0); slide < kSlideCount; ++slide) {
        seconds += narrationLengths_.seconds(SoundFolder + kSlides[slide].narration);
    }
    if (onScreen < 0) return seconds;
    const double position = held_.waitClip ? 0 : WindowsMediaPlayer1.currentPosition();
    const double onScreenLength =
        narrationLengths_.seconds(SoundFolder + kSlides[onScreen].narration);
    // A narration that reads 0 is over: its slide waits for the viewer.
    return seconds - (position > 0 ? std::min(position, onScreenLength) : onScreenLength);
}

// A press and a release on the same row jump to its slide; on the same place outside the panel
// they close the menu. True while the menu is open, which takes every click.
bool frmMain::contentsMouseDown(double x, double y, bool doubleClick) {
    if (!contentsMenu.open()) return false;
    contentsPressed_ = doubleClick ? std::nullopt : std::optional<int>(contentsPartAt(x, y));
    return true;
}

bool frmMain::contentsMouseUp(double x, double y) {
    if (!contentsMenu.open()) return false;
    const std::optional<int> pressed = std::exchange(contentsPressed_, std::nullopt);
    if (!pressed || *pressed != contentsPartAt(x, y)) return true;
    if (*pressed >= 0) {
        dispatcher_.run("Contents_Click", [this, slide = *pressed] { jumpToSlide(slide); });
    } else if (*pressed == kOutsidePanel) {
        dispatcher_.run("Contents_Close", [this] { closeContents(); });
    }
    return true;
}

int frmMain::contentsPartAt(double x, double y) const {
    const int row = contentsMenu.rowAt(x, y);
    if (row >= 0) return row;
    return contentsMenu.view().panel.contains(x, y) ? kOnPanel : kOutsidePanel;
}

}  // namespace show
