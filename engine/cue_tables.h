#pragma once
#include <vector>

class Stage;
class PictureBox;
template <typename T>
class ElementArray;

// A cue: at this whole second of the narration, the slide's picture element takes the picture of
// this element of its array.
struct Cue {
    int second;
    int element;
};

// An animated slide: its cues, and past `loopAfter` seconds the loop phase, which replaces the
// position by position mod `loopModulus` and applies the loop cues to that value.
struct AnimatedSlide {
    ElementArray<PictureBox>& (*frames)(Stage&);
    std::vector<Cue> cues;
    int loopAfter;
    int loopModulus;
    std::vector<Cue> loopCues;
};

// Slide 0, the system diagram, and slide 3, the report formats.
extern const AnimatedSlide kDiagramSlide;
extern const AnimatedSlide kReportSlide;
