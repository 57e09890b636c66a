// Destroys an X window as another program of the desktop would (later xdotool's `windowclose`,
// a session tool): destroy_window ID, with the window's id in decimal or 0x hex. The owner of the
// window is not asked and not told, beyond the DestroyNotify the server sends it. Exit status 0
// once the server has done it, 1 if the window does not exist or there is no display.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool failed = false;

int noteError(Display*, XErrorEvent*) {
    failed = true;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: destroy_window ID\n");
        return 2;
    }
    char* end = nullptr;
    const unsigned long window = std::strtoul(argv[1], &end, 0);
    if (!end || *end != '\0' || window == 0) {
        std::fprintf(stderr, "destroy_window: not a window id: %s\n", argv[1]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "destroy_window: no display\n");
        return 1;
    }
    XSetErrorHandler(noteError);
    XDestroyWindow(display, window);
    XSync(display, False);
    XCloseDisplay(display);
    if (failed) std::fprintf(stderr, "destroy_window: no window %s\n", argv[1]);
    return failed ? 1 : 0;
}
