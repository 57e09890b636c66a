#pragma once

namespace show {

// Every position and size the show works with is in twips; the screen has 15 twips per logical
// pixel (96 dots per inch).
constexpr double kTwipsPerPixel = 15.0;

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

}  // namespace show
