#include <optional>
#include <sstream>
#include <string>

#include "engine/frm_main.h"
#include "slide_table.h"

namespace show {

namespace {

// The kept place is three lines: this header, the slide on screen and when it came on screen.
constexpr const char* kHeader = "voxtally-presentation viewer state 1";
// A viewing that ended longer ago than this is not offered any more.
constexpr int64_t kKeptSeconds = 30 * 24 * 60 * 60;
// The slides the start screen can open: every one but the closing slide.
constexpr int kLastOffered = kSlideCount - 2;

struct KeptPlace {
    int slide;
    int64_t when;
};

std::string placeText(int slide, int64_t when) {
    return std::string(kHeader) + "\nslide " + std::to_string(slide) + "\nsaved " +
           std::to_string(when) + "\n";
}

// The place the text holds, or nothing when it is not a place this program kept.
std::optional<KeptPlace> readPlace(const std::string& text) {
    std::istringstream in(text);
    std::string header, slideWord, savedWord, rest;
    KeptPlace place{};
    if (!std::getline(in, header) || header != kHeader) return std::nullopt;
    if (!(in >> slideWord >> place.slide >> savedWord >> place.when) || slideWord != "slide" ||
        savedWord != "saved" || (in >> rest)) {
        return std::nullopt;
    }
    if (place.slide < 0 || place.slide > kLastOffered) return std::nullopt;
    return place;
}

}  // namespace

// The start screen offers the slide the last viewing ended on, unless it ended at the start or
// long ago. A kept place that cannot be used is named on one line and left until the next slide
// change replaces it.
void frmMain::offerResume() {
    resumeSlide_ = -1;
    LabelResume.setVisible(false);
    if (!resumeOn_ || kiosk_) return;
    const ViewerState::Reading reading = platform_.state.read();
    if (reading.outcome == ViewerState::Reading::Outcome::Nothing) return;
    std::string why = reading.error;
    std::optional<KeptPlace> place;
    if (reading.outcome == ViewerState::Reading::Outcome::Read) {
        place = readPlace(reading.text);
        if (!place) why = "not a place in this show";
    }
    if (!place) {
        platform_.errors << "presentation: ignored the place kept in " << platform_.state.where()
                         << ": " << why << std::endl;
        return;
    }
    const int64_t age = platform_.state.secondsSince1970() - place->when;
    if (place->slide == 0 || age > kKeptSeconds) return;
    resumeSlide_ = static_cast<int16_t>(place->slide);
    // Counted from 1, as the contents menu and the page's labels count slides for the viewer.
    LabelResume.setCaption("Continue from slide " + std::to_string(place->slide + 1) + " \u2014 " +
                           kSlideTitles[place->slide]);
    LabelResume.setVisible(true);
}

// Opens the offered slide as a link to it would.
void frmMain::LabelResume_Click() {
    if (resumeSlide_ < 0 || SlideIndex != kStartScreen) return;
    firstSlide_ = resumeSlide_;
    Label1_Click();
}

// Keeps the slide on screen for the next viewing; the closing slide means the show was seen to
// its end. A kiosk's loop is nobody's viewing.
void frmMain::keepPlace() {
    if (!resumeOn_ || kiosk_) return;
    const int slide = SlideIndex - 1;
    if (slide > kLastOffered) {
        platform_.state.clear();
    } else if (slide >= 0) {
        platform_.state.write(placeText(slide, platform_.state.secondsSince1970()));
    }
}

}  // namespace show
