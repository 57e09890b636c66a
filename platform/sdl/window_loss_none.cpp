#include <SDL.h>

#include "window_loss.h"

// No window system here lets another program destroy the window under the show.
namespace show {

WindowLoss::WindowLoss() = default;
WindowLoss::~WindowLoss() = default;
void WindowLoss::watch(SDL_Window*) {}
void WindowLoss::notice(const SDL_Event&) {}
void WindowLoss::beforeFreeing(SDL_Window*) {}

}  // namespace show
