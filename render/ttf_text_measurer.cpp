#include "ttf_text_measurer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "assets/embedded_assets.h"
#include "shaped_text.h"

namespace show {

namespace {

// Text shaped once in each font opened ahead: its letters and digits are then loaded.
const char* const kSampleText = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789";

const char* fontFile(const FontSpec& font) {
    if (font.face == "Times New Roman") return "LiberationSerif-BoldItalic.ttf";
    return font.bold ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf";
}

}  // namespace

TtfFonts::TtfFonts() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
}

TtfFonts::~TtfFonts() {
    waitForBackground();
    // Every font is closed before the library.
    fonts_.clear();
    fallbackFonts_.clear();
    TTF_Quit();
}

void TtfFonts::openInBackground(std::vector<FontSpec> fonts) {
    waitForBackground();
    try {
        opening_ = std::thread([this, fonts = std::move(fonts)] {
            // Shaping the first text in a font builds its shaping plan and loads glyphs, which
            // takes longer than opening it.
            try {
                for (const FontSpec& font : fonts) openNow(font, kSampleText);
            } catch (const std::exception&) {
                // The same failure comes again, and is reported, when the font is next asked for.
            }
        });
    } catch (const std::system_error&) {
        // No thread to be had: each font opens when it is first asked for.
    }
}

void TtfFonts::waitForBackground() const {
    if (opening_.joinable()) opening_.join();
}

TTF_Font* TtfFonts::open(const FontSpec& font) const {
    waitForBackground();
    return openNow(font);
}

TTF_Font* TtfFonts::openNow(const FontSpec& font, const char* sample) const {
    const char* file = fontFile(font);
    const int px = fontPixelSize(font);
    auto key = std::make_pair(file, px);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    const EmbeddedAsset* asset = findEmbeddedAsset(file);
    if (!asset) throw std::runtime_error(std::string("font not built in: ") + file);
    TTF_Font* opened =
        TTF_OpenFontRW(SDL_RWFromConstMem(asset->data, static_cast<int>(asset->size)), 1, px);
    if (!opened) throw std::runtime_error(std::string("TTF_OpenFont: ") + TTF_GetError());
    fonts_[key].reset(opened);
    int w = 0, h = 0;
    if (sample) TTF_SizeUTF8(opened, sample, &w, &h);
    return opened;
}

TTF_Font* TtfFonts::font(const FontSpec& font, int number) const {
    if (number <= 0 || number > static_cast<int>(fallbackFiles_.size())) return open(font);
    const auto key = std::make_pair(number, fontPixelSize(font));
    auto it = fallbackFonts_.find(key);
    if (it == fallbackFonts_.end()) {
        const std::string& file = fallbackFiles_[static_cast<std::size_t>(number - 1)];
        it = fallbackFonts_.emplace(key, FontHandle(TTF_OpenFont(file.c_str(), key.second))).first;
    }
    return it->second.get();
}

int TtfFonts::chooseFont(const FontSpec& face, char32_t c, int preferred) const {
    const auto has = [&](int number) {
        TTF_Font* f = font(face, number);
        return f && TTF_GlyphIsProvided32(f, c) != 0;
    };
    if (has(preferred)) return preferred;
    if (preferred != 0 && has(0)) return 0;
    const int found = static_cast<int>(fallbackFiles_.size());
    for (int number = 1; number <= found; ++number) {
        if (number != preferred && has(number)) return number;
    }
    if (missing_.count(c)) return 0;
    const std::string file = fallback_.fileFor(c);
    if (!file.empty() &&
        std::find(fallbackFiles_.begin(), fallbackFiles_.end(), file) == fallbackFiles_.end()) {
        fallbackFiles_.push_back(file);
        if (has(found + 1)) return found + 1;
    }
    missing_.insert(c);
    return 0;
}

PixelSize TtfFonts::measure(const FontSpec& font, const std::string& text) const {
    return {lineWidth(shapeLine(*this, font, text)), TTF_FontHeight(open(font))};
}

}  // namespace show
