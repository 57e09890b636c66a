#include "sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "assets/embedded_assets.h"
#include "platform/screen_fit.h"
#include "sdl_handles.h"

namespace show {

namespace {
// How long a window manager gets to answer a change of frame or state.
constexpr Uint64 kWindowManagerWaitMs = 100;
}  // namespace

SdlWindow::SdlWindow(PixelSize client, uint32_t color, bool actualSize, std::ostream& errors)
    : color_(color), actualSize_(actualSize) {
    create("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, client.width, client.height);
    if (!actualSize) desktopScale_ = readDesktopScale(window_.get(), errors);
    readDesktop();
    if (scale_ != 1) {
        SDL_SetWindowSize(window_.get(), static_cast<int>(std::lround(client.width * scale_)),
                          static_cast<int>(std::lround(client.height * scale_)));
    }
}

void SdlWindow::create(const char* title, int x, int y, int width, int height) {
    watch_.reset();
    picture_.reset();
    if (window_) loss_.beforeFreeing(window_.get());
    window_.reset(
        SDL_CreateWindow(title, x, y, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        throw std::runtime_error(std::string("cannot create the window: ") + SDL_GetError());
    }
    loss_.watch(window_.get());
    setFrameHints(window_.get(), true);
    picture_ = std::make_unique<WindowPicture>(window_.get(), color_);
    watch_ = std::make_unique<DesktopWatch>(window_.get());
    setIcon();
}

void SdlWindow::remake() {
    const PixelRect outer = outerRect();
    const bool wasDecorated = decorated();
    const bool wasShown = shown_;
    const std::string title = pendingTitle_ ? *pendingTitle_ : SDL_GetWindowTitle(window_.get());
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window_.get(), &x, &y);
    SDL_GetWindowSize(window_.get(), &width, &height);
    create(title.c_str(), x, y, width, height);
    pending_.reset();
    pendingDecorated_.reset();
    pendingTitle_.reset();
    frameLearnt_ = shown_ = hidePending_ = mapPending_ = changing_ = mappedUnpainted_ = false;
    readDesktop();
    if (!wasDecorated) applyDecoration(false);
    place(outer);
    if (wasShown) setVisible(true);
    setBusyPointer(busy_);
}

void SdlWindow::readDesktop() {
    const bool hadWindowManager = desktop_.windowManager;
    desktop_ = readDesktopInfo(window_.get());
    const PixelRect& primary = desktop_.primary;
    scale_ = fitScale({primary.width, primary.height}, desktopScale_, actualSize_);
    if (hadWindowManager && !desktop_.windowManager) forgetFrame(window_.get());
}

bool SdlWindow::followDesktop() {
    const PixelRect before = desktop_.primary;
    const double scaleBefore = scale_;
    const bool coveredScreen = !decorated() && outerRect() == before;
    readDesktop();
    if (coveredScreen && !(desktop_.primary == before)) place(desktop_.primary);
    return coveredScreen || scale_ != scaleBefore;
}

SdlWindow::~SdlWindow() {
    watch_.reset();
    picture_.reset();
    loss_.beforeFreeing(window_.get());
}

void SdlWindow::setIcon() {
    const EmbeddedAsset* icon = findEmbeddedAsset("window_icon.bmp");
    if (!icon) return;
    const SurfaceHandle surface(
        SDL_LoadBMP_RW(SDL_RWFromConstMem(icon->data, static_cast<int>(icon->size)), 1));
    if (surface) SDL_SetWindowIcon(window_.get(), surface.get());
}

SdlWindow::Frame SdlWindow::reportedFrame() const {
    Frame f;
    if (SDL_GetWindowBordersSize(window_.get(), &f.top, &f.left, &f.bottom, &f.right) != 0)
        return {};
    return f;
}

// A borderless window has no frame, whatever was reported last. A hidden window that has just
// been given its frame back has not been told its size yet, nor has a shown one whose frame is
// still to come back; the one seen before stands in.
SdlWindow::Frame SdlWindow::frame() const {
    if (!decorated() || !desktop_.windowManager) return {};
    const Frame reported = reportedFrame();
    if (!reported.empty()) lastFrame_ = reported;
    const bool toCome = !mapped() || pendingDecorated_.has_value();
    return reported.empty() && toCome ? lastFrame_ : reported;
}

PixelRect SdlWindow::outerRect() const {
    if (pending_) return *pending_;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_.get(), &x, &y);
    SDL_GetWindowSize(window_.get(), &w, &h);
    const Frame f = frame();
    return {x - f.left, y - f.top, w + f.left + f.right, h + f.top + f.bottom};
}

void SdlWindow::setOuterRect(const PixelRect& rect) {
    const PixelRect current = outerRect();
    const bool moved = rect.x != current.x || rect.y != current.y;
    if (mapped() || moved || pending_) {
        pending_ = rect;
        return;
    }
    place(rect);
}

// The screen as it is stays in view while the frame and the rectangle change, until presented().
bool SdlWindow::placePending() {
    if (hidePending_) {
        hidePending_ = false;
        SDL_HideWindow(window_.get());
        return false;
    }
    if (mapPending_ && !desktop_.windowManager) {
        // Nothing frames the window or redraws it as it maps: mapped with no background, it
        // shows the desktop as it was until its first frame replaces that in one request. The
        // frame goes straight to the screen, not first to a hidden window and then across again.
        mapPending_ = false;
        picture_->holdNothing();
        SDL_ShowWindow(window_.get());
        mappedUnpainted_ = true;
        return true;
    }
    if (!mapped()) return false;
    const std::optional<PixelRect> outer = pending_;
    const std::optional<bool> decoration = pendingDecorated_;
    const std::optional<std::string> title = pendingTitle_;
    pending_.reset();
    pendingDecorated_.reset();
    pendingTitle_.reset();
    const bool redecorate = decoration && *decoration != decorated();
    const bool replace = outer && (redecorate || !(*outer == outerRect()));
    if (redecorate || replace) {
        picture_->freeze();
        changing_ = true;
    }
    if (title) SDL_SetWindowTitle(window_.get(), title->c_str());
    if (redecorate) applyDecoration(*decoration);
    if (replace) place(*outer);
    return changing_;
}

void SdlWindow::presented() {
    if (mappedUnpainted_) {
        mappedUnpainted_ = false;
        picture_->reveal();
        return;
    }
    if (mapPending_) {
        mapPending_ = false;
        // A window manager frames the window and then gives it the focus, which redraws the
        // frame: the desktop stays as it was until both are done.
        if (desktop_.windowManager) picture_->freeze();
        picture_->holdDrawn();
        SDL_ShowWindow(window_.get());
        waitForWindowManager([this] { return reportedFrame().empty() != decorated(); });
        waitForWindowManager([this] { return picture_->active(); });
        picture_->reveal();
        return;
    }
    if (!changing_) return;
    changing_ = false;
    picture_->holdDrawn();
    picture_->reveal();
}

// In one request where the desktop has one, waiting (briefly) until SDL has seen the result, so
// that the window reads back where it was put; otherwise through SDL, size first.
void SdlWindow::place(const PixelRect& outer) {
    const Frame f = frame();
    const PixelRect client{outer.x + f.left, outer.y + f.top,
                           std::max(1, outer.width - f.left - f.right),
                           std::max(1, outer.height - f.top - f.bottom)};
    if (moveResize(window_.get(), client, f.left, f.top)) {
        auto placed = [this, &client] {
            int x = 0, y = 0, w = 0, h = 0;
            SDL_GetWindowPosition(window_.get(), &x, &y);
            SDL_GetWindowSize(window_.get(), &w, &h);
            return PixelRect{x, y, w, h} == client;
        };
        // A window manager answers in its own time; without one the answer is there already.
        SDL_PumpEvents();
        const Uint64 until = SDL_GetTicks64() + kWindowManagerWaitMs;
        while (!placed() && SDL_GetTicks64() < until) {
            SDL_Delay(2);
            SDL_PumpEvents();
        }
        if (placed()) return;
    }
    SDL_SetWindowSize(window_.get(), client.width, client.height);
    SDL_SetWindowPosition(window_.get(), client.x, client.y);
}

// The window manager has answered once the frame it reports matches the decoration asked for.
// Without a window manager there is nobody to wait for.
template <typename Answered>
void SdlWindow::waitForWindowManager(Answered answered) const {
    if (!mapped() || !desktop_.windowManager) return;
    const Uint64 until = SDL_GetTicks64() + kWindowManagerWaitMs;
    while (!answered() && SDL_GetTicks64() < until) {
        SDL_PumpEvents();
        SDL_Delay(5);
    }
}

// The desktop is read again first: the window manager that framed the window may have gone, or
// the screens changed, since it was last looked at. A shown window gets its new frame with its
// new rectangle, from placePending().
void SdlWindow::setDecorated(bool decorated) {
    readDesktop();
    if (mapped()) {
        pendingDecorated_ = decorated;
        return;
    }
    applyDecoration(decorated);
}

void SdlWindow::applyDecoration(bool decorated) {
    SDL_SetWindowBordered(window_.get(), decorated ? SDL_TRUE : SDL_FALSE);
    setFrameHints(window_.get(), decorated);
    waitForWindowManager([this] { return reportedFrame().empty() != this->decorated(); });
}

bool SdlWindow::decorated() const {
    if (pendingDecorated_) return *pendingDecorated_;
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_BORDERLESS) == 0;
}

bool SdlWindow::maximized() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MAXIMIZED) != 0;
}

void SdlWindow::setNormalState() {
    auto normal = [this] {
        return (SDL_GetWindowFlags(window_.get()) &
                (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) == 0;
    };
    if (normal()) return;
    SDL_RestoreWindow(window_.get());
    waitForWindowManager(normal);
}

// Without a window manager there is no frame to learn. One that does not answer in time leaves
// the window to be placed once it shows, as before.
bool SdlWindow::learnFrame() {
    if (mapped() || !decorated()) return false;
    if (!desktop_.windowManager) return frameLearnt_ = true;
    if (!requestFrameExtents(window_.get())) return false;
    const Uint64 until = SDL_GetTicks64() + kWindowManagerWaitMs;
    while (reportedFrame().empty() && SDL_GetTicks64() < until) {
        SDL_PumpEvents();
        SDL_Delay(2);
    }
    const Frame reported = reportedFrame();
    if (reported.empty()) return false;
    lastFrame_ = reported;
    return frameLearnt_ = true;
}

// A window hidden and shown again by the same handler stays on screen: the show hides it only so
// that no step of a change is seen, which staying mapped and changing in one step gives too.
void SdlWindow::setVisible(bool visible) {
    shown_ = visible;
    if (!visible) {
        hidePending_ = mapped();
        mapPending_ = false;
        return;
    }
    hidePending_ = false;
    if (mapped() || mapPending_) return;
    if (frameLearnt_) {
        // Mapped once its first picture is drawn, which the desktop then shows as it maps it.
        if (pending_) place(*pending_);
        pending_.reset();
        mapPending_ = true;
        return;
    }
    // The frame becomes known only now: the window is framed, placed and drawn under a still copy
    // of the screen, which presented() takes away.
    if (desktop_.windowManager) {
        picture_->freeze();
        changing_ = true;
    }
    SDL_ShowWindow(window_.get());
    waitForWindowManager([this] { return reportedFrame().empty() != decorated(); });
    waitForWindowManager([this] { return picture_->active(); });
    if (!pending_) return;
    const PixelRect outer = *pending_;
    pending_.reset();
    place(outer);
}

bool SdlWindow::mapped() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_SHOWN) != 0;
}

// A shown window's title bar changes with the rest of the frame, from placePending().
void SdlWindow::setTitle(const std::string& title) {
    if (mapped()) {
        pendingTitle_ = title;
        return;
    }
    SDL_SetWindowTitle(window_.get(), title.c_str());
}

void SdlWindow::setBusyPointer(bool busy) {
    busy_ = busy;
    if (busyCursor_) SDL_SetCursor(busy ? busyCursor_.get() : arrowCursor_.get());
}

void SdlWindow::loadPointers() {
    if (busyCursor_) return;
    busyCursor_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT));
    arrowCursor_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
    setBusyPointer(busy_);
}

bool SdlWindow::takeRepaintRequest() {
    const bool requested = repaintRequested_;
    repaintRequested_ = false;
    return requested;
}

}  // namespace show
