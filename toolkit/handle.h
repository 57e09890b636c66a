#pragma once
#include <memory>

namespace show {

// Frees a library's object with the library's own function when the last owner lets it go.
template <auto Free>
struct FreeWith {
    template <typename T>
    void operator()(T* object) const {
        Free(object);
    }
};

// An owned object of a C library (a texture, a surface, a codec context) that frees itself:
// `Handle<SDL_Texture, SDL_DestroyTexture>`. Functions that free through a pointer to the pointer
// (FFmpeg's `av_frame_free(AVFrame**)`) are given a one-line wrapper that takes the pointer.
template <typename T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace show
