/*
 * Connects the engine's clipboard to SDL's with one function that reads text and one that writes
 * it.
 */
#include "engine/render_sdl/sdl_clipboard.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/clipboard.h"

namespace engine {

void InstallSdlClipboard() {
    Clipboard::SetBackend({
        [] {
            // SDL allocates this string, so it is copied before SDL_free releases it; null becomes
            // empty text.
            char* text = SDL_GetClipboardText();
            std::string copy = text ? text : "";
            SDL_free(text);
            return copy;
        },
        [](const std::string& text) {
            if (SDL_SetClipboardText(text.c_str()) != 0)
                Log::Warning(std::string("[Renderer] Cannot put text on the clipboard: ") + SDL_GetError());
        },
    });
}

}  // namespace engine
