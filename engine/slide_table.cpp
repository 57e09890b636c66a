#include "slide_table.h"

#include "app/frm_main.h"
#include "cue_tables.h"
#include "stage/stage.h"

// clang-format off
const SlideRow kSlides[kSlideCount] = {
    {[](Stage& s) -> PictureBox& { return s.Image5[0]; },  "Title.mp3",    false, &kDiagramSlide,
     &frmMain::showFirstSlideButtons, &frmMain::moveStartLabelToCorner, false},
    {[](Stage& s) -> PictureBox& { return s.Image6; },     "Main.mp3",     false, nullptr,
     &frmMain::showNavigationButtons},
    {[](Stage& s) -> PictureBox& { return s.Image61; },    "Spec.mp3",     false},
    {[](Stage& s) -> PictureBox& { return s.Image7[0]; },  "Feature.mp3",  false, &kReportSlide},
    {[](Stage& s) -> PictureBox& { return s.ImageSum; },   "Sum.mp3",      true},
    {[](Stage& s) -> PictureBox& { return s.ImageSum1; },  "Graphic.mp3",  true},
    {[](Stage& s) -> PictureBox& { return s.ImageSum2; },  "Sum2.mp3",     false},
    {[](Stage& s) -> PictureBox& { return s.ImageBill; },  "Bill.mp3",     true},
    {[](Stage& s) -> PictureBox& { return s.ImageBill2; }, "Bill2.mp3",    false},
    {[](Stage& s) -> PictureBox& { return s.ImageAna; },   "Ana.mp3",      true},
    {[](Stage& s) -> PictureBox& { return s.ImageAna1; },  "Graphic.mp3",  true},
    {[](Stage& s) -> PictureBox& { return s.ImageAna2; },  "Ana2.mp3",     false},
    {[](Stage& s) -> PictureBox& { return s.ImageTra; },   "Tra.mp3",      true},
    {[](Stage& s) -> PictureBox& { return s.ImageTra1; },  "Graphic.mp3",  true},
    {[](Stage& s) -> PictureBox& { return s.ImageTra2; },  "Tra2.mp3",     false},
    {[](Stage& s) -> PictureBox& { return s.Image10; },    "Extra.mp3",    true},
    {[](Stage& s) -> PictureBox& { return s.Image11; },    "Extraa.mp3",   true},
    {[](Stage& s) -> PictureBox& { return s.Image12; },    "Extrab.mp3",   false},
    {[](Stage& s) -> PictureBox& { return s.Image13; },    "Web.mp3",      true},
    {[](Stage& s) -> PictureBox& { return s.Image14; },    "Weba.mp3",     true},
    {[](Stage& s) -> PictureBox& { return s.Image15; },    "Webb.mp3",     true},
    {[](Stage& s) -> PictureBox& { return s.Image16; },    "Webc.mp3",     true},
    {[](Stage& s) -> PictureBox& { return s.Image17; },    "Webd.mp3",     false},
    {[](Stage& s) -> PictureBox& { return s.Image18; },    "Webe.mp3",     false},
    {[](Stage& s) -> PictureBox& { return s.ImageEnd; },   "Thankyou.mp3", false, nullptr,
     &frmMain::returnToWindow, &frmMain::showClosingCard, true, true},
};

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

PictureBox& (*const kScreenPictures[])(Stage&) = {
    [](Stage& s) -> PictureBox& { return s.Image1; },
    [](Stage& s) -> PictureBox& { return s.Image6; },
    [](Stage& s) -> PictureBox& { return s.Image61; },
    [](Stage& s) -> PictureBox& { return s.ImageEnd; },
    [](Stage& s) -> PictureBox& { return s.Image5[0]; },
    [](Stage& s) -> PictureBox& { return s.Image7[0]; },
    [](Stage& s) -> PictureBox& { return s.ImageSum; },
    [](Stage& s) -> PictureBox& { return s.ImageSum1; },
    [](Stage& s) -> PictureBox& { return s.ImageSum2; },
    [](Stage& s) -> PictureBox& { return s.ImageBill; },
    [](Stage& s) -> PictureBox& { return s.ImageBill2; },
    [](Stage& s) -> PictureBox& { return s.ImageAna; },
    [](Stage& s) -> PictureBox& { return s.ImageAna1; },
    [](Stage& s) -> PictureBox& { return s.ImageAna2; },
    [](Stage& s) -> PictureBox& { return s.ImageTra; },
    [](Stage& s) -> PictureBox& { return s.ImageTra1; },
    [](Stage& s) -> PictureBox& { return s.ImageTra2; },
    [](Stage& s) -> PictureBox& { return s.Image10; },
    [](Stage& s) -> PictureBox& { return s.Image11; },
    [](Stage& s) -> PictureBox& { return s.Image12; },
    [](Stage& s) -> PictureBox& { return s.Image13; },
    [](Stage& s) -> PictureBox& { return s.Image14; },
    [](Stage& s) -> PictureBox& { return s.Image15; },
    [](Stage& s) -> PictureBox& { return s.Image16; },
    [](Stage& s) -> PictureBox& { return s.Image17; },
    [](Stage& s) -> PictureBox& { return s.Image18; },
};
// clang-format on
const int kScreenPictureCount = sizeof kScreenPictures / sizeof kScreenPictures[0];
