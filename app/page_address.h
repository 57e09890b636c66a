#pragma once
#include <ostream>
#include <string_view>

#include "app/command_line.h"

namespace show {

// Reads the page's own parameters from the query of its address ("?captions&slide=3", with or
// without the "?") into `options`:
//   captions          captions from the start ("0", "false", "off" or "no" leave them off)
//   kiosk[=SECONDS]   kiosk mode, SECONDS without input before the start screen (default 300)
//   slide=N           "Click to Start" opens slide N (0 to 23) instead of slide 0
// Every other parameter is ignored without a word: links carry the tags that advertising and
// social sites add. An own parameter with a value it cannot use is ignored with one line to
// `notes`. Nothing in the address stops the show.
void readPageAddress(std::string_view query, ShowOptions& options, std::ostream& notes);

}  // namespace show
