#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game reads. On the phone the platform back key arrives as
// Escape.
enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    KeypadEnter,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    LeftAlt,
    LeftShift,
    D,
};

// Lower-case names as scripts write them: "escape", "return", "enter"
// (keypad), "backspace", "tab", "space", "up", "down", "left", "right",
// "leftalt", "leftshift", "d".
std::optional<KeyCode> ParseKeyCode(std::string_view name);
std::string_view ToString(KeyCode key);

}  // namespace engine
