#include "sim_show.h"

SoundLengths typicalSounds() {
    SoundLengths sounds{{"Music.mp3", 50}, {"Wait.mp3", 2}, {"Title.mp3", 55},
                        {"Feature.mp3", 95}};
    for (const char* name :
         {"Main.mp3", "Spec.mp3", "Sum.mp3", "Graphic.mp3", "Sum2.mp3", "Bill.mp3", "Bill2.mp3",
          "Ana.mp3", "Ana2.mp3", "Tra.mp3", "Tra2.mp3", "Extra.mp3", "Extraa.mp3", "Extrab.mp3",
          "Web.mp3", "Weba.mp3", "Webb.mp3", "Webc.mp3", "Webd.mp3", "Webe.mp3", "Thankyou.mp3"}) {
        sounds[name] = 12;
    }
    return sounds;
}

SimShow::SimShow(const Options& options)
    : window(options.screen, options.frame, {785, 657}),
      platform_{window, player, files, clock, fonts, errors} {
    for (const auto& [name, seconds] : options.sounds) addSound(name, seconds);
}

frmMain& SimShow::launch() {
    form_ = std::make_unique<frmMain>(platform_);
    form_->load();
    return *form_;
}

void SimShow::click(const StageElement& element) {
    form_->click(element.left() + element.width() / 2, element.top() + element.height() / 2);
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
    player.removeFile(sound(name));
}

void SimShow::removeSound(const std::string& name) {
    files.removeFile(sound(name));
    player.removeFile(sound(name));
}

void SimShow::startShow() {
    advanceTo(5500);
    click(form_->Label1);
}

bool SimShow::runUntilSlideIndex(int16_t value, int64_t limitMs) {
    const int64_t limit = now() + limitMs;
    while (form_->SlideIndex != value) {
        auto due = form_->nextTimerDue();
        if (form_->ended() || !due || *due > limit) return false;
        advanceTo(*due);
    }
    return true;
}
