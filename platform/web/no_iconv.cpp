// The C library's character-set conversion, left out of the page's program: its tables of Chinese,
// Japanese and Korean code pages are about 170 KB, a fifth of the program's first bytes, and
// nothing the show does needs them (its text is UTF-8 throughout; only SDL_mixer asks, for the
// text of MP3 tags, which the show never reads). Defined here, these take the place of the
// library's: every conversion is refused as unsupported, and SDL's callers handle that.
#include <iconv.h>

#include <cerrno>

extern "C" {

iconv_t iconv_open(const char*, const char*) {
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(-1);
}

size_t iconv(iconv_t, char**, size_t*, char**, size_t*) {
    errno = EBADF;
    return static_cast<size_t>(-1);
}

int iconv_close(iconv_t) { return 0; }
}
