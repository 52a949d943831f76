#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"

namespace engine {

// Parses an HTML colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex
// digits in either case) or a colour name such as "red" or "navy" (any case).
// Nothing for any other text.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine
