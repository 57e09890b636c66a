#pragma once
#include <string>

namespace show {

// The page's own address, as the browser's location bar shows it.

// Its query ("?captions&slide=3") and its hash ("#slide=5"), each empty when there is none.
std::string pageQuery();
std::string pageHash();

// Puts `hash` ("#slide=5", or empty for none) in the address in place of the one there, without
// a step in the browser's history and without reloading: a copy of the address then opens what
// is on screen.
void replacePageHash(const std::string& hash);

}  // namespace show
