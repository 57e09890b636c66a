// JPEGs decoded straight into the window's pixel format give the pixels SDL_image's decoding and
// a conversion give, opaque, in each 32-bit format a window has; damaged data is an error, never
// the end of the program; anything else is left to SDL_image; a spare of the picture's size is
// decoded into.
#include "render/jpeg_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/embedded_assets.h"

namespace show {

namespace {

// Looks up an embedded picture by name and records a test failure, naming the picture, when it is
// not found.
const EmbeddedAsset& asset(const char* name) {
    const EmbeddedAsset* found = findEmbeddedAsset(name);
    EXPECT_NE(nullptr, found) << name;
    return *found;
}

// Builds the reference pixels. SDL_image decodes the JPEG, with the RWops freed by it because of
// the 1, and the result is then converted to `format`. Either step failing gives an empty handle,
// which the caller asserts against.
SurfaceHandle decodedBySdlImage(const EmbeddedAsset& picture, Uint32 format) {
    const SurfaceHandle decoded(
        IMG_Load_RW(SDL_RWFromConstMem(picture.data, static_cast<int>(picture.size)), 1));
    return SurfaceHandle(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), format, 0) : nullptr);
}

// The largest difference of any colour channel, and whether every pixel is opaque.
struct Comparison {
    // Maximum absolute difference over red, green and blue only; alpha is judged by `opaque`.
    int largest = 0;
    // Taken from `got`'s alpha alone. SDL_GetRGBA reports 255 for formats without alpha, such as
    // RGB888.
    bool opaque = true;
};

// Walks rows by each surface's own pitch, since rows may be padded, and reads pixels as Uint32, so
// it suits only 32-bit formats. Sizes come from `got`; callers assert equal sizes first.
// SDL_GetRGBA unpacks each side by its own format, so different channel orders compare correctly:
// a red of 200 against 201 gives a `largest` of 1.
Comparison compare(SDL_Surface* got, SDL_Surface* expected) {
    Comparison result;
    for (int y = 0; y < got->h; ++y) {
        const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(got->pixels) +
                                                        y * got->pitch);
        const auto* b = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(expected->pixels) + y * expected->pitch);
        for (int x = 0; x < got->w; ++x) {
            Uint8 r1, g1, b1, a1, r2, g2, b2, a2;
            SDL_GetRGBA(a[x], got->format, &r1, &g1, &b1, &a1);
            SDL_GetRGBA(b[x], expected->format, &r2, &g2, &b2, &a2);
            result.largest =
                std::max({result.largest, std::abs(r1 - r2), std::abs(g1 - g2), std::abs(b1 - b2)});
            result.opaque = result.opaque && a1 == 255;
        }
    }
    return result;
}

}  // namespace

TEST(JpegDecoder, PicturesDecodeStraightIntoEachWindowFormatAsSdlImageDecodesThem) {
    // IMG_Init returns the flags it managed to load; the JPEG bit must be among them.
    ASSERT_NE(0, IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG);
    // The two formats with an unused byte and the two with alpha, each in both channel orders.
    const Uint32 formats[] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888,
                              SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ABGR8888};
    for (const char* name : {"title_card.jpg", "diagram_complete.jpg", "autoplay_on.jpg"}) {
        const EmbeddedAsset& picture = asset(name);
        for (Uint32 format : formats) {
            std::string error;
            // An empty handle means there are no pixels to reuse.
            SurfaceHandle noSpare;
            const SurfaceHandle direct =
                decodeJpegDirect(picture.data, picture.size, format, noSpare, error);
            ASSERT_TRUE(direct) << name << " in " << SDL_GetPixelFormatName(format) << ": "
                                << error;
            const SurfaceHandle expected = decodedBySdlImage(picture, format);
            ASSERT_TRUE(expected);
            EXPECT_EQ(format, direct->format->format);
            ASSERT_EQ(expected->w, direct->w) << name;
            ASSERT_EQ(expected->h, direct->h) << name;
            const Comparison c = compare(direct.get(), expected.get());
            // A difference of 1 lets the direct decoder round differently from SDL_image's decode
            // and conversion.
            EXPECT_LE(c.largest, 1) << name << " in " << SDL_GetPixelFormatName(format);
            EXPECT_TRUE(c.opaque) << name << " in " << SDL_GetPixelFormatName(format);
        }
    }
    IMG_Quit();
}

TEST(JpegDecoder, DamagedDataIsAnErrorAndOtherDataIsLeftToSdlImage) {
    const EmbeddedAsset& picture = asset("title_card.jpg");
    const std::vector<unsigned char> whole(picture.data, picture.data + picture.size);
    // The first 200 bytes: a valid start whose image data never arrives.
    std::vector<unsigned char> header(whole.begin(), whole.begin() + 200);
    std::vector<unsigned char> scrambled = whole;
    // Bytes 2 to 399 are overwritten, keeping the two-byte JPEG start-of-image marker so the data
    // is still taken as a JPEG.
    std::fill(scrambled.begin() + 2, scrambled.begin() + 400, 0x5A);
    const struct {
        const char* what;
        std::vector<unsigned char> data;
        Uint32 format;
        // The bitmap signature and RGB565, a 16-bit format, are both expected to give no surface
        // and an empty error.
        bool error;  // false: no surface and no error, left to SDL_image
    } rows[] = {
        {"cut off after its header", header, SDL_PIXELFORMAT_RGB888, true},
        {"its markers overwritten", scrambled, SDL_PIXELFORMAT_RGB888, true},
        {"not a JPEG", {'B', 'M', 0, 0, 0, 0}, SDL_PIXELFORMAT_RGB888, false},
        {"a format it does not write", whole, SDL_PIXELFORMAT_RGB565, false},
    };
    for (const auto& row : rows) {
        std::string error;
        SurfaceHandle noSpare;
        const SurfaceHandle surface =
            decodeJpegDirect(row.data.data(), row.data.size(), row.format, noSpare, error);
        EXPECT_FALSE(surface) << row.what;
        // An error must be reported exactly when the row expects one.
        EXPECT_EQ(row.error, !error.empty()) << row.what << ": " << error;
    }
}

// The pixels of a picture no longer needed are decoded into when they fit, and left otherwise.
TEST(JpegDecoder, ASpareOfThePicturesSizeIsDecodedInto) {
    const Uint32 format = SDL_PIXELFORMAT_RGB888;
    const EmbeddedAsset& before = asset("call_list_5.jpg");
    const EmbeddedAsset& next = asset("call_list_10.jpg");
    const EmbeddedAsset& small = asset("autoplay_on.jpg");
    std::string error;
    SurfaceHandle none;
    // A decode with no spare, kept as the exact reference for both reuses below.
    const SurfaceHandle fresh = decodeJpegDirect(next.data, next.size, format, none, error);
    ASSERT_TRUE(fresh) << error;

    // The test relies on this picture having the same size as `next`, and on `small` differing
    // from it.
    SurfaceHandle spare = decodeJpegDirect(before.data, before.size, format, none, error);
    ASSERT_TRUE(spare) << error;
    const SDL_Surface* pixels = spare.get();
    const SurfaceHandle reused = decodeJpegDirect(next.data, next.size, format, spare, error);
    ASSERT_TRUE(reused) << error;
    // The same surface comes back with new pixels, and the handle has been moved out of `spare`.
    EXPECT_EQ(pixels, reused.get());
    EXPECT_FALSE(spare);
    EXPECT_EQ(0, compare(reused.get(), fresh.get()).largest);

    SurfaceHandle other = decodeJpegDirect(small.data, small.size, format, none, error);
    ASSERT_TRUE(other) << error;
    const SDL_Surface* kept = other.get();
    // A spare of another size stays with the caller, and a new surface is made instead.
    const SurfaceHandle notReused = decodeJpegDirect(next.data, next.size, format, other, error);
    ASSERT_TRUE(notReused) << error;
    EXPECT_EQ(kept, other.get());
    EXPECT_EQ(0, compare(notReused.get(), fresh.get()).largest);
}

}  // namespace show
