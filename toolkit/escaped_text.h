#pragma once
#include <string>
#include <string_view>

namespace show {

// Text from outside (an argument, a file name) as it can be shown on a terminal: printable
// characters as they are, a backslash or quote behind a backslash, and every other byte (control
// characters such as the escape that starts a terminal command, bytes that are not UTF-8) as \xHH.
std::string escaped(std::string_view text);

}  // namespace show
