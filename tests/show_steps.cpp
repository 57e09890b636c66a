/*
 * Defines the slide list the show tests compare against, written out by hand with index 0 the
 * title and 24 the closing slide. It also finds which screen picture the stage is showing.
 */
#include "show_steps.h"

#include "engine/slide_table.h"

namespace show {

// clang-format off
const ExpectedSlide kShowSlides[kShowSlideCount] = {
    {"Image5(0)",  "Title.mp3",    false},
    {"Image6",     "Main.mp3",     false},
    {"Image61",    "Spec.mp3",     false},
    {"Image7(0)",  "Feature.mp3",  false},
    {"ImageSum",   "Sum.mp3",      true},
    {"ImageSum1",  "Graphic.mp3",  true},
    {"ImageSum2",  "Sum2.mp3",     false},
    {"ImageBill",  "Bill.mp3",     true},
    {"ImageBill2", "Bill2.mp3",    false},
    {"ImageAna",   "Ana.mp3",      true},
    {"ImageAna1",  "Graphic.mp3",  true},
    {"ImageAna2",  "Ana2.mp3",     false},
    {"ImageTra",   "Tra.mp3",      true},
    {"ImageTra1",  "Graphic.mp3",  true},
    {"ImageTra2",  "Tra2.mp3",     false},
    {"Image10",    "Extra.mp3",    true},
    {"Image11",    "Extraa.mp3",   true},
    {"Image12",    "Extrab.mp3",   false},
    {"Image13",    "Web.mp3",      true},
    {"Image14",    "Weba.mp3",     true},
    {"Image15",    "Webb.mp3",     true},
    {"Image16",    "Webc.mp3",     true},
    {"Image17",    "Webd.mp3",     false},
    {"Image18",    "Webe.mp3",     false},
    {"ImageEnd",   "Thankyou.mp3", false},
};
// clang-format on

std::string shownPicture(frmMain& f) {
    std::string shown;
    // Every screen picture of the form is checked; a second visible one returns "several" at once,
    // so a stage showing two pictures never passes for one.
    for (const PictureBox* picture : screenPictures(f)) {
        const PictureBox& p = *picture;
        if (!p.visible()) continue;
        if (!shown.empty()) return "several";
        shown = p.displayName();
    }
    // Empty when no screen picture is visible.
    return shown;
}

}  // namespace show
