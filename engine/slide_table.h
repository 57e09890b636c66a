#pragma once
#include <cstdint>

class Stage;
class PictureBox;
class frmMain;
struct AnimatedSlide;

// One slide: the element that shows its picture, its narration file, whether auto-play goes on
// to the next slide without the wait clip, and what sets it apart from a plain slide.
struct SlideRow {
    PictureBox& (*picture)(Stage&);
    const char* narration;
    bool skipWait;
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
constexpr int16_t kClosingSlide = 24;
extern const SlideRow kSlides[kSlideCount];
// A short title of each slide, for a video's chapters.
extern const char* const kSlideTitles[kSlideCount];

// The elements that show a screen's picture, hidden between slides: the title picture and every
// slide picture, in the order they are cleared.
extern PictureBox& (*const kScreenPictures[])(Stage&);
extern const int kScreenPictureCount;
