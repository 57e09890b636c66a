/*
 * Cue tables for the two animated slides: which frame element shows at each whole second of
 * narration, and, past loopAfter, which loop cues apply to the position modulo loopModulus.
 */
#include "cue_tables.h"

namespace show {

// clang-format off
const AnimatedSlide kDiagramSlide{
    &Stage::Image5,
    {{0, 13}, {3, 1}, {6, 2}, {9, 3}, {10, 4}, {13, 3}, {14, 4}, {17, 5}, {18, 6}, {21, 5}, {22, 6},
     {25, 7}, {26, 8}, {29, 7}, {30, 8}, {33, 9}, {34, 10}, {37, 9}, {38, 10}, {43, 11}, {44, 12},
     {45, 13}},
    46, 3,
    {{0, 13}, {1, 11}, {2, 12}},
};

// Past second 84 the position becomes its remainder mod 84, so at 168 it reads 0 and the loop cue
// shows element 6 again, the picture already shown from second 83.
const AnimatedSlide kReportSlide{
    &Stage::Image7,
    {{0, 6}, {2, 1}, {4, 2}, {17, 3}, {34, 4}, {62, 5}, {83, 6}},
    84, 84,
    {{0, 6}},
};
// clang-format on

}  // namespace show
