/*
 * Wraps a Cairo RGB24 image surface and its drawing context, paints the surface white, and writes
 * its pixels out as JPEG, BMP or PNG. The JPEG and BMP writers read the surface memory row by row
 * through its stride and use unpackRow to turn each 32-bit pixel into RGB bytes. PNG output is
 * left to Cairo. Every writer flushes the surface first so that all pending drawing is in memory,
 * and failures to open or write a file are thrown as std::runtime_error.
 */
#include "canvas.h"

#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Written into the JFIF header. The BMP writer uses the same density as 3780 pixels per metre.
constexpr int kDotsPerInch = 96;

// Used as the unique_ptr deleter, so a file opened here is closed on every exit path, including a
// throw after opening.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr openForWriting(const std::string& path) {
    FilePtr file(std::fopen(path.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot write " + path);
    return file;
}

// Cairo keeps RGB24 pixels as native-endian 32-bit words 0x00RRGGBB.
void unpackRow(const unsigned char* source, int width, unsigned char* rgb) {
    // Shifting a whole 32-bit word, rather than reading single bytes, gives the right channel
    // order whatever the host byte order. The unused top byte is dropped.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(source);
    for (int x = 0; x < width; ++x) {
        rgb[3 * x] = static_cast<unsigned char>(pixels[x] >> 16);
        rgb[3 * x + 1] = static_cast<unsigned char>(pixels[x] >> 8);
        rgb[3 * x + 2] = static_cast<unsigned char>(pixels[x]);
    }
}

// Writes the lowest byte first. For example, 54 written in 4 bytes becomes 36 00 00 00 in hex.
void putLittleEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

}  // namespace

// cr_ is created on surface_, which works because surface_ is declared, and so initialised, before
// cr_.
Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      cr_(cairo_create(surface_)),
      width_(width),
      height_(height) {
    // Grey anti-aliasing and unhinted metrics keep text smooth and its widths predictable.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);

    // A new image surface starts with all-zero pixels, which is black in RGB24. Painting white
    // gives every canvas a white ground.
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::writeJpeg(const std::string& path, int quality) const {
    cairo_surface_flush(surface_);
    FilePtr file = openForWriting(path);

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // libjpeg's standard error manager does not return on a fatal error. The only failure this
    // method turns into an exception is therefore a stdio write error, found by the ferror check
    // at the end.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(width_);
    info.image_height = static_cast<JDIMENSION>(height_);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults bases its choices on in_color_space, so that field must be set first.
    // Everything set after it (quality, density, sampling) would be reset by calling it again.
    jpeg_set_defaults(&info);
    // TRUE limits the quantisation tables to baseline-compatible values.
    jpeg_set_quality(&info, quality, TRUE);
    info.write_JFIF_header = TRUE;
    info.density_unit = 1;  // dots per inch
    info.X_density = kDotsPerInch;
    info.Y_density = kDotsPerInch;
    // Full-resolution colour keeps thin coloured lines and small red text crisp.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;  // smaller file, still baseline sequential

    // TRUE writes a complete set of tables, so the file stands alone.
    jpeg_start_compress(&info, TRUE);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<unsigned char> row(static_cast<std::size_t>(width_) * 3);
    // jpeg_write_scanlines advances next_scanline. Rows are addressed through the stride because
    // Cairo may pad each row.
    while (info.next_scanline < info.image_height) {
        unpackRow(data + static_cast<std::size_t>(info.next_scanline) * stride, width_, row.data());
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    if (std::ferror(file.get())) throw std::runtime_error("error while writing " + path);
}

void Canvas::writeBmp(const std::string& path) const {
    cairo_surface_flush(surface_);
    // Each BMP row is rounded up to a multiple of 4 bytes. For a width of 641, 1923 + 3 = 1926,
    // and masking with ~3 gives 1924.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width_) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height_);
    // A 14-byte file header plus a 40-byte info header, so the pixel data starts at offset 54.
    const std::uint32_t headerBytes = 14 + 40;
    // 96 dots per inch divided by 0.0254 metres per inch is 3779.5, rounded to 3780.
    const std::uint32_t pixelsPerMeter = 3780;  // 96 dpi

    std::vector<unsigned char> out;
    // The whole file is built in memory, and the output file is only opened once all the bytes are
    // ready.
    out.reserve(headerBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    putLittleEndian(out, headerBytes + pixelBytes, 4);
    putLittleEndian(out, 0, 4);  // reserved
    putLittleEndian(out, headerBytes, 4);
    putLittleEndian(out, 40, 4);  // BITMAPINFOHEADER size
    putLittleEndian(out, static_cast<std::uint32_t>(width_), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(height_), 4);  // positive: bottom-up
    putLittleEndian(out, 1, 2);                                    // planes
    putLittleEndian(out, 24, 2);                                   // bits per pixel
    putLittleEndian(out, 0, 4);                                    // no compression
    putLittleEndian(out, pixelBytes, 4);
    putLittleEndian(out, pixelsPerMeter, 4);
    putLittleEndian(out, pixelsPerMeter, 4);
    putLittleEndian(out, 0, 4);  // colours used
    putLittleEndian(out, 0, 4);  // important colours

    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width_) * 3);
    // A positive height in the header means bottom-up rows, so the last surface row is written
    // first.
    for (int y = height_ - 1; y >= 0; --y) {
        unpackRow(data + static_cast<std::size_t>(y) * stride, width_, rgb.data());
        for (int x = 0; x < width_; ++x) {  // BMP stores blue, green, red
            out.push_back(rgb[3 * x + 2]);
            out.push_back(rgb[3 * x + 1]);
            out.push_back(rgb[3 * x]);
        }
        // Pads from the 3 * width bytes written up to rowBytes with zeros. For a width of 641 that
        // is one byte.
        for (std::uint32_t pad = static_cast<std::uint32_t>(width_) * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }

    FilePtr file = openForWriting(path);
    if (std::fwrite(out.data(), 1, out.size(), file.get()) != out.size())
        throw std::runtime_error("error while writing " + path);
}

void Canvas::writePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    // Cairo writes an RGB24 surface as a PNG without alpha. Any status other than success becomes
    // an exception.
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}
