#pragma once
#include <cairo.h>

#include <string>

// A white RGB drawing surface of a fixed pixel size, written out as a JPEG, a 24-bit BMP or a PNG.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* context() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Baseline (sequential) JPEG at 96 dpi; throws std::runtime_error on failure.
    void writeJpeg(const std::string& path, int quality) const;
    // Uncompressed 24-bit BMP, bottom-up rows padded to 4 bytes; throws on failure.
    void writeBmp(const std::string& path) const;
    // Opaque 24-bit PNG; throws on failure.
    void writePng(const std::string& path) const;

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
    int width_;
    int height_;
};
