#pragma once
#include <vector>

namespace show {

struct Picture;

// The pictures the show will need soon besides those on screen: the next slide's picture and the
// frames its cues show next. A renderer keeps these decoded ahead and lets go of every other.
class PicturesDue {
public:
    virtual ~PicturesDue() = default;
    // May hold a picture more than once, and pictures that are on screen already.
    virtual std::vector<const Picture*> picturesDueSoon() = 0;
};

}  // namespace show
