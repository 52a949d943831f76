#pragma once

#include "engine/input/touch.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// Turns a window's events into the engine's input, in frame step 1: the left
// mouse button becomes touch 0 (Began, Moved while held, Ended), the keys the
// engine knows go to the key state (Escape is the back key), typed text to
// the input string; a resize sets the screen size and safe area; closing the
// window asks the application to quit.
class SdlInput {
public:
    SdlInput(SDL_Window* window, SDL_Renderer* renderer) : _window(window), _renderer(renderer) {}

    // Drains SDL's queue.
    void Poll();
    // Reads the drawable size into Screen and SafeArea.
    void UpdateScreenSize();

private:
    void Handle(const SDL_Event& event);
    void FeedTouch(TouchPhase phase, int windowX, int windowY);

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    bool _touchDown = false;
};

}  // namespace engine
