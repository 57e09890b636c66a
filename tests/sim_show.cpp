/*
 * Implements the simulated show. The constructor gathers the window, player, files, clock, fonts,
 * error stream and viewer state into one Platform and keeps the start-up switches. Each launch
 * makes a new frmMain on that Platform, applies the switches and loads it. Input helpers aim at an
 * element's centre, and the sound helpers keep the file system and the player in step.
 */
#include "sim_show.h"

#include "engine/slide_table.h"

namespace show {

std::vector<std::string> visibleElements(const frmMain& f) {
    std::vector<std::string> names;
    for (const StageElement* e : f.drawingOrder()) {
        if (e->visible()) names.push_back(e->displayName());
    }
    return names;
}

SoundLengths typicalSounds() {
    SoundLengths sounds;
    for (const SlideRow& slide : kSlides) sounds[slide.narration] = 12;
    sounds["Title.mp3"] = 55;
    sounds["Feature.mp3"] = 95;
    sounds["Music.mp3"] = 50;
    sounds["Wait.mp3"] = 2;
    return sounds;
}

// platform_ takes members that the class declares before it, so they are already built when it is
// made.
SimShow::SimShow(const Options& options)
    : window(options.screen, options.frame, frmMain::kClientSize),
      platform_{window, player, files, clock, fonts, errors, state},
      captions_(options.captions),
      kioskIdleSeconds_(options.kioskIdleSeconds),
      noResume_(options.noResume) {
    // Each listed sound gets both a file and a playable length; a name not listed stays missing.
    for (const auto& [name, seconds] : options.sounds) addSound(name, seconds);
}

frmMain& SimShow::launch() {
    // A new form on the same Platform, so clock, files and viewer state carry over between
    // launches of one SimShow.
    form_ = std::make_unique<frmMain>(platform_);
    // The switches are applied before load, which runs start-up with them already set.
    if (captions_) form_->showCaptions();
    if (kioskIdleSeconds_) form_->switchToKiosk(*kioskIdleSeconds_);
    if (noResume_) form_->switchOffResume();
    form_->load();
    return *form_;
}

void SimShow::press(const StageElement& element, bool doubleClick) {
    // The centre of the element; the form hands the press to whatever is on top at that point.
    form_->mouseDown(element.left() + element.width() / 2, element.top() + element.height() / 2,
                     doubleClick);
}

void SimShow::release(const StageElement& element) {
    form_->mouseUp(element.left() + element.width() / 2, element.top() + element.height() / 2);
}

void SimShow::click(const StageElement& element) {
    press(element);
    release(element);
}

void SimShow::doubleClick(const StageElement& element) {
    // A plain click first, then a second press flagged as double.
    click(element);
    press(element, true);
    release(element);
}

std::string SimShow::sound(const std::string& name) const {
    return files.programFolder() + "/Sound/" + name;
}

void SimShow::addSound(const std::string& name, double seconds) {
    files.addFile(sound(name));
    player.addFile(sound(name), seconds);
}

void SimShow::addBrokenSound(const std::string& name) {
    files.addFile(sound(name));
    // The file is listed but the player has no length for it, so it exists yet cannot play.
    player.removeFile(sound(name));
}

void SimShow::addTextFile(const std::string& name, const std::string& contents) {
    // Added to the file system only, not the player, since it is read and not played.
    files.addFile(sound(name), contents);
}

void SimShow::removeSound(const std::string& name) {
    files.removeFile(sound(name));
    player.removeFile(sound(name));
}

void SimShow::startShow() {
    // 5500 ms is when the start screen is up to be clicked.
    advanceTo(5500);
    click(form_->Label1);
}

bool SimShow::runUntilSlideIndex(int16_t value, int64_t limitMs) {
    const int64_t limit = now() + limitMs;
    while (form_->SlideIndex != value) {
        auto due = form_->nextTimerDue();
        // Returns false if the form has ended, no timer is pending or the next one falls past the
        // limit, so a show that stalls cannot loop forever.
        if (form_->ended() || !due || *due > limit) return false;
        advanceTo(*due);
    }
    return true;
}

}  // namespace show
