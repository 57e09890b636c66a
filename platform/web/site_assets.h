#pragma once
#include <string>
#include <vector>

namespace show {

// The URLs of the pictures that are not built into the program but fetched from the site.
std::vector<std::string> siteOnlyPictures();

}  // namespace show
