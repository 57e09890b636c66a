/*
 * With Stretch off, setting Stretch or a picture resizes the box to the picture's natural size;
 * null leaves it.
 */
#include "picture_box.h"

namespace show {

void PictureBox::setStretch(bool stretch) {
    assign(stretch_, stretch);
    if (!stretch_) takeNaturalSize();
}

void PictureBox::setPicture(const Picture* picture) {
    assign(picture_, picture);
    if (!stretch_) takeNaturalSize();
}

void PictureBox::takeNaturalSize() {
    if (picture_) setSize(picture_->naturalWidth(), picture_->naturalHeight());
}

}  // namespace show
