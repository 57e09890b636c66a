/*
 * Translates SDL key codes and modifier state into Windows virtual-key codes and the key handler's
 * modifier mask. Contiguous key ranges are converted by arithmetic, the remaining keys are found
 * in a table, and anything else gives 0.
 */
#include "key_map.h"

#include "platform/key_codes.h"

namespace show {

namespace {

// Several SDL keys may share one code, as both Shift keys do.
struct KeyRow {
    SDL_Keycode key;
    int16_t code;
};

// Keys with a code of their own; letters, digits and function keys are ranges (below).
// clang-format off
const KeyRow kKeyTable[] = {
    {SDLK_BACKSPACE, 8},     {SDLK_TAB, 9},           {SDLK_RETURN, kVkReturn},
    {SDLK_KP_ENTER, kVkReturn},
    {SDLK_LSHIFT, kVkShift}, {SDLK_RSHIFT, kVkShift}, {SDLK_LCTRL, kVkControl}, {SDLK_RCTRL, kVkControl},
    {SDLK_LALT, kVkMenu},     {SDLK_RALT, kVkMenu},         {SDLK_PAUSE, 19},   {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, kVkEscape}, {SDLK_SPACE, kVkSpace}, {SDLK_PAGEUP, 33},  {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},          {SDLK_HOME, 36},         {SDLK_LEFT, kVkLeft}, {SDLK_UP, kVkUp},
    {SDLK_RIGHT, kVkRight},  {SDLK_DOWN, kVkDown},    {SDLK_PRINTSCREEN, 44}, {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},       {SDLK_LGUI, 91},         {SDLK_RGUI, 92},    {SDLK_APPLICATION, 93},
    {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},     {SDLK_KP_MINUS, 109}, {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},   {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145},
    {SDLK_SEMICOLON, 186},   {SDLK_EQUALS, 187},      {SDLK_COMMA, 188},  {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},      {SDLK_SLASH, 191},       {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220},   {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
};
// clang-format on

}  // namespace

int16_t virtualKeyCode(SDL_Keycode key) {
    // Letters map to upper-case ASCII: SDLK_c gives 'A' + 2, that is 67.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<int16_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<int16_t>('0' + (key - SDLK_0));
    // F1 to F12 become 112 to 123, so F5 gives 116; F13 to F24 continue at 124 to 135.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<int16_t>(112 + (key - SDLK_F1));
    if (key >= SDLK_F13 && key <= SDLK_F24) return static_cast<int16_t>(124 + (key - SDLK_F13));
    // SDL numbers keypad 0 after keypad 9, so it lies outside this range and is handled on its own
    // as 96.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<int16_t>(97 + (key - SDLK_KP_1));
    if (key == SDLK_KP_0) return 96;
    for (const KeyRow& row : kKeyTable) {
        if (row.key == key) return row.code;
    }
    // Keys with neither a range nor a table row fall through to here.
    return 0;
}

int16_t modifierMask(Uint16 modifiers) {
    int16_t mask = 0;
    // KMOD_SHIFT, KMOD_CTRL and KMOD_ALT each cover both sides, so either key sets the bit; other
    // modifiers such as GUI or Caps Lock are dropped.
    if (modifiers & KMOD_SHIFT) mask |= kShiftMask;
    if (modifiers & KMOD_CTRL) mask |= kCtrlMask;
    if (modifiers & KMOD_ALT) mask |= kAltMask;
    return mask;
}

}  // namespace show
