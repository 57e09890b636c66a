#pragma once
#include "sim_show.h"

// Sets up slide k from the stage of a running show and lets its first cue tick show the buttons.
inline void goToSlide(SimShow& show, int slide) {
    show.form().SlideIndex = static_cast<int16_t>(slide);
    show.form().Label1_Click();
    show.advanceBy(1950);
}

// The one screen picture that is visible, by its element name ("" if none, "several" if more).
std::string shownPicture(frmMain& f);
