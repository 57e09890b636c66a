#include "window_loss.h"

namespace show {

// No window system here lets another program destroy the window under the show.
WindowLoss::WindowLoss() = default;
WindowLoss::~WindowLoss() = default;
void WindowLoss::watch(SDL_Window*) {}
void WindowLoss::notice(const SDL_Event&) {}
void WindowLoss::beforeFreeing(SDL_Window*) {}

}  // namespace show
