// A measuring probe for tools/bench, loaded into the program with LD_PRELOAD. It wraps a few
// SDL calls, an SDL2_mixer function the program looks up and the opening of files, and appends
// one line per event to the file named by BENCH_PROBE_LOG, with the wall-clock time in
// microseconds, so that the program itself needs no measuring code:
//
//   present TIME PICTURES   a frame was presented, whole or in part (to a window not yet
//                           shown: once it is shown); PICTURES identifies the
//                           pictures drawn in it
//   image START END         a picture was decoded (IMG_Load_RW called and returned)
//   position TIME           the narration's position was read (once per cue tick)
//   load TIME PATH          a sound file was opened to be loaded
//   hwm KILOBYTES           peak resident memory, written as the process ends
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

int logFile = -1;

// Textures at least this wide and high are pictures; text and buttons are smaller.
constexpr int kPictureMinSide = 64;

// A signature of the picture textures copied since the last present (drawing thread only).
std::uint64_t frameSignature = 0;

long long nowMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// One write per line: lines from different threads never interleave in an O_APPEND file.
__attribute__((format(printf, 1, 2))) void logLine(const char* format, ...) {
    if (logFile < 0) return;
    char text[4200];
    va_list arguments;
    va_start(arguments, format);
    const int length = vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (length <= 0) return;
    const size_t size = std::min(static_cast<size_t>(length), sizeof text - 1);
    if (write(logFile, text, size) < 0) return;
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void openLog() {
    const char* path = getenv("BENCH_PROBE_LOG");
    if (path) logFile = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

__attribute__((destructor)) void writePeakMemory() {
    FILE* status = fopen("/proc/self/status", "r");
    if (!status) return;
    char line[256];
    while (fgets(line, sizeof line, status)) {
        long kilobytes = 0;
        if (sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1) {
            logLine("hwm %ld\n", kilobytes);
        }
    }
    fclose(status);
}

using MusicPosition = double (*)(Mix_Music*);
std::atomic<MusicPosition> realMusicPosition{nullptr};

double probeMusicPosition(Mix_Music* music) {
    logLine("position %lld\n", nowMicroseconds());
    return realMusicPosition.load()(music);
}

bool isSoundFile(const char* path) {
    const size_t length = path ? std::strlen(path) : 0;
    return length >= 4 && std::strcmp(path + length - 4, ".mp3") == 0;
}

// A frame presented to a window not yet shown is held until the window is shown.
bool heldFrame = false;
std::uint64_t heldSignature = 0;

void presented(SDL_Window* window) {
    static const auto flags = next<decltype(&SDL_GetWindowFlags)>("SDL_GetWindowFlags");
    if (window && (flags(window) & SDL_WINDOW_SHOWN) == 0) {
        heldFrame = true;
        heldSignature = frameSignature;
    } else {
        logLine("present %lld %llx\n", nowMicroseconds(),
                static_cast<unsigned long long>(frameSignature));
    }
    frameSignature = 0;
}

}  // namespace

extern "C" {

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                   const SDL_Rect* target) {
    static const auto real = next<decltype(&SDL_RenderCopy)>("SDL_RenderCopy");
    static const auto query = next<decltype(&SDL_QueryTexture)>("SDL_QueryTexture");
    int width = 0, height = 0;
    if (texture && query(texture, nullptr, nullptr, &width, &height) == 0 &&
        width >= kPictureMinSide && height >= kPictureMinSide) {
        frameSignature =
            frameSignature * 1099511628211ULL + reinterpret_cast<std::uintptr_t>(texture);
    }
    return real(renderer, texture, source, target);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = next<decltype(&SDL_RenderPresent)>("SDL_RenderPresent");
    real(renderer);
    presented(SDL_RenderGetWindow(renderer));
}

// A frame that changed only in part goes to the screen as a region of the window's surface.
int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static const auto real =
        next<decltype(&SDL_UpdateWindowSurfaceRects)>("SDL_UpdateWindowSurfaceRects");
    const int result = real(window, rects, count);
    presented(window);
    return result;
}

// A frame drawn before the window was shown reaches the screen as the window is shown.
void SDL_ShowWindow(SDL_Window* window) {
    static const auto real = next<decltype(&SDL_ShowWindow)>("SDL_ShowWindow");
    real(window);
    if (!heldFrame) return;
    heldFrame = false;
    logLine("present %lld %llx\n", nowMicroseconds(),
            static_cast<unsigned long long>(heldSignature));
}

SDL_Surface* IMG_Load_RW(SDL_RWops* source, int freeSource) {
    static const auto real = next<decltype(&IMG_Load_RW)>("IMG_Load_RW");
    const long long start = nowMicroseconds();
    SDL_Surface* surface = real(source, freeSource);
    logLine("image %lld %lld\n", start, nowMicroseconds());
    return surface;
}

// The program loads SDL2_mixer at run time and looks its functions up with SDL_LoadFunction;
// the probe hands out its own wrapper for the one it times.
void* SDL_LoadFunction(void* library, const char* name) {
    static const auto real = next<decltype(&SDL_LoadFunction)>("SDL_LoadFunction");
    void* function = real(library, name);
    if (!function || !name) return function;
    if (std::strcmp(name, "Mix_GetMusicPosition") == 0) {
        realMusicPosition = reinterpret_cast<MusicPosition>(function);
        return reinterpret_cast<void*>(&probeMusicPosition);
    }
    return function;
}

// The program reads a sound file whole, then decodes it from memory: the file's opening marks
// the start of its loading.
int open(const char* path, int flags, ...) {
    static const auto real = next<int (*)(const char*, int, ...)>("open");
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (isSoundFile(path)) logLine("load %lld %s\n", nowMicroseconds(), path);
    return real(path, flags, mode);
}

}  // extern "C"
