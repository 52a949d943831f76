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
// window asks the application to quit. The window losing or regaining the
// keyboard focus is the application's focus; minimising and restoring it
// pause and resume the application.
class SdlInput {
public:
    // Either may be null where no window exists (tests feed events directly).
    SdlInput(SDL_Window* window, SDL_Renderer* renderer) : _window(window), _renderer(renderer) {}

    // Drains SDL's queue.
    void Poll();
    // Reads the drawable size into Screen and SafeArea.
    void UpdateScreenSize();
    // Turns one event into the engine's input and application state.
    void Handle(const SDL_Event& event);

private:
    void FeedTouch(TouchPhase phase, int windowX, int windowY);

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    bool _touchDown = false;
};

}  // namespace engine
