#pragma once
#include <SDL_stdinc.h>

#include <cstddef>
#include <string>

#include "platform/sdl/sdl_handles.h"

namespace show {

// Decodes a JPEG straight into a surface of a window's 32-bit pixel format, with no 24-bit image
// in between, where libjpeg-turbo is at hand. Returns nullptr with the reason in `error` when
// the JPEG cannot be decoded, and nullptr with `error` left empty when the data is no JPEG, the
// format is not one it writes, or the build has no libjpeg-turbo: SDL_image is then the decoder.
// `spare`, the pixels of a picture no longer needed, is decoded into (and taken) when it has the
// picture's size and format, which spares the system a fresh block of memory to clear.
SurfaceHandle decodeJpegDirect(const void* data, std::size_t size, Uint32 pixelFormat,
                               SurfaceHandle& spare, std::string& error);

}  // namespace show
