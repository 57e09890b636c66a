/*
 * Checks which region a DamageTracker reports for a frame, given the frame before it. Each test
 * hands a tracker one frame of looks, then a second, and compares the returned rectangle, printed
 * by describe, with the row's text. The first table changes one look between frames and expects
 * the changed areas joined into one rectangle, grown by every look it cuts and clipped to the
 * 200x100 window. The second table changes backdrop or size, or marks all, and expects the whole
 * window. A last test pins which fields make two looks unequal.
 */
#include "render/damage_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_table.h"
#include "stage/picture.h"

namespace show {

namespace {

using Look = DamageTracker::Look;

// Window size passed to every region call; the edge row's region is clipped to it.
constexpr int kWidth = 200;
constexpr int kHeight = 100;

// Things that draw, named from frame to frame by their addresses.
const char pictureA = 'A', pictureB = 'B', pictureC = 'C', captionBand = 'K', tooltip = 'T';
const Picture title{"title_card.jpg", 10, 10};
const Picture chart{"summary_chart.jpg", 10, 10};

// Only the address of id is stored, so each char above names one thing across frames and its value
// is never read; the picture defaults to title.
Look picture(const char& id, SDL_Rect area, const Picture& shows = title) {
    Look look;
    look.id = &id;
    look.area = area;
    look.picture = &shows;
    return look;
}

Look text(const char& id, SDL_Rect area, const std::string& words) {
    Look look;
    look.id = &id;
    look.area = area;
    look.text = words;
    return look;
}

// Prints a region as "x,y wxh", or "nothing" when the tracker reports no region.
std::string describe(const std::optional<SDL_Rect>& region) {
    if (!region) return "nothing";
    return std::to_string(region->x) + "," + std::to_string(region->y) + " " +
           std::to_string(region->w) + "x" + std::to_string(region->h);
}

// Two frames: what the first showed, what the second shows, and the region the second draws.
struct DamageRow {
    const char* change;
    std::vector<Look> before;
    std::vector<Look> after;
    std::string expected;
};

const Look kA = picture(pictureA, {10, 10, 20, 20});
const Look kB = picture(pictureB, {100, 50, 30, 30});

// Expected regions are unions of areas: moved A spans x 10 to 70, giving 10,10 60x20; in "grown"
// A's 10..30 square cuts B (25..65), drawn whole, which cuts C (60..80), giving 10,10 70x70; at
// the edge 180..210 by 90..110 is clipped to 180,90 20x10.
const DamageRow kDamageRows[] = {
    {"nothing changed", {kA, kB}, {kA, kB}, "nothing"},
    {"moved: the old area shows what lay under it",
     {kA, kB},
     {picture(pictureA, {50, 10, 20, 20}), kB},
     "10,10 60x20"},
    {"resized", {kA}, {picture(pictureA, {10, 10, 40, 30})}, "10,10 40x30"},
    {"hidden", {kA, kB}, {kB}, "10,10 20x20"},
    {"shown", {kA}, {kA, kB}, "100,50 30x30"},
    {"shows another picture",
     {kA, kB},
     {kA, picture(pictureB, {100, 50, 30, 30}, chart)},
     "100,50 30x30"},
    {"stretched",
     {kA},
     {[] {
         // Only the stretched flag differs from kA, and that alone is expected to redraw A's area.
         Look stretched = kA;
         stretched.stretched = true;
         return stretched;
     }()},
     "10,10 20x20"},
    {"another text",
     {text(pictureA, {0, 0, 40, 10}, "12")},
     {text(pictureA, {0, 0, 40, 10}, "13")},
     "0,0 40x10"},
    {"another colour",
     {text(pictureA, {0, 0, 40, 10}, "X")},
     {[] {
         Look red = text(pictureA, {0, 0, 40, 10}, "X");
         red.foreColor = 0xFF0000;
         return red;
     }()},
     "0,0 40x10"},
    {"restacked: the two that overlap swap places",
     {kA, picture(pictureB, {20, 20, 20, 20})},
     {picture(pictureB, {20, 20, 20, 20}), kA},
     "10,10 30x30"},
    {"restacked apart: nothing shows differently", {kA, kB}, {kB, kA}, "nothing"},
    {"grown: whatever the region cuts is drawn whole, and what that cuts",
     {kA, picture(pictureB, {25, 25, 40, 40}), picture(pictureC, {60, 60, 20, 20})},
     {picture(pictureA, {10, 10, 20, 20}, chart), picture(pictureB, {25, 25, 40, 40}),
      picture(pictureC, {60, 60, 20, 20})},
     "10,10 70x70"},
    {"caption band comes over a picture",
     {picture(pictureA, {10, 70, 20, 20})},
     {picture(pictureA, {10, 70, 20, 20}), text(captionBand, {0, 80, 200, 20}, "Hello.")},
     "0,70 200x30"},
    {"caption band changes its text",
     {kA, text(captionBand, {0, 80, 200, 20}, "Hello.")},
     {kA, text(captionBand, {0, 80, 200, 20}, "Goodbye.")},
     "0,80 200x20"},
    {"caption band goes",
     {picture(pictureA, {10, 70, 20, 20}), text(captionBand, {0, 80, 200, 20}, "Hello.")},
     {picture(pictureA, {10, 70, 20, 20})},
     "0,70 200x30"},
    {"tooltip shows over a picture",
     {kB},
     {kB, text(tooltip, {120, 70, 40, 15}, "Next")},
     "100,50 60x35"},
    {"tooltip goes", {kB, text(tooltip, {120, 70, 40, 15}, "Next")}, {kB}, "100,50 60x35"},
    {"cut at the window's edge",
     {picture(pictureA, {190, 90, 20, 20})},
     {picture(pictureA, {180, 90, 20, 20})},
     "180,90 20x10"},
};

TEST(DamageTracker, DrawsWhatChangedAndWhateverThatCuts) {
    checkTable(
        kDamageRows, [](const DamageRow& row) { return row.change; },
        [](const DamageRow& row) {
            // A fresh tracker per row: the first call records the before frame and its region is
            // discarded, so only the second call's answer is compared.
            DamageTracker damage;
            damage.region(row.before, {}, kWidth, kHeight);
            return describe(damage.region(row.after, {}, kWidth, kHeight));
        });
}

// What makes the next frame draw the whole window, whatever it shows.
struct WholeRow {
    const char* change;
    DamageTracker::Backdrop backdrop;
    int width;
    int height;
    bool markAll;
    std::string expected;
};

const WholeRow kWholeRows[] = {
    {"nothing", {}, kWidth, kHeight, false, "nothing"},
    {"marked", {}, kWidth, kHeight, true, "0,0 200x100"},
    {"another background colour", {0x102030, 1}, kWidth, kHeight, false, "0,0 200x100"},
    {"another scale", {0, 2}, kWidth, kHeight, false, "0,0 200x100"},
    {"another width", {}, kWidth + 1, kHeight, false, "0,0 201x100"},
    {"another height", {}, kWidth, kHeight - 1, false, "0,0 200x99"},
};

TEST(DamageTracker, TheFirstFrameAndAnyChangeOfBackdropOrSizeDrawEverything) {
    DamageTracker first;
    // With no previous frame, even a single look gives the whole window.
    EXPECT_EQ("0,0 200x100", describe(first.region({kA}, {}, kWidth, kHeight)));
    checkTable(
        kWholeRows, [](const WholeRow& row) { return row.change; },
        [](const WholeRow& row) {
            DamageTracker damage;
            damage.region({kA}, {}, kWidth, kHeight);
            // markAll between frames forces the whole window although the looks and backdrop stay
            // the same.
            if (row.markAll) damage.markAll();
            return describe(damage.region({kA}, row.backdrop, row.width, row.height));
        });
}

TEST(DamageTracker, LooksAreEqualOnlyWhenTheyDrawTheSame) {
    Look other = kA;
    EXPECT_EQ(kA, other);
    // Each field changed alone must break equality; kA and kB differ in area and id.
    other.font.bold = true;
    EXPECT_NE(kA, other);
    other = kA;
    other.alignment = Alignment::Right;
    EXPECT_NE(kA, other);
    other = kA;
    other.backColor = 1;
    EXPECT_NE(kA, other);
    EXPECT_NE(kA, kB);
}

}  // namespace

}  // namespace show
