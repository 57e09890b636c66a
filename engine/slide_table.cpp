/*
 * Fills the per-slide table that Label1_Click indexes by SlideIndex, and the titles the resume
 * label shows. Rows name only the columns they need and the rest keep SlideRow's defaults, so only
 * the first row hides the Back button on cue ticks, and only the last is the closing slide, whose
 * narration ends the program. screenPictures builds from the same rows the list that HidePictures
 * clears on every slide change.
 */
#include "slide_table.h"

#include "cue_tables.h"
#include "engine/frm_main.h"

namespace show {

namespace {
// Names for the zoom column, so each row reads as zooming or still instead of a bare bool.
constexpr bool kZooms = true;
constexpr bool kStill = false;
}  // namespace

// clang-format off
const SlideRow kSlides[kSlideCount] = {
    // picture            narration       skip wait  zoom
    {&Stage::Image5,     "Title.mp3",    false,     kZooms, &kDiagramSlide,
     &frmMain::showFirstSlideButtons, &frmMain::moveStartLabelToCorner, false},
    {&Stage::Image6,     "Main.mp3",     false,     kZooms, nullptr,
     &frmMain::showNavigationButtons},
    {&Stage::Image61,    "Spec.mp3",     false,     kZooms},
    {&Stage::Image7,     "Feature.mp3",  false,     kZooms, &kReportSlide},
    {&Stage::ImageSum,   "Sum.mp3",      true,      kZooms},
    {&Stage::ImageSum1,  "Graphic.mp3",  true,      kStill},
    {&Stage::ImageSum2,  "Sum2.mp3",     false,     kZooms},
    {&Stage::ImageBill,  "Bill.mp3",     true,      kZooms},
    {&Stage::ImageBill2, "Bill2.mp3",    false,     kZooms},
    {&Stage::ImageAna,   "Ana.mp3",      true,      kZooms},
    {&Stage::ImageAna1,  "Graphic.mp3",  true,      kStill},
    {&Stage::ImageAna2,  "Ana2.mp3",     false,     kZooms},
    {&Stage::ImageTra,   "Tra.mp3",      true,      kZooms},
    {&Stage::ImageTra1,  "Graphic.mp3",  true,      kStill},
    {&Stage::ImageTra2,  "Tra2.mp3",     false,     kZooms},
    {&Stage::Image10,    "Extra.mp3",    true,      kZooms},
    {&Stage::Image11,    "Extraa.mp3",   true,      kZooms},
    {&Stage::Image12,    "Extrab.mp3",   false,     kZooms},
    {&Stage::Image13,    "Web.mp3",      true,      kZooms},
    {&Stage::Image14,    "Weba.mp3",     true,      kZooms},
    {&Stage::Image15,    "Webb.mp3",     true,      kZooms},
    {&Stage::Image16,    "Webc.mp3",     true,      kZooms},
    {&Stage::Image17,    "Webd.mp3",     false,     kZooms},
    {&Stage::Image18,    "Webe.mp3",     false,     kZooms},
    {&Stage::ImageEnd,   "Thankyou.mp3", false,     kStill, nullptr,
     &frmMain::returnToWindow, &frmMain::showClosingCard, true, true},
};

// Indexed like kSlides, one title per row in the same order; the resume label counts from 1, so a
// kept slide 4 reads "Continue from slide 5 — Summary report".
const char* const kSlideTitles[kSlideCount] = {
    "Your office and its exchange",  "What Voxtally does",
    "What Voxtally offers",          "The reports",
    "Summary report",                "Summary report as a chart",
    "Summary report in the browser", "Detailed call report",
    "Detailed calls in the browser", "Called-number analysis",
    "Called numbers as a chart",     "Called numbers in the browser",
    "Daily usage statistics",        "Daily usage as a chart",
    "Daily usage in the browser",    "Voxtally Web Edition",
    "Signing in",                    "The report menu",
    "Choosing a report",             "The finished report",
    "Printing and exporting",        "Scheduled reports",
    "Setting up a schedule",         "The report by e-mail",
    "Thank you",
};

// clang-format on

std::vector<PictureBox*> screenPictures(Stage& stage) {
    // Image1, the title picture, comes first, then one element per row: 26 in all.
    std::vector<PictureBox*> pictures{&stage.Image1};
    // Each row's picture member is resolved against this stage, so a row added to kSlides is
    // hidden between slides with no other change.
    for (const SlideRow& slide : kSlides) pictures.push_back(&slide.picture.in(stage));
    return pictures;
}

}  // namespace show
