#pragma once
#include "sim_show.h"

namespace show {

// The show as a viewer meets it, slide by slide, written out here rather than read from the
// program's own table, so that a slip in that table shows up as a failure.
struct ExpectedSlide {
    const char* picture;    // the screen picture's element
    const char* narration;  // its file in the Sound folder
    bool skipWait;          // auto-play goes on at the narration's end without the wait clip
};
constexpr int kShowSlideCount = 25;
constexpr int kThankYouSlide = 24;
extern const ExpectedSlide kShowSlides[kShowSlideCount];

// Sets up slide k from the stage of a running show and lets its first cue tick show the buttons.
inline void goToSlide(SimShow& show, int slide) {
    show.form().SlideIndex = static_cast<int16_t>(slide);
    show.form().Label1_Click();
    show.advanceBy(1950);
}

// The one screen picture that is visible, by its element name ("" if none, "several" if more).
std::string shownPicture(frmMain& f);

}  // namespace show
