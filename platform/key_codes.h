#pragma once
#include <cstdint>

namespace show {

// Windows virtual-key codes and modifier bits, as the key handler receives them. The names are
// the Windows ones with a k prefix (kVkReturn is kVkReturn), so that <windows.h>'s macros of the
// Windows spellings leave them alone.
constexpr int16_t kVkReturn = 13;
constexpr int16_t kVkShift = 16;
constexpr int16_t kVkControl = 17;
// Alt.
constexpr int16_t kVkMenu = 18;
constexpr int16_t kVkEscape = 27;
constexpr int16_t kVkSpace = 32;
// Page Up and Page Down.
constexpr int16_t kVkPrior = 33;
constexpr int16_t kVkNext = 34;
constexpr int16_t kVkEnd = 35;
constexpr int16_t kVkHome = 36;
constexpr int16_t kVkLeft = 37;
constexpr int16_t kVkUp = 38;
constexpr int16_t kVkRight = 39;
constexpr int16_t kVkDown = 40;
constexpr int16_t kVkC = 67;
constexpr int16_t kVkG = 71;
constexpr int16_t kVkM = 77;
constexpr int16_t kVkQ = 81;
constexpr int16_t kVkR = 82;
constexpr int16_t kVkX = 88;

constexpr int16_t kShiftMask = 1;
constexpr int16_t kCtrlMask = 2;
constexpr int16_t kAltMask = 4;

}  // namespace show
