#include <vector>

#include "cue_tables.h"
#include "engine/frm_main.h"
#include "slide_table.h"

namespace show {

namespace {

// How far past the last cue tick the frames are due. Ticks come about a second apart, so the
// frame of the next tick is always decoded before the tick; four seconds also keep the two
// frames that the cue tables show in turn, which would otherwise be decoded again and again.
constexpr int kCueLookAheadSeconds = 4;

void addPicture(const PictureBox& box, std::vector<const Picture*>& due) {
    if (box.picture()) due.push_back(box.picture());
}

// The frames an animated slide shows after `second`: its first frame (the slide may start again
// at any time), the cues of the next seconds, and every loop frame in the loop phase or when it
// is near.
void addCueFrames(const AnimatedSlide& slide, Stage& stage, int second, bool looping,
                  std::vector<const Picture*>& due) {
    ElementArray<PictureBox>& frames = stage.*slide.frames;
    const auto soon = [second](int cueSecond) {
        return cueSecond == 0 || (cueSecond > second && cueSecond <= second + kCueLookAheadSeconds);
    };
    for (const Cue& cue : slide.cues) {
        if (soon(cue.second)) addPicture(frames[cue.element], due);
    }
    if (!looping && second + kCueLookAheadSeconds <= slide.loopAfter) return;
    for (const Cue& cue : slide.loopCues) addPicture(frames[cue.element], due);
}

// The frame an animated slide's first tick shows.
void addFirstFrame(const AnimatedSlide& slide, Stage& stage, std::vector<const Picture*>& due) {
    for (const Cue& cue : slide.cues) {
        if (cue.second == 0) addPicture((stage.*slide.frames)[cue.element], due);
    }
}

}  // namespace

std::vector<const Picture*> frmMain::picturesDueSoon() {
    std::vector<const Picture*> due;
    const int second = timePlaySeconds();
    // The buttons come and go on clicks and ticks; their pictures are tiny.
    for (const PictureBox* button : {&ImageNext, &ImageBack, &ImageReplay, &ImageGo, &ImageStep}) {
        addPicture(*button, due);
    }
    if (SlideIndex == kStartScreen) {
        // The title card builds up as the start music plays.
        addPicture(Image3, due);
        addPicture(Image4, due);
    }
    const SlideRow* onScreen = slideOnScreen();
    if (onScreen && onScreen->cues) addCueFrames(*onScreen->cues, *this, second, cuesLooping_, due);
    if (SlideIndex >= 0 && SlideIndex < kSlideCount) {
        const SlideRow& next = kSlides[SlideIndex];
        addPicture(next.picture.in(*this), due);
        if (next.cues) addFirstFrame(*next.cues, *this, due);
    }
    return due;
}

}  // namespace show
