/*
 * Sends clipboard text to the installed backend, or to a string in memory when there is none.
 */
#include "engine/platform/clipboard.h"

#include "engine/core/reset_registry.h"

namespace engine {

namespace {

struct ClipboardState {
    Clipboard::Backend backend;
    std::string memory;
};

ClipboardState& State() {
    static ClipboardState state;
    return state;
}

const bool kClipboardReset = ResetRegistry::Register([] { State() = {}; });

}  // namespace

std::string Clipboard::GetText() {
    (void)kClipboardReset;
    auto& state = State();
    return state.backend.get ? state.backend.get() : state.memory;
}

void Clipboard::SetText(const std::string& text) {
    auto& state = State();
    if (state.backend.set) state.backend.set(text);
    else state.memory = text;
}

void Clipboard::SetBackend(Backend backend) {
    // A backend with only one of its two functions is dropped whole; otherwise copying and pasting
    // would use different places.
    if (!backend.get || !backend.set) backend = {};
    // The text in memory is kept, so it can be read again once the backend is removed.
    State().backend = std::move(backend);
}

}  // namespace engine
