#pragma once
#include "stage.h"

namespace show {

// Names a picture element of the stage in a table, as a member of the stage: a single element, or
// an element array, whose element 0 is the one shown (the others lend it their pictures).
class StagePicture {
public:
    constexpr StagePicture(PictureBox Stage::*single) : single_(single) {}
    constexpr StagePicture(ElementArray<PictureBox> Stage::*array) : array_(array) {}

    // The element shown: the single element, or element 0 of the array.
    PictureBox& in(Stage& stage) const { return single_ ? stage.*single_ : (stage.*array_)[0]; }
    // The array, or nullptr for a single element.
    ElementArray<PictureBox>* arrayIn(Stage& stage) const {
        return array_ ? &(stage.*array_) : nullptr;
    }

private:
    PictureBox Stage::*single_ = nullptr;
    ElementArray<PictureBox> Stage::*array_ = nullptr;
};

}  // namespace show
