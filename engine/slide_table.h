#pragma once
#include <cstdint>
#include <vector>

#include "stage/stage_picture.h"

namespace show {

class frmMain;
struct AnimatedSlide;

// One slide: the element that shows its picture, its narration file, whether auto-play goes on
// to the next slide without the wait clip, whether a click on its picture zooms it, and what sets
// it apart from a plain slide.
struct SlideRow {
    StagePicture picture;
    const char* narration;
    bool skipWait;
    bool zooms;
    // The pictures that change on cue while the narration plays, if any.
    const AnimatedSlide* cues = nullptr;
    // Set-up steps before the picture is placed and after the narration starts, if any.
    void (frmMain::*before)() = nullptr;
    void (frmMain::*after)() = nullptr;
    // Whether the cue ticks show the Back button (there is nothing to go back to from slide 0).
    bool backButton = true;
    // The closing slide: the program ends once its narration is over.
    bool closing = false;
};

constexpr int kSlideCount = 25;
extern const SlideRow kSlides[kSlideCount];
// A short title of each slide, for a video's chapters.
extern const char* const kSlideTitles[kSlideCount];

// SlideIndex while the start screen is up, before the first slide.
constexpr int16_t kStartScreen = 0;

// The elements that show a screen's picture, hidden between slides: the title picture and every
// slide's picture.
std::vector<PictureBox*> screenPictures(Stage& stage);

}  // namespace show
