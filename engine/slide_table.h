#pragma once
#include <cstdint>

class Stage;
class PictureBox;

// One slide: the element that shows its picture, its narration file and whether auto-play goes
// on to the next slide without the wait clip.
struct SlideRow {
    PictureBox& (*picture)(Stage&);
    const char* narration;
    bool skipWait;
};

constexpr int kSlideCount = 25;
constexpr int16_t kClosingSlide = 24;
extern const SlideRow kSlides[kSlideCount];

// The elements that show a screen's picture, hidden between slides: the title picture and every
// slide picture, in the order they are cleared.
extern PictureBox& (*const kScreenPictures[])(Stage&);
extern const int kScreenPictureCount;
