#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/reset_registry.h"
#include "engine/math/color.h"

namespace engine {

// Corner colours of a glyph's quad, which a character painted with the
// gradient takes, each times the character's own colour.
struct TextColorGradient {
    Color topLeft = Color::white();
    Color topRight = Color::white();
    Color bottomLeft = Color::white();
    Color bottomRight = Color::white();

    // Top to bottom, the same across.
    static TextColorGradient Vertical(Color top, Color bottom) { return {top, top, bottom, bottom}; }
};

// The gradients rich text names in its <gradient=…> tag. A name nobody
// registered paints nothing: the characters keep their colour. Main thread
// only.
struct TextColorGradients {
    // Replaces a gradient of the same name.
    static void Register(const std::string& name, const TextColorGradient& gradient) { _gradients[name] = gradient; }
    static std::optional<TextColorGradient> Find(std::string_view name) {
        const auto it = _gradients.find(name);
        if (it == _gradients.end()) return std::nullopt;
        return it->second;
    }

private:
    static inline std::map<std::string, TextColorGradient, std::less<>> _gradients;
    static inline const bool _resetRegistered = ResetRegistry::Register([] { _gradients.clear(); });
};

}  // namespace engine
