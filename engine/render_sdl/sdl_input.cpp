/*
 * Drains SDL's event queue into the engine's shared input, screen and application state. Poll
 * hands each event to Handle, which either acts on the application or feeds InputFeed. Mouse
 * positions pass through FeedTouch, which scales them by the size UpdateScreenSize last stored in
 * Screen, so that size has to be set before the first touch. _touchDown links the button, motion
 * and focus events, so a touch that began gets one end, either Ended or Cancelled.
 */
#include "engine/render_sdl/sdl_input.h"

#include <SDL.h>

#include <optional>

#include "engine/camera/safe_area.h"
#include "engine/core/application.h"
#include "engine/input/input.h"

namespace engine {

namespace {

// A key that is not listed gives nullopt, and Handle then drops the event.
std::optional<KeyCode> ToKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_d: return KeyCode::D;
        default: return std::nullopt;
    }
}

}  // namespace

void SdlInput::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void SdlInput::UpdateScreenSize() {
    int width = 0, height = 0;
    // A failed query or an empty size keeps the last good values, so Screen never gets a zero size
    // from here.
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0 || width <= 0 || height <= 0) return;
    // A desktop window has no notch or rounded corners.
    SafeArea::Set({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
    Screen::SetSize(width, height);
}

// Window points to screen pixels from the bottom-left, as touches are read.
void SdlInput::FeedTouch(TouchPhase phase, int windowX, int windowY) {
    // With no window the sizes stay 0 and both factors become 1, so event positions count as
    // screen pixels.
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    const float sx = windowW > 0 ? static_cast<float>(Screen::width) / static_cast<float>(windowW) : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(Screen::height) / static_cast<float>(windowH) : 1.0f;
    // For a 400x800 window on an 800x1600 screen both factors are 2, so a click at (100, 200)
    // becomes (200, 1600 - 400) = (200, 1200).
    const Vector2 position{static_cast<float>(windowX) * sx,
                           static_cast<float>(Screen::height) - static_cast<float>(windowY) * sy};
    InputFeed::Touch(0, phase, position);
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) Application::Quit();
            // A drag the window no longer sees must not leave the finger down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && _touchDown) {
                // A focus event carries no position, so the mouse is asked for its last one.
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                FeedTouch(TouchPhase::Cancelled, x, y);
                _touchDown = false;
            }
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: Application::SetPaused(false); break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A second press while the finger is down is ignored, so Began is not fed twice for
            // one touch.
            if (event.button.button != SDL_BUTTON_LEFT || _touchDown) break;
            _touchDown = true;
            FeedTouch(TouchPhase::Began, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (_touchDown) FeedTouch(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            // After a focus loss cancelled the touch, the late button release lands here and is
            // dropped.
            if (event.button.button != SDL_BUTTON_LEFT || !_touchDown) break;
            _touchDown = false;
            FeedTouch(TouchPhase::Ended, event.button.x, event.button.y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats key-down events while a key is held; only the first one reaches the key
            // state.
            if (event.key.repeat) break;
            if (const auto key = ToKeyCode(event.key.keysym.sym)) {
                if (event.type == SDL_KEYDOWN) InputFeed::KeyDown(*key);
                else InputFeed::KeyUp(*key);
            }
            break;
        case SDL_TEXTINPUT:
            InputFeed::Text(event.text.text);
            break;
        default:
            break;
    }
}

}  // namespace engine
