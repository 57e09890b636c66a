#include "caption_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace show {

namespace {

// Caption sizes tried, largest first, in logical pixels: 28 reads from across a room on a
// 768-pixel screen, 16 is still plain at arm's length.
constexpr int kTextSizes[] = {28, 26, 24, 22, 20, 18, 16};
// The size of a caption that has to sit over the stage.
constexpr int kOverStageSize = 20;
constexpr int kMostLines = 3;
constexpr int kOverStageLines = 2;
// Room kept between the box and anything on the stage, in logical pixels.
constexpr int kClearance = 4;
constexpr const char* kEllipsis = "\xE2\x80\xA6";

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The start of the UTF-8 character before `end`.
std::size_t previousCharacter(const std::string& s, std::size_t end) {
    std::size_t at = end == 0 ? 0 : end - 1;
    while (at > 0 && continuation(s[at])) --at;
    return at;
}

// `at` moved back to the start of the character it falls in.
std::size_t characterStart(const std::string& s, std::size_t at) {
    while (at > 0 && at < s.size() && continuation(s[at])) --at;
    return at;
}

int widthOf(const std::string& text, const FontSpec& font, const TextMeasurer& measurer) {
    return text.empty() ? 0 : measurer.measure(font, text).width;
}

// The end of the UTF-8 character that starts at `at`.
std::size_t nextCharacter(const std::string& s, std::size_t at) {
    ++at;
    while (at < s.size() && continuation(s[at])) ++at;
    return at;
}

// The longest start of the word that fits the width, at least one character.
std::size_t fittingPrefix(const std::string& word, int maxWidth, const FontSpec& font,
                          const TextMeasurer& measurer) {
    std::size_t fits = 0, tooLong = word.size() + 1;
    for (;;) {
        std::size_t middle = characterStart(word, (fits + tooLong) / 2);
        if (middle <= fits) middle = nextCharacter(word, fits);
        if (middle >= tooLong) break;
        if (widthOf(word.substr(0, middle), font, measurer) <= maxWidth) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    return fits > 0 ? fits : nextCharacter(word, 0);
}

struct Wrapped {
    std::vector<std::string> lines;
    bool cut = false;
};

Wrapped wrap(const std::string& flow, int maxWidth, int maxLines, const FontSpec& font,
             const TextMeasurer& measurer) {
    Wrapped wrapped;
    std::string line;
    std::size_t at = 0;
    while (at < flow.size()) {
        std::size_t end = flow.find(' ', at);
        if (end == std::string::npos) end = flow.size();
        std::string word = flow.substr(at, end - at);
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (widthOf(candidate, font, measurer) <= maxWidth) {
            line = candidate;
            at = end + 1;
            continue;
        }
        if (static_cast<int>(wrapped.lines.size()) + 1 == maxLines) {
            wrapped.cut = true;
            break;
        }
        if (!line.empty()) {
            wrapped.lines.push_back(std::move(line));
            line.clear();
            continue;
        }
        // A word wider than a whole line is broken where it reaches the edge.
        const std::size_t prefix = fittingPrefix(word, maxWidth, font, measurer);
        wrapped.lines.push_back(word.substr(0, prefix));
        at += prefix;
    }
    if (wrapped.cut) {
        // The last line ends in an ellipsis: whatever of the line does not leave room for it goes.
        if (line.empty())
            line = flow.substr(at, fittingPrefix(flow.substr(at), maxWidth, font, measurer));
        while (!line.empty() && widthOf(line + kEllipsis, font, measurer) > maxWidth) {
            const std::size_t space = line.rfind(' ');
            line.erase(space != std::string::npos && space > 0
                           ? space
                           : previousCharacter(line, line.size()));
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        line += kEllipsis;
    }
    if (!line.empty()) wrapped.lines.push_back(std::move(line));
    return wrapped;
}

struct Gap {
    int top;
    int bottom;
};

// The bands across the whole window that no occupied area reaches, lowest first.
std::vector<Gap> freeBands(PixelSize window, const std::vector<PixelRect>& occupied) {
    std::vector<std::pair<int, int>> taken;
    for (const PixelRect& r : occupied) {
        if (r.width <= 0 || r.height <= 0) continue;
        if (r.x >= window.width || r.x + r.width <= 0) continue;
        const int top = std::max(0, r.y), bottom = std::min(window.height, r.y + r.height);
        if (top < bottom) taken.emplace_back(top, bottom);
    }
    std::sort(taken.begin(), taken.end());
    std::vector<Gap> gaps;
    int free = 0;
    for (const auto& [top, bottom] : taken) {
        if (top > free) gaps.push_back({free, top});
        free = std::max(free, bottom);
    }
    if (free < window.height) gaps.push_back({free, window.height});
    std::reverse(gaps.begin(), gaps.end());
    return gaps;
}

struct Size {
    FontSpec font;
    int lineHeight;
    int paddingX;
    int paddingY;
};

Size sizeFor(int logicalSize, double scale, const TextMeasurer& measurer) {
    const int pixels = std::max(1, static_cast<int>(std::lround(logicalSize * scale)));
    const FontSpec font = captionFont(pixels);
    return {font, measurer.measure(font, "Ag").height, pixels / 2, std::max(1, pixels / 6)};
}

CaptionLayout boxed(const Size& size, std::vector<std::string> lines, PixelSize window, int top,
                    int height, const TextMeasurer& measurer) {
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, widthOf(line, size.font, measurer));
    CaptionLayout layout;
    layout.box.width = widest + 2 * size.paddingX;
    layout.box.height = static_cast<int>(lines.size()) * size.lineHeight + 2 * size.paddingY;
    layout.box.x = (window.width - layout.box.width) / 2;
    layout.box.y = top + (height - layout.box.height) / 2;
    layout.font = size.font;
    layout.lineHeight = size.lineHeight;
    layout.lines = std::move(lines);
    return layout;
}

}  // namespace

FontSpec captionFont(int pixelSize) { return FontSpec{"Arial", pixelSize * 0.75, false, false}; }

std::string captionFlow(const std::string& text, int maxWidth, int maxLines) {
    // Every glyph of the caption font at its sizes is wider than a pixel per byte it takes, so no
    // line holds more bytes than it is pixels wide.
    const std::size_t most = static_cast<std::size_t>(std::max(1, maxWidth)) *
                             static_cast<std::size_t>(std::max(1, maxLines));
    std::string flow;
    for (std::size_t i = 0; i < text.size() && flow.size() < most; ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            if (!flow.empty() && flow.back() != ' ') flow += ' ';
        } else {
            flow += c;
        }
    }
    if (flow.size() >= most) flow.erase(characterStart(flow, most));
    while (!flow.empty() && flow.back() == ' ') flow.pop_back();
    return flow;
}

std::vector<std::string> wrapCaption(const std::string& flow, int maxWidth, int maxLines,
                                     const FontSpec& font, const TextMeasurer& measurer) {
    return wrap(flow, maxWidth, maxLines, font, measurer).lines;
}

std::optional<CaptionLayout> layOutCaption(const std::string& text, PixelSize window, double scale,
                                           const std::vector<PixelRect>& occupied,
                                           const TextMeasurer& measurer) {
    if (text.empty() || window.width <= 0 || window.height <= 0) return std::nullopt;
    const int clearance = static_cast<int>(std::lround(kClearance * scale));
    const std::vector<Gap> gaps = freeBands(window, occupied);
    const auto linesIn = [&](const Gap& gap, const Size& size) {
        const int room = gap.bottom - gap.top - 2 * clearance - 2 * size.paddingY;
        return std::min(kMostLines, room / std::max(1, size.lineHeight));
    };
    const auto maxWidthFor = [&](const Size& size) {
        return std::max(1, window.width - 2 * clearance - 2 * size.paddingX);
    };
    for (int logicalSize : kTextSizes) {
        const Size size = sizeFor(logicalSize, scale, measurer);
        const int maxWidth = maxWidthFor(size);
        const std::string flow = captionFlow(text, maxWidth, kMostLines);
        if (flow.empty()) return std::nullopt;
        const Wrapped wrapped = wrap(flow, maxWidth, kMostLines, size.font, measurer);
        for (const Gap& gap : gaps) {
            if (wrapped.cut || static_cast<int>(wrapped.lines.size()) > linesIn(gap, size))
                continue;
            return boxed(size, wrapped.lines, window, gap.top, gap.bottom - gap.top, measurer);
        }
    }
    // Nothing holds all of it: the free band with room for the most lines at the smallest size
    // shows what fits.
    const Size smallest = sizeFor(kTextSizes[std::size(kTextSizes) - 1], scale, measurer);
    const Gap* best = nullptr;
    for (const Gap& gap : gaps) {
        if (linesIn(gap, smallest) >= 1 &&
            (!best || linesIn(gap, smallest) > linesIn(*best, smallest))) {
            best = &gap;
        }
    }
    const int maxWidth = maxWidthFor(smallest);
    const std::string flow = captionFlow(text, maxWidth, kMostLines);
    if (best) {
        return boxed(smallest,
                     wrap(flow, maxWidth, linesIn(*best, smallest), smallest.font, measurer).lines,
                     window, best->top, best->bottom - best->top, measurer);
    }
    const Size over = sizeFor(kOverStageSize, scale, measurer);
    const int overWidth = maxWidthFor(over);
    CaptionLayout layout = boxed(over,
                                 wrap(captionFlow(text, overWidth, kOverStageLines), overWidth,
                                      kOverStageLines, over.font, measurer)
                                     .lines,
                                 window, 0, 0, measurer);
    layout.box.y = window.height - layout.box.height;
    return layout;
}

}  // namespace show
