#include "stage_table.h"

namespace {
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kButtonFace = 0xF0F0F0;
constexpr Rgb kButtonText = 0x000000;
const FontSpec kDefaultFont{"MS Sans Serif", 8.25, false, false};
}  // namespace

// clang-format off
const PictureRow kPictureTable[] = {
    // order name           idx  left   top    width  height shown  stretch file                          px     py   tooltip
    {4,  "ImageTra1",     -1,  9600,  3960,  840,  975, false, true,  "daily_usage_chart.jpg",        800, 640, ""},
    {5,  "ImageAna1",     -1,  6720,  3960,  840,  975, false, true,  "number_analysis_chart.jpg",    811, 640, ""},
    {6,  "ImageSum1",     -1,  1920,  3960,  840,  975, false, true,  "summary_chart.jpg",            824, 640, ""},
    {7,  "Image18",       -1,  8880,  5160,  840,  975, false, true,  "schedule_email.jpg",           800, 641, ""},
    {8,  "Image2",        -1,  4560,   120,  495,  615, false, true,  "title_heading.jpg",            598, 353, ""},
    {9,  "Image17",       -1,  7920,  5160,  840,  975, false, true,  "schedule_setup.jpg",           800, 641, ""},
    {10, "Image16",       -1,  6960,  5160,  840,  975, false, true,  "schedule_overview.jpg",        800, 640, ""},
    {11, "Image15",       -1,  6000,  5160,  840,  975, false, true,  "web_export.jpg",               800, 640, ""},
    {12, "Image14",       -1,  5040,  5160,  840,  975, false, true,  "web_report_view.jpg",          800, 640, ""},
    {13, "Image13",       -1,  4080,  5160,  840,  975, false, true,  "web_period_filter.jpg",        800, 640, ""},
    {14, "Image12",       -1,  2880,  5160,  840,  975, false, true,  "web_report_menu.jpg",          800, 640, ""},
    {15, "Image11",       -1,  1920,  5160,  840,  975, false, true,  "web_sign_in.jpg",              800, 640, ""},
    {16, "Image10",       -1,   960,  5160,  840,  975, false, true,  "web_overview.jpg",             800, 640, ""},
    {17, "ImageTra2",     -1, 10560,  3960,  840,  975, false, true,  "daily_usage_browser.jpg",      800, 640, ""},
    {18, "ImageTra",      -1,  8640,  3960,  840,  975, false, true,  "daily_usage_table.jpg",        800, 640, ""},
    {19, "ImageAna2",     -1,  7680,  3960,  840,  975, false, true,  "number_analysis_browser.jpg",  800, 640, ""},
    {20, "ImageAna",      -1,  5760,  3960,  840,  975, false, true,  "number_analysis_table.jpg",    811, 640, ""},
    {21, "ImageBill2",    -1,  4800,  3960,  840,  975, false, true,  "call_detail_browser.jpg",      800, 640, ""},
    {22, "ImageBill",     -1,  3840,  3960,  840,  975, false, true,  "call_detail_table.jpg",        819, 640, ""},
    {23, "ImageSum2",     -1,  2880,  3960,  840,  975, false, true,  "summary_browser.jpg",          824, 640, ""},
    {24, "ImageSum",      -1,   960,  3960,  840,  975, false, true,  "summary_table.jpg",            824, 640, ""},
    {25, "Image61",       -1,  7320,   120,  840,  975, false, true,  "feature_list.jpg",             865, 640, ""},
    {26, "Image5",        13,  2520,  2040,  480,  615, false, true,  "call_list_16.jpg",             994, 600, ""},
    {27, "Image5",        12,  1920,  2040,  480,  615, false, true,  "call_list_10.jpg",             994, 600, ""},
    {28, "Image5",        11,  7920,  1320,  480,  615, false, true,  "call_list_5.jpg",              994, 600, ""},
    {29, "Image5",        10,  7320,  1320,  480,  615, false, true,  "diagram_records_on_link_lit.jpg", 924, 665, ""},
    {30, "Image5",         9,  6720,  1320,  480,  615, false, true,  "diagram_records_on_link.jpg",  924, 665, ""},
    {31, "Image5",         8,  6120,  1320,  480,  615, false, true,  "diagram_complete.jpg",         924, 665, ""},
    {32, "Image5",         7,  5520,  1320,  480,  615, false, true,  "diagram_complete_link_dim.jpg", 924, 665, ""},
    {33, "Image5",         6,  4920,  1320,  480,  615, false, true,  "diagram_operator_link_lit.jpg", 924, 665, ""},
    {34, "Image5",         5,  4320,  1320,  480,  615, false, true,  "diagram_operator.jpg",         924, 665, ""},
    {35, "ImageGo",       -1,  9840,  1920,  690,  690, false, false, "autoplay_on.jpg",               46,  46, "Back"},
    {36, "ImageStep",     -1,  9000,  1920,  690,  690, false, false, "autoplay_off.jpg",              46,  46, "Back"},
    {37, "ImageAutoPlay", -1,  9000,  1080,  690,  690, false, false, "autoplay_off.jpg",              46,  46, "Auto Play - OFF"},
    {38, "ImageReplay",   -1, 10650,  1080,  285,  690, false, false, "replay.jpg",                    19,  46, "Replay"},
    {39, "ImageBack",     -1,  9960,  1080,  690,  690, false, false, "back.jpg",                      46,  46, "Back"},
    {40, "ImageNext",     -1, 10920,  1080,  690,  690, false, false, "next.jpg",                      46,  46, "Next"},
    {41, "ImageEnd",      -1,  8280,   120,  840,  975, false, true,  "thank_you.jpg",                617, 367, ""},
    {42, "Image5",         4,  3720,  1320,  480,  615, false, true,  "diagram_extension_arrows.jpg", 924, 665, ""},
    {43, "Image5",         3,  3120,  1320,  480,  615, false, true,  "diagram_extensions.jpg",       924, 665, ""},
    {44, "Image5",         2,  2520,  1320,  480,  615, false, true,  "diagram_link_callout.jpg",     924, 665, ""},
    {45, "Image5",         1,  1920,  1320,  480,  615, false, true,  "diagram_base.jpg",             924, 665, ""},
    {47, "Image7",         6,  4920,  2880,  480,  615, false, true,  "report_panels_5.jpg",          800, 640, ""},
    {48, "Image7",         5,  4320,  2880,  480,  615, false, true,  "report_panels_4.jpg",          800, 640, ""},
    {49, "Image7",         4,  3720,  2880,  480,  615, false, true,  "report_panels_3.jpg",          800, 640, ""},
    {51, "Image7",         3,  3120,  2880,  480,  615, false, true,  "report_panels_2.jpg",          800, 640, ""},
    {52, "Image7",         2,  2520,  2880,  480,  615, false, true,  "report_panels_1.jpg",          800, 640, ""},
    {53, "Image7",         1,  1920,  2880,  480,  615, false, true,  "report_page.jpg",              800, 640, ""},
    {54, "Image7",         0,   960,  2880,  840,  975, false, true,  "report_page.jpg",              800, 640, ""},
    {55, "Image6",        -1,  6360,   120,  840,  975, false, true,  "banner_main_functions.jpg",    817, 600, ""},
    {59, "Image5",         0,   960,  1320,  840,  975, false, true,  "diagram_complete.jpg",         924, 665, ""},
    {62, "Image4",        -1,  5760,   120,  495,  615, false, true,  "title_card.jpg",               598, 353, ""},
    {63, "Image3",        -1,  5160,   120,  495,  615, false, true,  "title_two_lines.jpg",          598, 353, ""},
    {65, "Image1",        -1,  3720,   120,  795,  975, true,  true,  "title_card.jpg",               598, 353, ""},
};

const LabelRow kLabelTable[] = {
    {46, "Label5",        8790, 8970, true,  "By Palvor Denkasi", 0x0000C0, kWhite,      {"Times New Roman", 9, true, true},     Alignment::Right},
    {50, "Label4",           0, 1080, false, "Label4",            0x000000, kButtonFace, kDefaultFont,                          Alignment::Left},
    {56, "LabelExit",       30,   30, false, "X",                 0x008080, kWhite,      {"MS Sans Serif", 8.25, true, false},  Alignment::Left},
    {57, "Label3",           0,  360, false, "Label3",            kButtonText, kButtonFace, kDefaultFont,                       Alignment::Left},
    {58, "Label2",           0,  600, false, "Label2",            0x000000, kButtonFace, kDefaultFont,                          Alignment::Left},
    {61, "LabelTimePlay",    0,  840, false, "LabelTimePlay",     0x000000, kButtonFace, kDefaultFont,                          Alignment::Left},
    {64, "Label1",        9720,  120, false, "Click to Start",    0x0000FF, kButtonFace, {"MS Sans Serif", 14.25, true, false}, Alignment::Center},
};

const TimerRow kTimerTable[] = {
    {"TimerWait", 1000, false},
    {"Timer2", 5500, true},
    {"Timer1", 2000, false},
};
// clang-format on

const std::size_t kPictureTableSize = sizeof kPictureTable / sizeof kPictureTable[0];
const std::size_t kLabelTableSize = sizeof kLabelTable / sizeof kLabelTable[0];
const std::size_t kTimerTableSize = sizeof kTimerTable / sizeof kTimerTable[0];
