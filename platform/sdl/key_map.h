#pragma once
#include <SDL_keyboard.h>

#include <cstdint>

namespace show {

// The Windows virtual-key code of an SDL key, or 0 for a key that has none here.
int16_t virtualKeyCode(SDL_Keycode key);

// The key handler's modifier mask (Shift 1, Ctrl 2, Alt 4) of SDL's modifier state.
int16_t modifierMask(Uint16 modifiers);

}  // namespace show
