#pragma once
#include <functional>
#include <string>

#include "app/command_line.h"

namespace show {

class MediaPlayer;
class SdlClock;
class SdlEventLoop;
class StageRenderer;
class StopSignals;
class TtfFonts;
class frmMain;

// What a back end brings to a show in an SDL window (the desktop's or the page's canvas).
struct WindowShowParts {
    // The program as invoked, for finding the Sound folder beside it.
    const char* invokedAs;
    SdlClock& clock;
    MediaPlayer& player;
    TtfFonts& fonts;
    const StopSignals& stop;
    // Told the slide on screen whenever it changes (frmMain::followSlides), or nothing.
    std::function<void(int slide)> slideShown;
};

// Plays the show in a window until it ends: start-up makes the window the splash, the first frame
// is drawn, `onFirstFrame` does what the back end does once something is on screen (opens the
// sound, decodes pictures ahead, tells the page, hooks the page's events to the loop and lets the
// page follow the show's state), then the event loop runs. A window destroyed by another program
// ends the show with one line on standard error; in kiosk mode the window is made again, as it
// was, and the show goes on in it (`onFirstFrame` then runs again, with the new window's renderer
// and loop).
void playInWindow(
    const ShowOptions& options, const WindowShowParts& parts,
    const std::function<void(StageRenderer&, SdlEventLoop&, const frmMain&)>& onFirstFrame);

}  // namespace show
