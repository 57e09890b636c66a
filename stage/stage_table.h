/*
 * Keeps the whole stage as one X-macro list: a user passes five macros, one per entry kind, and
 * each entry expands through its kind's macro, so the same list declares Stage's members, places
 * them in drawing order and builds kPictureTable. Picture and array-picture entries become a
 * PictureRow, and label entries a LabelRow, by positional aggregate initialisation, so each
 * struct's field order must match its entry's argument order. Timer and line entries have no row
 * type; their arguments go straight to the macro that handles them. A user that ignores a kind
 * passes a macro expanding to nothing.
 */
#pragma once
#include <cstddef>

#include "label.h"

namespace show {

// Colours and fonts of the labels as designed.
inline constexpr Rgb kWhite = 0xFFFFFF;
// Same value as Stage's starting backColor_, so a label with this background starts in the
// window's own colour.
inline constexpr Rgb kButtonFace = 0xF0F0F0;
// Only Label3 uses this name; Label2, Label4 and LabelTimePlay write the same value 0x000000
// literally, so all four start with one text colour.
inline constexpr Rgb kButtonText = 0x000000;
// Used by Label2, Label3, Label4 and LabelTimePlay, the four labels that start hidden with their
// own name as caption.
inline const FontSpec kDefaultFont{"MS Sans Serif", 8.25, false, false};
// Used only by Label5, the one label in the list that starts visible, right-aligned.
inline const FontSpec kCreditFont{"Times New Roman", 9, true, true};
// For LabelExit alone; it differs from kDefaultFont only in its third field.
inline const FontSpec kExitFont{"MS Sans Serif", 8.25, true, false};
// For Label1, which starts at the same place as LabelResume; being later in the list, it is drawn
// under LabelResume when both are shown.
inline const FontSpec kPromptFont{"MS Sans Serif", 14.25, true, false};
inline const FontSpec kResumeFont{"MS Sans Serif", 12, false, false};

// Every element of the stage with its starting properties, in drawing order: an element earlier
// in the list is drawn above every later one (timers draw nothing). The buttons and the exit label
// come first, so that no slide picture ever covers them, on any screen: on a small one a picture
// can reach up to the button row. This one list makes the
// stage's members, their starting properties and their stacking, so that a name cannot be
// misspelt in one place only.
//   TIMER(name, interval ms, enabled)
//   PICTURE(name, left, top, width, height, shown, stretch, file, pixel width, pixel height,
//           tooltip)
//   ARRAY_PICTURE(array, index, then as PICTURE from left on)
//   LABEL(name, left, top, shown, caption, text colour, background colour, font, alignment)
//   LINE(name, x1, y1, x2, y2, colour)
// clang-format off
#define SHOW_STAGE_ELEMENTS(TIMER, PICTURE, ARRAY_PICTURE, LABEL, LINE) \
    TIMER(TimerWait, 1000, false) \
    TIMER(Timer2, 5500, true) \
    TIMER(Timer1, 2000, false) \
    PICTURE(ImageGo,           9840,  1920,  690,  690, false, false, "autoplay_on.jpg",                  46,  46, "Back") \
    PICTURE(ImageStep,         9000,  1920,  690,  690, false, false, "autoplay_off.jpg",                 46,  46, "Back") \
    PICTURE(ImageAutoPlay,     9000,  1080,  690,  690, false, false, "autoplay_off.jpg",                 46,  46, "Auto Play - OFF") \
    PICTURE(ImageReplay,      10650,  1080,  285,  690, false, false, "replay.jpg",                       19,  46, "Replay") \
    PICTURE(ImageBack,         9960,  1080,  690,  690, false, false, "back.jpg",                         46,  46, "Back") \
    PICTURE(ImageNext,        10920,  1080,  690,  690, false, false, "next.jpg",                         46,  46, "Next") \
    LABEL(LabelExit,             30,    30, false, "X",                 0x008080,    kWhite,      kExitFont,    Alignment::Left) \
    PICTURE(ImageTra1,         9600,  3960,  840,  975, false, true,  "daily_usage_chart.jpg",           800, 640, "") \
    PICTURE(ImageAna1,         6720,  3960,  840,  975, false, true,  "number_analysis_chart.jpg",       811, 640, "") \
    PICTURE(ImageSum1,         1920,  3960,  840,  975, false, true,  "summary_chart.jpg",               824, 640, "") \
    PICTURE(Image18,           8880,  5160,  840,  975, false, true,  "schedule_email.jpg",              800, 641, "") \
    PICTURE(Image2,            4560,   120,  495,  615, false, true,  "title_heading.jpg",               598, 353, "") \
    PICTURE(Image17,           7920,  5160,  840,  975, false, true,  "schedule_setup.jpg",              800, 641, "") \
    PICTURE(Image16,           6960,  5160,  840,  975, false, true,  "schedule_overview.jpg",           800, 640, "") \
    PICTURE(Image15,           6000,  5160,  840,  975, false, true,  "web_export.jpg",                  800, 640, "") \
    PICTURE(Image14,           5040,  5160,  840,  975, false, true,  "web_report_view.jpg",             800, 640, "") \
    PICTURE(Image13,           4080,  5160,  840,  975, false, true,  "web_period_filter.jpg",           800, 640, "") \
    PICTURE(Image12,           2880,  5160,  840,  975, false, true,  "web_report_menu.jpg",             800, 640, "") \
    PICTURE(Image11,           1920,  5160,  840,  975, false, true,  "web_sign_in.jpg",                 800, 640, "") \
    PICTURE(Image10,            960,  5160,  840,  975, false, true,  "web_overview.jpg",                800, 640, "") \
    PICTURE(ImageTra2,        10560,  3960,  840,  975, false, true,  "daily_usage_browser.jpg",         800, 640, "") \
    PICTURE(ImageTra,          8640,  3960,  840,  975, false, true,  "daily_usage_table.jpg",           800, 640, "") \
    PICTURE(ImageAna2,         7680,  3960,  840,  975, false, true,  "number_analysis_browser.jpg",     800, 640, "") \
    PICTURE(ImageAna,          5760,  3960,  840,  975, false, true,  "number_analysis_table.jpg",       811, 640, "") \
    PICTURE(ImageBill2,        4800,  3960,  840,  975, false, true,  "call_detail_browser.jpg",         800, 640, "") \
    PICTURE(ImageBill,         3840,  3960,  840,  975, false, true,  "call_detail_table.jpg",           819, 640, "") \
    PICTURE(ImageSum2,         2880,  3960,  840,  975, false, true,  "summary_browser.jpg",             824, 640, "") \
    PICTURE(ImageSum,           960,  3960,  840,  975, false, true,  "summary_table.jpg",               824, 640, "") \
    PICTURE(Image61,           7320,   120,  840,  975, false, true,  "feature_list.jpg",                865, 640, "") \
    ARRAY_PICTURE(Image5, 13,  2520,  2040,  480,  615, false, true,  "call_list_16.jpg",                994, 600, "") \
    ARRAY_PICTURE(Image5, 12,  1920,  2040,  480,  615, false, true,  "call_list_10.jpg",                994, 600, "") \
    ARRAY_PICTURE(Image5, 11,  7920,  1320,  480,  615, false, true,  "call_list_5.jpg",                 994, 600, "") \
    ARRAY_PICTURE(Image5, 10,  7320,  1320,  480,  615, false, true,  "diagram_records_on_link_lit.jpg", 924, 665, "") \
    ARRAY_PICTURE(Image5,  9,  6720,  1320,  480,  615, false, true,  "diagram_records_on_link.jpg",     924, 665, "") \
    ARRAY_PICTURE(Image5,  8,  6120,  1320,  480,  615, false, true,  "diagram_complete.jpg",            924, 665, "") \
    ARRAY_PICTURE(Image5,  7,  5520,  1320,  480,  615, false, true,  "diagram_complete_link_dim.jpg",   924, 665, "") \
    ARRAY_PICTURE(Image5,  6,  4920,  1320,  480,  615, false, true,  "diagram_operator_link_lit.jpg",   924, 665, "") \
    ARRAY_PICTURE(Image5,  5,  4320,  1320,  480,  615, false, true,  "diagram_operator.jpg",            924, 665, "") \
    PICTURE(ImageEnd,          8280,   120,  840,  975, false, true,  "thank_you.jpg",                   617, 367, "") \
    ARRAY_PICTURE(Image5,  4,  3720,  1320,  480,  615, false, true,  "diagram_extension_arrows.jpg",    924, 665, "") \
    ARRAY_PICTURE(Image5,  3,  3120,  1320,  480,  615, false, true,  "diagram_extensions.jpg",          924, 665, "") \
    ARRAY_PICTURE(Image5,  2,  2520,  1320,  480,  615, false, true,  "diagram_link_callout.jpg",        924, 665, "") \
    ARRAY_PICTURE(Image5,  1,  1920,  1320,  480,  615, false, true,  "diagram_base.jpg",                924, 665, "") \
    LABEL(Label5,              8790,  8970, true,  "By Palvor Denkasi", 0x0000C0,    kWhite,      kCreditFont,  Alignment::Right) \
    ARRAY_PICTURE(Image7,  6,  4920,  2880,  480,  615, false, true,  "report_panels_5.jpg",             800, 640, "") \
    ARRAY_PICTURE(Image7,  5,  4320,  2880,  480,  615, false, true,  "report_panels_4.jpg",             800, 640, "") \
    ARRAY_PICTURE(Image7,  4,  3720,  2880,  480,  615, false, true,  "report_panels_3.jpg",             800, 640, "") \
    LABEL(Label4,                 0,  1080, false, "Label4",            0x000000,    kButtonFace, kDefaultFont, Alignment::Left) \
    ARRAY_PICTURE(Image7,  3,  3120,  2880,  480,  615, false, true,  "report_panels_2.jpg",             800, 640, "") \
    ARRAY_PICTURE(Image7,  2,  2520,  2880,  480,  615, false, true,  "report_panels_1.jpg",             800, 640, "") \
    ARRAY_PICTURE(Image7,  1,  1920,  2880,  480,  615, false, true,  "report_page.jpg",                 800, 640, "") \
    ARRAY_PICTURE(Image7,  0,   960,  2880,  840,  975, false, true,  "report_page.jpg",                 800, 640, "") \
    PICTURE(Image6,            6360,   120,  840,  975, false, true,  "banner_main_functions.jpg",       817, 600, "") \
    LABEL(Label3,                 0,   360, false, "Label3",            kButtonText, kButtonFace, kDefaultFont, Alignment::Left) \
    LABEL(Label2,                 0,   600, false, "Label2",            0x000000,    kButtonFace, kDefaultFont, Alignment::Left) \
    ARRAY_PICTURE(Image5,  0,   960,  1320,  840,  975, false, true,  "diagram_complete.jpg",            924, 665, "") \
    LINE(Line1, 1440, 9240, 10560, 9240, 0x0000FF) \
    LABEL(LabelTimePlay,          0,   840, false, "LabelTimePlay",     0x000000,    kButtonFace, kDefaultFont, Alignment::Left) \
    PICTURE(Image4,            5760,   120,  495,  615, false, true,  "title_card.jpg",                  598, 353, "") \
    PICTURE(Image3,            5160,   120,  495,  615, false, true,  "title_two_lines.jpg",             598, 353, "") \
    LABEL(LabelResume,         9720,   120, false, "Continue",          0x0000FF,    kWhite,      kResumeFont,  Alignment::Center) \
    LABEL(Label1,              9720,   120, false, "Click to Start",    0x0000FF,    kButtonFace, kPromptFont,  Alignment::Center) \
    PICTURE(Image1,            3720,   120,  795,  975, true,  true,  "title_card.jpg",                  598, 353, "")
// clang-format on

// The starting properties of one picture element and of one label.
struct PictureRow {
    // The stringized member name; array rows carry the array's name, so several rows share one
    // name and differ only by index.
    const char* name;
    // Array rows are not grouped: Image5's rows run from 13 down to 1 with ImageEnd among them,
    // and its row 0 comes much later, so each row's index alone picks its slot.
    int index;  // -1 unless the element belongs to an element array
    // In twips. When stretch is false, place's setPicture replaces width and height with the
    // catalog picture's natural size, so ImageReplay's 285 x 690 survives only if it equals that
    // picture's pixel size times kTwipsPerPixel.
    double left, top, width, height;
    // Image1 is the only picture row that starts visible.
    bool visible;
    // False only for the six button pictures from ImageGo to ImageNext; every other row keeps its
    // width and height and scales its picture into them.
    bool stretch;
    // Looked up in the catalog by this exact string during placement, and a file not built in
    // throws out of Stage's constructor. Rows naming one file, such as Image4 and Image1 with
    // title_card.jpg, point at the same Picture.
    const char* file;  // the picture it starts with
    // Stage::place never reads these; the natural size it applies comes from the catalog instead.
    int pixelWidth, pixelHeight;
    // Empty for every row except the six buttons.
    const char* toolTip;
};

// Filled positionally from a LABEL entry's arguments after its name; it has no name field because
// place receives the Label itself, whose name comes from its declaration.
struct LabelRow {
    // In twips; there is no width or height, and place sets only the position.
    double left, top;
    bool visible;
    // Points at a string literal in the list, so it lives as long as the program.
    const char* caption;
    Rgb foreColor;
    Rgb backColor;
    // Binds to one of the namespace-scope fonts above, which have static storage, so the reference
    // stays valid however long the row is kept.
    const FontSpec& font;
    // Left except for Label5, right, and LabelResume and Label1, centred.
    Alignment alignment;
};

// Every picture element's row, for checking the built-in pictures against their designed sizes.
extern const PictureRow kPictureTable[];
// Counts only picture and array-picture entries, derived in stage_table.cpp from the array's byte
// size, so adding an entry to the list updates it.
extern const std::size_t kPictureTableSize;

}  // namespace show
