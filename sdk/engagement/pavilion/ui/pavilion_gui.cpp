/*
 * Builds 4 x 4 transforms and uses them to draw the debug window at a scale. BeginScaledRegion
 * pushes a group, saves the current DebugGui matrix and installs a scaling one; EndScaledRegion
 * puts the saved one back and pops the group. This state is static, with one slot for the saved
 * matrix, so each begin needs its end before the next begin.
 */
#include "sdk/engagement/pavilion/ui/pavilion_gui.h"

#include "engine/core/reset_registry.h"

namespace bfn::pavilion {

GuiMatrix GuiMatrix::Translate(engine::Vector3 offset) {
    GuiMatrix result;
    result.m[3] = offset.x;
    result.m[7] = offset.y;
    result.m[11] = offset.z;
    return result;
}

GuiMatrix GuiMatrix::Scale(engine::Vector3 factors) {
    GuiMatrix result;
    result.m[0] = factors.x;
    result.m[5] = factors.y;
    result.m[10] = factors.z;
    return result;
}

// The right-hand factor acts first on a point: Translate by 10 times Scale by 2 takes x = 3 to 16.
GuiMatrix GuiMatrix::operator*(const GuiMatrix& other) const {
    GuiMatrix result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += At(row, k) * other.At(k, column);
            result.m[static_cast<std::size_t>(row * 4 + column)] = sum;
        }
    return result;
}

engine::Vector3 GuiMatrix::MultiplyPoint(engine::Vector3 p) const {
    const float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
    // A w of zero has no inverse, so the point is then left undivided.
    const float inverse = w != 0.0f ? 1.0f / w : 1.0f;
    return {(At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3)) * inverse,
            (At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3)) * inverse,
            (At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)) * inverse};
}

const bool DebugGui::kRegistered = engine::ResetRegistry::Register([] {
    DebugGui::Reset();
    PavilionGUI::previousMatrix = GuiMatrix::Identity();
});

void DebugGui::Reset() {
    (void)kRegistered;
    matrix = GuiMatrix::Identity();
    groups.clear();
}

engine::Rect PavilionGUI::GetScaledRect(const engine::Rect& rect, float scale, engine::Vector2 pivotPoint) {
    return {pivotPoint.x + (rect.x - pivotPoint.x) * scale, pivotPoint.y + (rect.y - pivotPoint.y) * scale,
            rect.width * scale, rect.height * scale};
}

void PavilionGUI::BeginScaledRegion(const engine::Rect& region, float scale) {
    // Dividing by the scale makes the drawn size match the region: at 0.5, a 200 wide region gets
    // a 400 wide group. The scale must not be zero.
    engine::Rect group = GetScaledRect(region, 1.0f / scale, TopLeft(region));
    group.y += WindowTabHeight;
    DebugGui::BeginGroup(group);
    previousMatrix = DebugGui::matrix;
    const GuiMatrix translation = GuiMatrix::Translate({group.x, group.y, 0.0f});
    const GuiMatrix back = GuiMatrix::Translate({-group.x, -group.y, 0.0f});
    // Read from the right: the previous transform, then the group's corner to the origin, the
    // scaling, and back, so that the corner stays fixed.
    DebugGui::matrix = translation * GuiMatrix::Scale({scale, scale, 1.0f}) * back * previousMatrix;
}

void PavilionGUI::EndScaledRegion() {
    DebugGui::matrix = previousMatrix;
    DebugGui::EndGroup();
}

}  // namespace bfn::pavilion
