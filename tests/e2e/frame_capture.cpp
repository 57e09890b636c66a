// Captures every distinct picture of an X screen for a while, as fast as the server gives them,
// to see what a viewer sees while the window changes: frame_capture SECONDS FOLDER writes each
// picture that differs from the one before as FOLDER/NNNN_MS.ppm (MS since the start) and prints
// how many there were. It prints "started" once it holds the first picture, and stops early on
// SIGTERM or SIGINT, so that a script can capture exactly the span of a change it brings about.
// Pictures are kept in memory until the end, so writing costs no pictures.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) { stopRequested = 1; }

struct Capture {
    std::vector<char> pixels;
    int ms;
};

bool writePicture(XImage* image, const std::string& path) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    std::fprintf(out, "P6\n%d %d\n255\n", image->width, image->height);
    std::vector<unsigned char> row(static_cast<size_t>(image->width) * 3);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            row[x * 3] = static_cast<unsigned char>(p >> 16);
            row[x * 3 + 1] = static_cast<unsigned char>(p >> 8);
            row[x * 3 + 2] = static_cast<unsigned char>(p);
        }
        std::fwrite(row.data(), 1, row.size(), out);
    }
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: frame_capture SECONDS FOLDER\n");
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    const std::string folder = argv[2];
    Display* display = XOpenDisplay(nullptr);
    if (!display || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "frame_capture: no X display with shared memory\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    XShmSegmentInfo shm{};
    XImage* image =
        XShmCreateImage(display, DefaultVisual(display, screen),
                        static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, nullptr,
                        &shm, static_cast<unsigned>(DisplayWidth(display, screen)),
                        static_cast<unsigned>(DisplayHeight(display, screen)));
    const size_t bytes = static_cast<size_t>(image->bytes_per_line) * image->height;
    shm.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
    shm.readOnly = False;
    XShmAttach(display, &shm);
    shmctl(shm.shmid, IPC_RMID, nullptr);

    std::signal(SIGTERM, requestStop);
    std::signal(SIGINT, requestStop);
    std::vector<Capture> captures;
    const auto start = std::chrono::steady_clock::now();
    while (!stopRequested) {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (std::chrono::duration<double>(elapsed).count() > seconds) break;
        XShmGetImage(display, RootWindow(display, screen), image, 0, 0, AllPlanes);
        if (!captures.empty() &&
            std::memcmp(captures.back().pixels.data(), image->data, bytes) == 0)
            continue;
        const int ms = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
        captures.push_back({std::vector<char>(image->data, image->data + bytes), ms});
        if (captures.size() == 1) {
            std::printf("started\n");
            std::fflush(stdout);
        }
    }
    bool written = true;
    for (size_t i = 0; written && i < captures.size(); ++i) {
        std::memcpy(image->data, captures[i].pixels.data(), bytes);
        char name[48];
        std::snprintf(name, sizeof name, "/%04zu_%06d.ppm", i, captures[i].ms);
        written = writePicture(image, folder + name);
        if (!written)
            std::fprintf(stderr, "frame_capture: cannot write %s%s\n", folder.c_str(), name);
    }
    XShmDetach(display, &shm);
    shmdt(shm.shmaddr);
    // The pixels were the shared segment's: only the image's own record is freed.
    image->data = nullptr;
    XDestroyImage(image);
    XCloseDisplay(display);
    if (!written) return 1;
    std::printf("%zu\n", captures.size());
    return 0;
}
