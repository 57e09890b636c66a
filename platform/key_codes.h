#pragma once
#include <cstdint>

// Windows virtual-key codes and modifier bits, as the key handler receives them.
constexpr int16_t VK_RETURN = 13;
constexpr int16_t VK_SHIFT = 16;
constexpr int16_t VK_ESCAPE = 27;
constexpr int16_t VK_SPACE = 32;
constexpr int16_t VK_LEFT = 37;
constexpr int16_t VK_UP = 38;
constexpr int16_t VK_RIGHT = 39;
constexpr int16_t VK_DOWN = 40;
constexpr int16_t VK_Q = 81;
constexpr int16_t VK_R = 82;
constexpr int16_t VK_X = 88;

constexpr int16_t kShiftMask = 1;
constexpr int16_t kCtrlMask = 2;
constexpr int16_t kAltMask = 4;
