#pragma once
#include <ostream>
#include <string>
#include <string_view>

#include "app/command_line.h"

namespace show {

// Reads the page's own parameters from the query of its address ("?captions&slide=3", with or
// without the "?") into `options`:
//   captions          captions from the start ("0", "false", "off" or "no" leave them off)
//   kiosk[=SECONDS]   kiosk mode, SECONDS without input before the start screen (default 300)
//   slide=N           "Click to Start" opens slide N (0 to 23) instead of slide 0
//   resume=0          no offer to continue where the last viewing ended, and no place kept
// Every other parameter is ignored without a word: links carry the tags that advertising and
// social sites add. An own parameter with a value it cannot use is ignored with one line to
// `notes`. Nothing in the address stops the show.
void readPageAddress(std::string_view query, ShowOptions& options, std::ostream& notes);

// Reads the slide the address's hash names ("#slide=5"), which the page keeps in step with the
// show: read after the query, it wins over the query's slide=N. Anything else in the hash (an
// anchor of the page's own) is ignored without a word; a slide it cannot open, with one line.
void readPageHash(std::string_view hash, ShowOptions& options, std::ostream& notes);

// The hash that names the slide on screen ("#slide=5"), so that a copy of the address opens it;
// empty on the start screen and the closing slide, which a link does not open.
std::string slideHash(int slide);

}  // namespace show
