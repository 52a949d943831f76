#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace engine {

// Shader values one renderer puts over its material's, without copying the
// material: many renderers keep sharing one material and still differ.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    void SetColor(std::string_view name, Color value) { _colors[std::string(name)] = value; }
    std::optional<float> GetFloat(std::string_view name) const {
        const auto it = _floats.find(std::string(name));
        return it == _floats.end() ? std::nullopt : std::optional<float>(it->second);
    }
    std::optional<Color> GetColor(std::string_view name) const {
        const auto it = _colors.find(std::string(name));
        return it == _colors.end() ? std::nullopt : std::optional<Color>(it->second);
    }
    bool isEmpty() const { return _floats.empty() && _colors.empty(); }
    void Clear() {
        _floats.clear();
        _colors.clear();
    }

private:
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
};

}  // namespace engine
