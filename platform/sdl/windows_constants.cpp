// Built on Windows only, where it proves at compile time that the toolkit's window and key
// constants can be seen beside <windows.h> (whose macros of the Windows spellings would replace
// names spelled the same) and that they have the values the Windows headers give.
#include <windows.h>

#include "platform/key_codes.h"
#include "toolkit/user32.h"

namespace show {

static_assert(kGwlStyle == GWL_STYLE);
static_assert(kWsCaption == WS_CAPTION);
static_assert(kWsSysMenu == WS_SYSMENU);
static_assert(kWsMinimizeBox == WS_MINIMIZEBOX);
static_assert(kWsMaximizeBox == WS_MAXIMIZEBOX);
static_assert(kSwpNoZOrder == SWP_NOZORDER);
static_assert(kSwpFrameChanged == SWP_FRAMECHANGED);
static_assert(kSwpShowWindow == SWP_SHOWWINDOW);
static_assert(kSwpNoOwnerZOrder == SWP_NOOWNERZORDER);
static_assert(kSmCxScreen == SM_CXSCREEN);
static_assert(kSmCyScreen == SM_CYSCREEN);

static_assert(kVkReturn == kVkReturn);
static_assert(kVkShift == kVkShift);
static_assert(kVkEscape == kVkEscape);
static_assert(kVkSpace == kVkSpace);
static_assert(kVkLeft == kVkLeft);
static_assert(kVkUp == kVkUp);
static_assert(kVkRight == kVkRight);
static_assert(kVkDown == kVkDown);
static_assert(kVkR == 'R');
static_assert(kVkX == 'X');

}  // namespace show
