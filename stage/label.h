#pragma once
#include <cstdint>
#include <string>

#include "element.h"
#include "platform/text_measurer.h"

namespace show {

// 0xRRGGBB.
using Rgb = uint32_t;

enum class Alignment { Left, Right, Center };

// A text label that sizes itself to its caption: whenever the caption changes, Width and Height
// become the caption's extent in the label's font. Its background is painted.
class Label : public StageElement {
public:
    Label(std::string name, StageChanges& changes, const TextMeasurer& measurer)
        : StageElement(std::move(name), -1, changes), measurer_(measurer) {}

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    Rgb foreColor() const { return foreColor_; }
    void setForeColor(Rgb color) { assign(foreColor_, color); }
    Rgb backColor() const { return backColor_; }
    void setBackColor(Rgb color) { assign(backColor_, color); }
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& font);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { assign(alignment_, alignment); }

private:
    void fitToCaption();

    const TextMeasurer& measurer_;
    std::string caption_;
    Rgb foreColor_ = 0x000000;
    // The usual button-face grey that labels have until given a colour of their own.
    Rgb backColor_ = 0xF0F0F0;
    FontSpec font_;
    Alignment alignment_ = Alignment::Left;
};

// A one-pixel line between two points; the stage holds one that is never shown.
class Line : public StageElement {
public:
    Line(std::string name, StageChanges& changes) : StageElement(std::move(name), -1, changes) {}

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb color = 0;

    bool hitBy(double, double) const override { return false; }
};

}  // namespace show
