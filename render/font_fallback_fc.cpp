#include <fontconfig/fontconfig.h>

#include <cstring>

#include "font_fallback.h"

namespace show {

namespace {

// The Noto families are the distribution's fonts for every script and for emoji; among them the
// plain sans faces match the show's own face best.
int preference(const char* family) {
    if (std::strncmp(family, "Noto Sans", 9) == 0 &&
        std::strncmp(family, "Noto Sans Mono", 14) != 0)
        return 0;
    if (std::strncmp(family, "Noto", 4) == 0) return 1;
    return -1;
}

}  // namespace

// The configuration is loaded when a character is first looked up: reading it takes far longer
// than anything else the fonts do, and most text never needs it.
struct FontFallback::System {
    bool loaded = false;
    FcConfig* config = nullptr;
};

FontFallback::FontFallback() : system_(std::make_unique<System>()) {}

FontFallback::~FontFallback() {
    if (system_->config) FcConfigDestroy(system_->config);
}

std::string FontFallback::fileFor(char32_t c) const {
    if (!system_->loaded) {
        system_->loaded = true;
        system_->config = FcInitLoadConfigAndFonts();
    }
    FcConfig* config = system_->config;
    if (!config) return {};
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Noto Sans"));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    std::string best;
    int bestPreference = 2;
    for (int i = 0; sorted && i < sorted->nfont && bestPreference > 0; ++i) {
        FcPattern* font = sorted->fonts[i];
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        FcCharSet* has = nullptr;
        if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch ||
            FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch ||
            !FcCharSetHasChar(has, c))
            continue;
        const int rank = preference(reinterpret_cast<const char*>(family));
        if (rank >= 0 && rank < bestPreference) {
            bestPreference = rank;
            best = reinterpret_cast<const char*>(file);
        }
    }
    if (sorted) FcFontSetDestroy(sorted);
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return best;
}

}  // namespace show
