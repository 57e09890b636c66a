#include <SDL.h>

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "jpeg_decoder.h"

namespace show {

namespace {

struct Failure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's own handler ends the process; this one goes back to the decoder with the reason.
[[noreturn]] void fail(j_common_ptr decoder) {
    auto* failure = reinterpret_cast<Failure*>(decoder->err);
    failure->manager.format_message(decoder, failure->message);
    std::longjmp(failure->jump, 1);
}

// The libjpeg-turbo output whose bytes are the pixel format's, or JCS_UNKNOWN. A 32-bit ARGB pixel
// is the bytes B, G, R, A on a little-endian machine; formats with alpha get it set opaque.
J_COLOR_SPACE layoutOf(Uint32 pixelFormat) {
    constexpr bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    switch (pixelFormat) {
        case SDL_PIXELFORMAT_ARGB8888:
            return little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
        case SDL_PIXELFORMAT_RGB888:
            return little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
        case SDL_PIXELFORMAT_ABGR8888:
            return little ? JCS_EXT_RGBA : JCS_EXT_ABGR;
        case SDL_PIXELFORMAT_BGR888:
            return little ? JCS_EXT_RGBX : JCS_EXT_XBGR;
        default:
            return JCS_UNKNOWN;
    }
}

// Warnings about damaged data are not printed: what cannot be decoded is reported by the caller.
void ignore(j_common_ptr) {}

// Decodes into the spare surface when it fits (taking it: *spare becomes null), else into one made
// once the size is known; false with the reason on any failure. Only plain C data lives here, as
// longjmp skips destructors.
bool decodeInto(const unsigned char* data, unsigned long size, Uint32 pixelFormat,
                J_COLOR_SPACE layout, SDL_Surface** spare, SDL_Surface** out, char* error) {
    jpeg_decompress_struct decoder;
    Failure failure;
    decoder.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = fail;
    failure.manager.output_message = ignore;
    SDL_Surface* volatile surface = nullptr;
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&decoder);
        SDL_FreeSurface(surface);
        SDL_strlcpy(error, failure.message, JMSG_LENGTH_MAX);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, data, size);
    jpeg_read_header(&decoder, TRUE);
    decoder.out_color_space = layout;
    jpeg_start_decompress(&decoder);
    const auto width = static_cast<int>(decoder.output_width);
    const auto height = static_cast<int>(decoder.output_height);
    SDL_Surface* fits = *spare;
    if (fits && fits->w == width && fits->h == height && fits->format->format == pixelFormat) {
        surface = fits;
        *spare = nullptr;
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixelFormat);
    }
    if (!surface) {
        jpeg_destroy_decompress(&decoder);
        SDL_strlcpy(error, SDL_GetError(), JMSG_LENGTH_MAX);
        return false;
    }
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) +
                       static_cast<std::size_t>(decoder.output_scanline) *
                           static_cast<std::size_t>(surface->pitch);
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    *out = surface;
    return true;
}

}  // namespace

SurfaceHandle decodeJpegDirect(const void* data, std::size_t size, Uint32 pixelFormat,
                               SurfaceHandle& spare, std::string& error) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    const J_COLOR_SPACE layout = layoutOf(pixelFormat);
    if (size < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || layout == JCS_UNKNOWN) return nullptr;
    SDL_Surface* surface = nullptr;
    char message[JMSG_LENGTH_MAX] = {};
    SDL_Surface* unused = spare.release();
    const bool decoded = decodeInto(bytes, static_cast<unsigned long>(size), pixelFormat, layout,
                                    &unused, &surface, message);
    spare.reset(unused);
    if (decoded) return SurfaceHandle(surface);
    error = message[0] ? message : "cannot decode the JPEG";
    return nullptr;
}

}  // namespace show
