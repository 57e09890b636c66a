#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "captions/caption_track.h"
#include "narration_lengths.h"
#include "platform/event_sink.h"
#include "platform/platform.h"
#include "playback_state.h"
#include "stage/pictures_due.h"
#include "stage/stage.h"
#include "toolkit/dispatcher.h"
#include "toolkit/form_window.h"
#include "toolkit/logical_window.h"
#include "toolkit/user32.h"

namespace show {

struct SlideRow;
struct AnimatedSlide;

// The presentation's one window: its stage, its shared state and every handler of the show.
// The handlers' definitions are split by concern over the files of this folder: start-up, window
// modes, keys and the viewer's controls; slide set-up, the cue timeline, navigation, the start
// screen, zoom and the kiosk.
class frmMain : public Stage, public EventSink, public PicturesDue {
public:
    // The window's client area as designed, in logical pixels: every back end makes the window
    // at this size.
    static constexpr PixelSize kClientSize{785, 657};

    explicit frmMain(const Platform& platform);

    // Runs start-up, then shows the window as the splash.
    void load();
    // Shows captions of the narration from now on.
    void showCaptions() { captionTrack.switchOn(); }
    // Kiosk mode, before load(): the show loops and a passer-by cannot end it (engine/kiosk.cpp).
    void switchToKiosk(int idleSeconds);
    bool kiosk() const { return kiosk_; }
    // Starting the show opens this slide instead of slide 0, once; before load().
    void openAtSlide(int16_t slide) { firstSlide_ = slide; }
    // The start screen offers no slide to continue from, and the place in the show is not kept;
    // before load().
    void switchOffResume() { resumeOn_ = false; }
    // Tells `watcher` the slide on screen each time it changes: 0 to 24, or -1 when the show is
    // back on the start screen.
    void followSlides(std::function<void(int slide)> watcher) {
        slideWatcher_ = std::move(watcher);
    }

    // EventSink: every event runs its handler through the dispatcher. A click is a press and a
    // release on the same element; the press that completes a double click makes none.
    void mouseDown(double x, double y, bool doubleClick) override;
    void mouseUp(double x, double y) override;
    void keyDown(int16_t keyCode, int16_t shift) override;
    void keyUp(int16_t keyCode, int16_t shift) override;
    void runDueTimers() override;
    std::optional<int64_t> nextTimerDue() const override;
    void windowResized() override;
    void pageVisibilityChanged(bool hidden) override;
    // In kiosk mode closing the window does nothing.
    void close() override {
        if (!kiosk_) dispatcher_.end();
    }
    bool ended() const override { return dispatcher_.ended(); }

    // PicturesDue: the buttons' pictures, the title card's next pictures on the splash and start
    // screen, the frames the cues of the slide on screen show within the next seconds, and the
    // next slide's picture with its first frame (engine/).
    std::vector<const Picture*> picturesDueSoon() override;

    // The program's shared state. The program has exactly one window, so the state that the
    // whole program shares lives with it.
    // The number of the slide that the next set-up will show (one more than the slide on screen).
    int16_t SlideIndex = 0;
    // The program's folder and "Sound", with a separator after it: narration paths start here.
    std::string SoundFolder;
    // The window's outer rectangle in twips before it went full screen, restored after it.
    int32_t StartWidth = 0;
    int32_t StartHeight = 0;
    int32_t StartLeft = 0;
    int32_t StartTop = 0;

    // The splash was taller than 10000 twips: every slide picture then sits at Top 1080.
    bool TallScreen = false;
    // Auto-play is on: a narration that ends leads on to the next slide.
    bool AutoPlay = false;
    // At the end of this slide's narration auto-play goes on without the wait clip.
    bool SkipWait = false;
    // The space bar has paused the narration or music.
    bool Paused = false;
    // A click on a slide picture zooms it.
    bool ZoomEnabled = false;
    // The size of the slide's picture before its first zoom, 0 until a zoom recorded it.
    int16_t ZoomBaseWidth = 0;
    int16_t ZoomBaseHeight = 0;

    // The back end's window in logical pixels from the primary screen's corner.
    LogicalWindow screenWindow;
    // The window's own properties in twips: size, place, caption and tag.
    FormWindow window;
    // The Windows window calls, on the same window.
    User32 user32;
    // The player with the captions of what it plays, shown once switched on.
    CaptionTrack captionTrack;
    // The hidden player of narration and music.
    MediaPlayer& WindowsMediaPlayer1;

    // Start-up, window modes and the exit (app/).
    void Form_Load();
    void ShowTitleBar(bool visible);
    void EnterFullScreen();
    void LeaveFullScreen();
    void LayOutStartScreen();
    void LabelExit_Click();
    void LabelResume_Click();
    void Image1_Click();
    void Form_KeyDown(int16_t keyCode, int16_t shift);
    void Form_KeyUp(int16_t keyCode, int16_t shift);

    // Start screen, slide set-up and slide change (engine/).
    void Timer2_Timer();
    void Label1_Click();
    void AdvanceSlide();
    void HidePictures();
    void PlaceSlidePicture(PictureBox& picture);
    std::string CheckFile(const std::string& path) const;

    // Cue timeline and navigation (engine/).
    void Timer1_Timer();
    void TimerWait_Timer();
    void ImageNext_Click();
    void ImageBack_Click();
    void ImageReplay_Click();
    void ReplaySlide();
    void ImageAutoPlay_Click();

    // Set-up steps of particular slides, named in the slide table (engine/).
    void showFirstSlideButtons();
    void showNavigationButtons();
    void moveStartLabelToCorner();
    void returnToWindow();
    void showClosingCard();

    // The viewer's own controls (app/viewer_controls.cpp): captions on and off, mute, volume, and
    // the short note on screen that says what changed.
    void toggleCaptions();
    void toggleMute();
    void changeVolume(int step);
    // Space: pauses or resumes the narration or music; the viewer's own pause is never undone by
    // the page coming back into view.
    void viewerPauseOrResume();
    void pauseOrResume();
    void followPageVisibility(bool hidden);
    void showNote(const std::string& text);
    // The "Paused" note follows Paused whenever no passing note is up.
    void notePauseState();
    // What the viewer sees of the show's state now.
    PlaybackState playbackState() const;

    // The place in the show kept for the next viewing (engine/resume.cpp): offered on the start
    // screen, kept at each slide change, forgotten once the closing slide is reached.
    void offerResume();
    void keepPlace();

    // The contents menu (engine/contents.cpp): G lists every slide over the stage and holds the
    // show still meanwhile; a slide chosen there is set up as Next sets one up, and Esc or G
    // closes the list with the show as it was.
    bool contentsOffered() const;
    void openContents();
    void closeContents();
    void jumpToSlide(int slide);
    void contentsKey(int16_t keyCode);

    // Kiosk mode (engine/kiosk.cpp): the operator's chord that ends the show, the return to the
    // start screen, and the start of the show without a click.
    bool operatorChord(int16_t keyCode, int16_t shift) const;
    void returnToStartScreen();
    // The start screen's music, its layout and the cue timer that builds the title card up.
    void startMusicAndPrompt();
    void KioskStart_Timer();
    void KioskIdle_Timer();

    // Ends the program at once: nothing after it runs.
    [[noreturn]] void End();

private:
    struct ClickBinding {
        std::string handlerName;
        std::function<void()> handler;
    };
    void bindClicks();
    void bindZoomClicks();
    void bind(const StageElement& element, std::string handlerName, std::function<void()> handler);
    void bindTimers();
    void placeButtonRow();
    // What is centred on the window follows a new size of it.
    void followWindowSize();
    void zoomToggle(PictureBox& picture);

    // Steps of slide set-up.
    void stopCues();
    // Passes the slide now on screen on to whoever follows the show.
    void slideChanged();
    void setUpSlide(const SlideRow& row);
    void skipToFirstSlide();

    // Steps of the cue tick.
    void samplePosition();
    const SlideRow* slideOnScreen() const;
    bool startMusicOver();
    void endAfterClosingNarration();
    void showButtons(bool back);
    bool applyCues(const AnimatedSlide& slide);
    void moveOn();
    void playWaitClip();
    // The cue timeline's whole-second position, read back from LabelTimePlay's caption; 0 before
    // the first tick, while the label still shows its name.
    int16_t timePlaySeconds() const;
    void setTimePlaySeconds(int seconds);

    // Steps of the contents menu.
    void rememberOpeningPictures();
    void layOutContentsMenu(int marked);
    double secondsLeft();
    bool contentsMouseDown(double x, double y, bool doubleClick);
    bool contentsMouseUp(double x, double y);
    // The row under the point, or what else of the menu's screen is there.
    int contentsPartAt(double x, double y) const;

    // Restarts the kiosk's idle countdown: a click or a key.
    void noteInput();

    Platform platform_;
    Dispatcher dispatcher_;
    // Takes a passing note down.
    IntervalTimer noteTimer_;
    std::map<const StageElement*, ClickBinding> clicks_;
    // The element the left button went down on, while it is held and the press can still click.
    const StageElement* pressed_ = nullptr;
    // The last cue tick found the slide's cues in their loop phase, where the position held in
    // LabelTimePlay is taken modulo the loop's length (for picturesDueSoon).
    bool cuesLooping_ = false;
    // Kiosk mode: the start screen starts the show by itself after kioskStart_, and the show
    // returns to the start screen after kioskIdle_ without input.
    bool kiosk_ = false;
    IntervalTimer kioskStart_{"KioskStart", 8000, false, platform_.clock};
    IntervalTimer kioskIdle_{"KioskIdle", 300000, false, platform_.clock};
    // The page's being hidden paused the show, which its showing again is to undo.
    bool pausedWhileHidden_ = false;
    // The slide that the show's start opens instead of slide 0, until it has.
    int16_t firstSlide_ = 0;
    std::function<void(int slide)> slideWatcher_;
    // The place in the show is offered and kept; the slide the start screen offers, or -1.
    bool resumeOn_ = true;
    int16_t resumeSlide_ = -1;
    // What the open contents menu holds still, to be let go as it was when it closes.
    struct HeldShow {
        bool cues = false;
        bool waitClip = false;
        bool sound = false;
    };
    HeldShow held_;
    // Where a press in the open contents menu went down, while it can still click.
    std::optional<int> contentsPressed_;
    NarrationLengths narrationLengths_{WindowsMediaPlayer1};
    // Each slide's picture as it first shows, for the contents menu.
    std::vector<const Picture*> openingPictures_;
};

}  // namespace show
