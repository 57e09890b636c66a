#pragma once
#include <map>
#include <string>

#include "picture.h"

namespace show {

// The pictures built into the program, one Picture per file, so that elements starting with the
// same file share one picture. Natural sizes come from the files' headers.
class PictureCatalog {
public:
    PictureCatalog();
    // The picture of that file; throws if the program was built without it.
    const Picture& get(const std::string& file) const;

private:
    std::map<std::string, Picture> pictures_;
};

}  // namespace show
