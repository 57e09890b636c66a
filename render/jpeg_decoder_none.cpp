/*
 * Decodes nothing: every call returns nullptr and leaves error as it was.
 */
#include "jpeg_decoder.h"

namespace show {

SurfaceHandle decodeJpegDirect(const void*, std::size_t, Uint32, SurfaceHandle&, std::string&) {
    return nullptr;
}

}  // namespace show
