#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/dispatcher.h"
#include "platform/event_sink.h"
#include "platform/form_window.h"
#include "platform/platform.h"
#include "platform/user32.h"
#include "stage/stage.h"

// The presentation's one window: its stage, its shared state and every handler of the show.
// The handlers' definitions are split by concern: app/ holds start-up, window modes and keys;
// engine/ holds slide set-up, the cue timeline, navigation, the start screen and zoom.
class frmMain : public Stage, public EventSink {
public:
    explicit frmMain(const Platform& platform);

    // Runs start-up, then shows the window as the splash.
    void load();

    // EventSink: every event runs its handler through the dispatcher.
    void click(double x, double y) override;
    void keyUp(int16_t keyCode, int16_t shift) override;
    void runDueTimers() override;
    std::optional<int64_t> nextTimerDue() const override;
    void close() override { dispatcher_.end(); }
    bool ended() const override { return dispatcher_.ended(); }

    // The program's shared state. The program has exactly one window, so the state that the
    // whole program shares lives with it.
    int16_t SlideIndex = 0;
    std::string SoundFolder;
    int32_t StartWidth = 0;
    int32_t StartHeight = 0;
    int32_t StartLeft = 0;
    int32_t StartTop = 0;

    // Fields of the window.
    bool TallScreen = false;
    bool AutoPlay = false;
    bool SkipWait = false;
    bool Paused = false;
    bool ZoomEnabled = false;
    int16_t ZoomBaseWidth = 0;
    int16_t ZoomBaseHeight = 0;

    FormWindow window;
    User32 user32;
    MediaPlayer& WindowsMediaPlayer1;

    // Start-up, window modes and the exit (app/).
    void Form_Load();
    void ShowTitleBar(bool visible);
    void EnterFullScreen();
    void LeaveFullScreen();
    void LayOutStartScreen();
    void LabelExit_Click();
    void Image1_Click();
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

    // Picture zoom (engine/): one handler per zoomable element.
    void Image10_Click();
    void Image11_Click();
    void Image12_Click();
    void Image13_Click();
    void Image14_Click();
    void Image15_Click();
    void Image16_Click();
    void Image17_Click();
    void Image18_Click();
    void Image5_Click(int index);
    void Image6_Click();
    void Image61_Click();
    void Image7_Click(int index);
    void ImageAna_Click();
    void ImageAna2_Click();
    void ImageBill_Click();
    void ImageBill2_Click();
    void ImageSum_Click();
    void ImageSum2_Click();
    void ImageTra_Click();
    void ImageTra2_Click();

    // Ends the program at once: nothing after it runs.
    [[noreturn]] void End();

private:
    struct ClickBinding {
        std::string handlerName;
        std::function<void()> handler;
    };
    void bindClicks();
    void bindTimers();
    void PlaceButtonRow();
    void ZoomToggle(PictureBox& picture);
    // The cue timeline's whole-second position, read back from LabelTimePlay's caption.
    int16_t TimePlaySeconds() const;
    void setTimePlaySeconds(int seconds);
    void PlayWaitClip();

    Platform platform_;
    Dispatcher dispatcher_;
    std::map<const StageElement*, ClickBinding> clicks_;
};
