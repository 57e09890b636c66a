#pragma once
#include "overlay_text.h"

namespace show {

// The caption shown over the stage, below the pictures where it hides nothing.
using CaptionBand = OverlayText;

}  // namespace show
