/*
 * Formats element names and tests points against the rectangle: its left and top edges count as
 * hits, its right and bottom do not.
 */
#include "element.h"

namespace show {

std::string StageElement::displayName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

bool StageElement::hitBy(double x, double y) const {
    return visible_ && x >= left_ && x < left_ + width_ && y >= top_ && y < top_ + height_;
}

}  // namespace show
