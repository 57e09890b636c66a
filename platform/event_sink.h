#pragma once
#include <cstdint>
#include <optional>

namespace show {

// What an event loop delivers to the window: clicks, key presses and releases, timer ticks and
// the close.
class EventSink {
public:
    virtual ~EventSink() = default;

    // The left button pressed and released at points of the client area, in twips. A press that
    // completes a double click (the second, fourth... press in quick succession) says so.
    virtual void mouseDown(double x, double y, bool doubleClick) = 0;
    virtual void mouseUp(double x, double y) = 0;
    // A key press and a key release as a Windows virtual-key code with the mask of the modifiers
    // held at that moment (Shift 1, Ctrl 2, Alt 4).
    virtual void keyDown(int16_t keyCode, int16_t shift) = 0;
    virtual void keyUp(int16_t keyCode, int16_t shift) = 0;
    // Runs every timer tick due by now.
    virtual void runDueTimers() = 0;
    // When the next tick is due, in the platform clock's milliseconds.
    virtual std::optional<int64_t> nextTimerDue() const = 0;
    // The window's size changed without the show asking for it: the screen it covers full
    // screen was resized.
    virtual void windowResized() = 0;
    // The page the show plays in was hidden (another tab, a locked phone) or shown again; only
    // the web's loop reports it.
    virtual void pageVisibilityChanged(bool hidden) = 0;
    // The window was closed.
    virtual void close() = 0;
    virtual bool ended() const = 0;
};

}  // namespace show
