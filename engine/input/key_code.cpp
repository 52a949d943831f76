/*
 * Maps keys to their script names and back by searching one shared table, so both directions
 * agree.
 */
#include "engine/input/key_code.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// "return" is the main key and "enter" the keypad one.
constexpr std::array<std::pair<KeyCode, std::string_view>, 13> kNames{{
    {KeyCode::Backspace, "backspace"},
    {KeyCode::Tab, "tab"},
    {KeyCode::Return, "return"},
    {KeyCode::Escape, "escape"},
    {KeyCode::Space, "space"},
    {KeyCode::KeypadEnter, "enter"},
    {KeyCode::UpArrow, "up"},
    {KeyCode::DownArrow, "down"},
    {KeyCode::RightArrow, "right"},
    {KeyCode::LeftArrow, "left"},
    {KeyCode::LeftAlt, "leftalt"},
    {KeyCode::LeftShift, "leftshift"},
    {KeyCode::D, "d"},
}};
}  // namespace

// Matches exactly, so "Escape" finds nothing.
std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    for (const auto& [key, text] : kNames)
        if (text == name) return key;
    return std::nullopt;
}

std::string_view ToString(KeyCode key) {
    for (const auto& [k, text] : kNames)
        if (k == key) return text;
    // Reached for None, which has no table entry; ParseKeyCode does not accept "none" in return.
    return "none";
}

}  // namespace engine
