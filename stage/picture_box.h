#pragma once
#include <string>

#include "element.h"
#include "picture.h"

namespace show {

// A picture element. With Stretch off it takes its picture's natural size whenever a picture is
// assigned or Stretch is switched off; a size set afterwards shows the picture unscaled from the
// top-left corner, cut at the element's edges. With Stretch on the picture is scaled to the
// element's size, and a new picture keeps that size.
class PictureBox : public StageElement {
public:
    using StageElement::StageElement;

    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
    const Picture* picture() const { return picture_; }
    void setPicture(const Picture* picture);
    const std::string& toolTipText() const { return toolTip_; }
    void setToolTipText(const std::string& text) { assign(toolTip_, text); }

private:
    void takeNaturalSize();

    bool stretch_ = false;
    const Picture* picture_ = nullptr;
    std::string toolTip_;
};

}  // namespace show
