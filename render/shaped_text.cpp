#include "shaped_text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ttf_text_measurer.h"

namespace show {

namespace {

// A font whose line is more than this many times the size asked for has only fixed sizes.
constexpr int kFixedSizeRatio = 2;

// Sets the run's direction and script on its font for as long as it lives, then puts back what
// every other text in that font expects: left to right, no particular script.
class RunShaping {
public:
    RunShaping(TTF_Font* font, const TextRun& run) : font_(font) {
        TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, run.script.size() == 4 ? run.script.c_str() : "Zzzz");
    }
    ~RunShaping() {
        TTF_SetFontDirection(font_, TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font_, "Zzzz");
    }
    RunShaping(const RunShaping&) = delete;
    RunShaping& operator=(const RunShaping&) = delete;

private:
    TTF_Font* font_;
};

}  // namespace

std::vector<ShapedRun> shapeLine(const TtfFonts& fonts, const FontSpec& font,
                                 const std::string& line) {
    TTF_Font* own = fonts.open(font);
    const int lineHeight = TTF_FontHeight(own);
    std::vector<ShapedRun> shaped;
    for (TextRun& run : orderTextRuns(line, [&](char32_t c, int preferred) {
             return fonts.chooseFont(font, c, preferred);
         })) {
        ShapedRun s;
        s.font = fonts.font(font, run.font);
        if (!s.font) s.font = own;
        int w = 0, h = 0;
        {
            const RunShaping shaping(s.font, run);
            if (TTF_SizeUTF8(s.font, run.text.c_str(), &w, &h) != 0)
                throw std::runtime_error(std::string("TTF_SizeUTF8: ") + TTF_GetError());
        }
        const int height = TTF_FontHeight(s.font);
        if (height > kFixedSizeRatio * lineHeight)
            s.scale = static_cast<double>(lineHeight) / height;
        s.width = static_cast<int>(std::lround(w * s.scale));
        s.run = std::move(run);
        shaped.push_back(std::move(s));
    }
    return shaped;
}

int lineWidth(const std::vector<ShapedRun>& runs) {
    int width = 0;
    for (const ShapedRun& run : runs) width += run.width;
    return width;
}

SurfaceHandle renderLine(const TtfFonts& fonts, const FontSpec& font, const std::string& line,
                         SDL_Color color) {
    const std::vector<ShapedRun> runs = shapeLine(fonts, font, line);
    const int width = lineWidth(runs);
    TTF_Font* own = fonts.open(font);
    const int height = TTF_FontHeight(own);
    if (width <= 0 || height <= 0) return nullptr;
    SurfaceHandle image(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!image) return nullptr;
    SDL_FillRect(image.get(), nullptr, SDL_MapRGBA(image->format, 0, 0, 0, 0));
    int x = 0;
    for (const ShapedRun& run : runs) {
        SurfaceHandle drawn;
        {
            const RunShaping shaping(run.font, run.run);
            drawn.reset(TTF_RenderUTF8_Blended(run.font, run.run.text.c_str(), color));
        }
        if (drawn && run.scale != 1) {
            // Shrunk on its own first: a scaled blit would only pick pixels, not blend them.
            SurfaceHandle shrunk(SDL_CreateRGBSurfaceWithFormat(
                0, std::max(1, run.width),
                std::max(1, static_cast<int>(std::lround(drawn->h * run.scale))), 32,
                SDL_PIXELFORMAT_ARGB8888));
            SurfaceHandle source(
                SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            if (!shrunk || !source ||
                SDL_SoftStretchLinear(source.get(), nullptr, shrunk.get(), nullptr) != 0) {
                shrunk.reset();
            }
            drawn = std::move(shrunk);
        }
        if (drawn) {
            // Runs sit side by side without overlapping, so each is copied as it is.
            const int baseline =
                static_cast<int>(std::lround(TTF_FontAscent(run.font) * run.scale));
            SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE);
            SDL_Rect at{x, TTF_FontAscent(own) - baseline, drawn->w, drawn->h};
            SDL_BlitSurface(drawn.get(), nullptr, image.get(), &at);
        }
        x += run.width;
    }
    return image;
}

}  // namespace show
