/*
 * Resizes a label to its caption's measured extent, converted from pixels to twips, whenever its
 * caption or font is set.
 */
#include "label.h"

#include "platform/units.h"

namespace show {

void Label::setCaption(const std::string& caption) {
    assign(caption_, caption);
    fitToCaption();
}

void Label::setFont(const FontSpec& font) {
    font_ = font;
    fitToCaption();
}

void Label::fitToCaption() {
    PixelSize extent = measurer_.measure(font_, caption_);
    setSize(extent.width * kTwipsPerPixel, extent.height * kTwipsPerPixel);
}

}  // namespace show
