/*
 * Tests fitScale and logicalSize together. fitted turns a screen, a desktop scale and the
 * actual-size flag into one string, and the table compares those strings. For 1280x1024, 1280/1024
 * = 1.25 is below 1024/768 ≈ 1.33, so the width decides. The logical height is then 1024/1.25 =
 * 819.2, which shows as 820.
 */
#include "platform/screen_fit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "case_table.h"

namespace show {

namespace {

// Scale and logical size in one string, such as "scale 1.40625, 1366x768", so a failing row shows
// both.
std::string fitted(PixelSize screen, double desktopScale, bool actualSize) {
    const double scale = fitScale(screen, desktopScale, actualSize);
    // The screen divided by the scale: 1920/1.40625 = 1365.3 appears as 1366, rounded up so the
    // screen is covered.
    const PixelSize logical = logicalSize(screen, scale);
    std::ostringstream out;
    out << "scale " << scale << ", " << logical.width << "x" << logical.height;
    return out.str();
}

TEST(ScreenFit, ALargeScreenIsScaledSoThatTheDesignScreenJustFits) {
    const struct {
        PixelSize screen;
        double desktopScale;
        bool actualSize;
        std::string expected;
    } rows[] = {
        {{1024, 768}, 1, false, "scale 1, 1024x768"},
        {{1366, 768}, 1, false, "scale 1, 1366x768"},  // the design screen, unchanged
        {{1920, 1080}, 1, false, "scale 1.40625, 1366x768"},
        {{2560, 1440}, 1, false, "scale 1.875, 1366x768"},
        {{3840, 2160}, 1, false, "scale 2.8125, 1366x768"},
        {{1280, 1024}, 1, false, "scale 1.25, 1024x820"},  // the width decides
        {{3440, 1440}, 1, false, "scale 1.875, 1835x768"},
        {{1024, 600}, 1, false, "scale 1, 1024x600"},  // smaller screens are not shrunk
        {{800, 600}, 1, false, "scale 1, 800x600"},
        {{2732, 1536}, 2, false, "scale 2, 1366x768"},
        {{1920, 1080}, 2, false, "scale 2, 960x540"},     // the desktop asks for more
        {{1366, 768}, 1.5, false, "scale 1.5, 911x512"},  // covering: 910.7 rounds up
        {{1366, 768}, 1.75, false, "scale 1.75, 781x439"},
        {{1920, 1080}, 1, true, "scale 1, 1920x1080"},
        {{2732, 1536}, 2, true, "scale 1, 2732x1536"},
    };
    // Each row is labelled by its inputs, such as "1920x1080 at desktop scale 2, actual size".
    checkTable(
        rows,
        [](const auto& row) {
            std::ostringstream out;
            out << row.screen.width << "x" << row.screen.height << " at desktop scale "
                << row.desktopScale << (row.actualSize ? ", actual size" : "");
            return out.str();
        },
        [](const auto& row) { return fitted(row.screen, row.desktopScale, row.actualSize); });
}

}  // namespace

}  // namespace show
