#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {

// Named float values a shader reads per drawn line, set from code without
// touching the shared material.
struct ShaderValues {
    std::map<std::string, float> floats;

    void Clear() { floats.clear(); }
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    // Nothing when unset.
    const float* GetFloat(const std::string& name) const {
        const auto it = floats.find(name);
        return it == floats.end() ? nullptr : &it->second;
    }
};

// One drawn line of an outline, in the outline object's local space.
struct OutlineLine {
    std::vector<engine::Vector3> positions;
    engine::Gradient colorGradient;
    ShaderValues shaderValues;

    void SetShaderValues(const ShaderValues& values) { shaderValues = values; }
};

// Draws the outline around the non-empty cells of a grid: one line along
// each cell side that borders an empty cell or the grid's edge. Cell (row,
// column) spans x from column to column + 1 and y from -row - 1 to -row, in
// cellSize units, so row 0 is on top as on the board.
class GridOutlineRendererCtrl : public engine::Behaviour {
public:
    // Rows of columns; true marks a non-empty cell. Rows may differ in length.
    using CellGrid = std::vector<std::vector<bool>>;

    engine::Vector2 cellSize{1.0f, 1.0f};
    // The line colours new outlines start with.
    engine::Gradient lineGradient;
    // The lines of the current outline; empty while none shows.
    std::vector<std::shared_ptr<OutlineLine>> lineRenderers;

    // Replaces the current outline.
    virtual void ShowEdges(const CellGrid& cellGrid);
    virtual void HideEdges();
};

}  // namespace lexiburst
