#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace bfn::pavilion {

// A 4 x 4 transform, row-major, acting on column vectors.
struct GuiMatrix {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static GuiMatrix Identity() { return {}; }
    static GuiMatrix Translate(engine::Vector3 offset);
    static GuiMatrix Scale(engine::Vector3 factors);

    float At(int row, int column) const { return m[static_cast<std::size_t>(row * 4 + column)]; }
    GuiMatrix operator*(const GuiMatrix& other) const;
    engine::Vector3 MultiplyPoint(engine::Vector3 point) const;
    bool operator==(const GuiMatrix&) const = default;
};

// The little immediate-mode state the debug window draws in: the current
// transform and the groups begun and not yet ended. The engine has no
// immediate-mode GUI, so the debug helpers keep their own.
struct DebugGui {
    static inline GuiMatrix matrix;
    static inline std::vector<engine::Rect> groups;

    static void BeginGroup(const engine::Rect& rect) { groups.push_back(rect); }
    // Ending a group that was never begun does nothing.
    static void EndGroup() {
        if (!groups.empty()) groups.pop_back();
    }
    static void Reset();

private:
    static const bool kRegistered;
};

// Helpers for drawing the debug window at a scale.
struct PavilionGUI {
    static constexpr float WindowTabHeight = 21.0f;
    static inline GuiMatrix previousMatrix;

    static engine::Vector2 TopLeft(const engine::Rect& rect) { return {rect.x, rect.y}; }
    // The rectangle scaled about the pivot.
    static engine::Rect GetScaledRect(const engine::Rect& rect, float scale, engine::Vector2 pivotPoint);
    // Begins a group on the region scaled by 1/scale about its top-left
    // corner, below the tab strip, and draws inside it at the scale.
    static void BeginScaledRegion(const engine::Rect& region, float scale);
    // Restores the transform BeginScaledRegion saved and ends its group.
    static void EndScaledRegion();
};

}  // namespace bfn::pavilion
