#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "desktop_info.h"
#include "platform/native_window.h"
#include "sdl_handles.h"
#include "window_loss.h"
#include "window_picture.h"

namespace show {

// The show's one top-level window on SDL2, in the desktop's physical pixels. SDL places and sizes
// the client area; the outer rectangle adds the frame that the window manager reports (none
// without a window manager, and none while the window is borderless).
//
// A window manager tells about a changed frame only while the window is shown. So a hidden
// window is sized with the frame last seen, and moved only once it is shown again and the window
// manager has answered: moved earlier, SDL places it off by the old frame. A shown window takes
// a new frame and rectangle when placePending() is called, after the handler that set them, and
// the change is seen once presented() is called after the frame that shows it is drawn: the
// viewer sees the window as it was and then as it is, nothing in between.
class SdlWindow : public NativeWindow {
public:
    // Creates the window hidden, with this client size in logical pixels, stretched by the scale:
    // the desktop's own, or larger to fit a large screen unless `actualSize`. Where nothing has
    // been drawn yet the window shows `color` (0xRRGGBB). Throws if SDL cannot create it.
    SdlWindow(PixelSize client, uint32_t color, bool actualSize, std::ostream& errors);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    PixelRect outerRect() const override;
    void setOuterRect(const PixelRect& rect) override;
    void setDecorated(bool decorated) override;
    bool decorated() const override;
    bool maximized() const override;
    void setNormalState() override;
    bool learnFrame() override;
    void setVisible(bool visible) override;
    bool visible() const override { return shown_; }
    void setTitle(const std::string& title) override;
    // Shows the busy pointer or the arrow; before loadPointers() it only notes which.
    void setBusyPointer(bool busy) override;
    // Looks the pointers up in the desktop's cursor theme, which reads theme files, and shows the
    // one asked for. Called once the first frame is on screen, so that it does not wait for this.
    void loadPointers();
    PrimaryScreen primaryScreen() const override { return {desktop_.primary, scale_}; }
    void repaint() override { repaintRequested_ = true; }

    SDL_Window* handle() const { return window_.get(); }
    // Physical pixels per logical pixel.
    double scale() const { return scale_; }
    // Reads the desktop again after it changed (screens, primary monitor, window manager). A
    // window that covered the primary screen goes on covering it; a window manager that has gone
    // leaves no frame behind. True if the window must be drawn afresh.
    bool followDesktop();
    // A new frame and outer rectangle, or hiding the window, are applied once the handler that
    // asked for them has finished, in one step: the show removes the frame, sets width, height,
    // left and top one after another, and hides the window while it changes and shows it again,
    // and the desktop would show every step. True if the window was changed: it must then be
    // drawn whole before presented() is called. Without a window manager a window waiting to be
    // shown is mapped here, unpainted: the desktop stays in view until its first frame is put.
    bool placePending();
    // Called after each frame is drawn: a window whose frame is known before it shows appears
    // now, with that picture; a change made by placePending() comes into view now.
    void presented();
    // True once after repaint() was called.
    bool takeRepaintRequest();
    // Looks at an SDL_SYSWMEVENT for the window's destruction by another program.
    void noticeLoss(const SDL_Event& event) { loss_.notice(event); }
    // True once another program has destroyed the window (X11); the window can then only be
    // made again.
    bool lost() const { return loss_.happened(); }
    // Makes the window afresh after it was lost, as the show had it: the same place, size, frame,
    // title and pointer, shown if it was. What drew into the old window must be gone first.
    // Throws if SDL cannot make it.
    void remake();

private:
    struct Frame {
        int top = 0, left = 0, bottom = 0, right = 0;
        bool empty() const { return top == 0 && left == 0 && bottom == 0 && right == 0; }
    };
    // Whether the window is on the desktop now, which may differ from visible() until
    // placePending() is called.
    bool mapped() const;
    Frame reportedFrame() const;
    Frame frame() const;
    void place(const PixelRect& outer);
    void applyDecoration(bool decorated);
    template <typename Answered>
    void waitForWindowManager(Answered answered) const;
    void setIcon();
    // Makes the SDL window, hidden, and what goes with it: the frame hints, the picture that
    // stands in for it while it changes, the watch on the desktop and the icon.
    void create(const char* title, int x, int y, int width, int height);
    // Reads the desktop as it is now, keeping the scale and the frame in step with it.
    void readDesktop();

    // Made before the window and freed after it: SDL frees a lost window with requests that fail.
    WindowLoss loss_;
    // Freed after what watches and pictures it.
    WindowHandle window_;
    uint32_t color_;
    bool actualSize_;
    // The scale the desktop asks for, read once at start.
    double desktopScale_ = 1;
    DesktopInfo desktop_;
    double scale_ = 1;
    std::unique_ptr<DesktopWatch> watch_;
    std::unique_ptr<WindowPicture> picture_;
    CursorHandle busyCursor_;
    CursorHandle arrowCursor_;
    bool busy_ = false;
    bool repaintRequested_ = false;
    // The frame was learnt before the window was first shown: it is placed before it shows.
    bool frameLearnt_ = false;
    bool shown_ = false;
    bool hidePending_ = false;
    // Shown, with its frame learnt: the window is mapped once its first picture is drawn or,
    // without a window manager, unpainted just before it is drawn.
    bool mapPending_ = false;
    // placePending() changed the window under the frozen picture of the screen.
    bool changing_ = false;
    // placePending() mapped the window unpainted, to be drawn over the desktop at once.
    bool mappedUnpainted_ = false;
    // The frame asked for while the window is shown, applied by placePending().
    std::optional<bool> pendingDecorated_;
    // The title set while the window is shown, applied by placePending().
    std::optional<std::string> pendingTitle_;
    // The last frame reported for the decorated window.
    mutable Frame lastFrame_;
    // The outer rectangle that the window takes when it is shown or placePending() is called.
    std::optional<PixelRect> pending_;
};

}  // namespace show
