#pragma once
#include <vector>

#include "stage/stage.h"

namespace show {

// A cue: at this whole second of the narration, the slide's picture element takes the picture of
// this element of its array.
struct Cue {
    int second;
    int element;
};

// An animated slide: its cues, and past `loopAfter` seconds the loop phase, which replaces the
// position by position mod `loopModulus` and applies the loop cues to that value.
struct AnimatedSlide {
    ElementArray<PictureBox> Stage::*frames;
    std::vector<Cue> cues;
    int loopAfter;
    int loopModulus;
    std::vector<Cue> loopCues;
};

// Slide 0, the system diagram, and slide 3, the report formats.
extern const AnimatedSlide kDiagramSlide;
extern const AnimatedSlide kReportSlide;

}  // namespace show
