// An input storm for tools/flood: for the given number of seconds, sends pointer motion and key
// presses and releases through XTest to the X server named by DISPLAY as fast as the server takes
// them, about ten motions for each key. Prints how many of each it sent.
//
// Usage: flood_input SECONDS
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int seconds = argc == 2 ? std::atoi(argv[1]) : 0;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: flood_input SECONDS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "flood_input: cannot open the display\n");
        return 1;
    }
    const KeyCode key = XKeysymToKeycode(display, XK_a);
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    long motions = 0;
    long keys = 0;
    while (std::chrono::steady_clock::now() < end) {
        for (int i = 0; i < 10; ++i, ++motions) {
            XTestFakeMotionEvent(display, -1, static_cast<int>(motions * 7 % width),
                                 static_cast<int>(motions * 13 % height), CurrentTime);
        }
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        ++keys;
        // Waiting for the server now and then keeps the storm at the server's pace rather than
        // piling requests up in this program.
        if (keys % 100 == 0) XSync(display, False);
    }
    XSync(display, False);
    XCloseDisplay(display);
    std::printf("%ld %ld\n", keys, motions);
    return 0;
}
