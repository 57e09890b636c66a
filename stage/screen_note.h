#pragma once
#include "overlay_text.h"

namespace show {

// A short note to the viewer over the stage, such as "Muted" or "Paused".
using ScreenNote = OverlayText;

}  // namespace show
