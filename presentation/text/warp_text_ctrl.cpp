/*
 * Rebuilds the text's mesh, measures how wide it came out, then moves and turns each visible
 * character's four vertices so that the line follows an arc. LateUpdate decides whether a frame
 * needs this, WarpText does the pass, and PlacementFor with Apply holds the geometry. The mesh
 * must be rebuilt before it is bent, and the vertices handed back to the text afterwards.
 */
#include "presentation/text/warp_text_ctrl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace lexiburst {

namespace {

constexpr float kStraightBelowRadius = 0.1f;

}  // namespace

engine::Vector3 WarpTextCtrl::CharacterPlacement::Apply(engine::Vector3 vertex) const {
    // A turn by -angle: the right half leans right, the left half left.
    const float c = std::cos(-angleRadians);
    const float s = std::sin(-angleRadians);
    return {vertex.x * c - vertex.y * s + position.x, vertex.x * s + vertex.y * c + position.y,
            vertex.z + position.z};
}

WarpTextCtrl::CharacterPlacement WarpTextCtrl::PlacementFor(float radius, float x, float baseline, float p,
                                                            float textWidth) {
    // With so small a radius the placement is the character's own spot unturned, so Apply gives
    // back the vertices it was fed.
    if (std::abs(radius) < kStraightBelowRadius) return {{x, baseline, 0.0f}, 0.0f};
    // The text's width becomes arc length, centred on x = 0. Radius 100, width 50 and p = 1 give
    // theta 0.25, so the character lands at x 24.7 and 3.1 below the baseline; radius -100 gives
    // the same x but 3.1 above.
    const float theta = (p - 0.5f) * textWidth / radius;
    return {{radius * std::sin(theta), baseline + radius * (std::cos(theta) - 1.0f), 0.0f}, theta};
}

bool WarpTextCtrl::ParametersHaveChanged() {
    if (Radius == m_oldRadius) return false;
    m_oldRadius = Radius;
    return true;
}

void WarpTextCtrl::Awake() {
    if (!m_TextComponent) m_TextComponent = sceneObject()->GetComponent<engine::Text>();
}

void WarpTextCtrl::OnEnable() { m_forceUpdate = true; }

void WarpTextCtrl::LateUpdate() {
    engine::Text* text = m_TextComponent.Get();
    if (!text) return;
    // The radius test stands last because asking it also stores the new value.
    if (!m_forceUpdate && !text->havePropertiesChanged() && !ParametersHaveChanged()) return;
    m_forceUpdate = false;
    WarpText(*text);
}

void WarpTextCtrl::WarpText(engine::Text& text) {
    // Laid out afresh, so the bend starts from straight vertices and does not add to the last one.
    text.ForceMeshUpdate();
    engine::TextInfo& info = text.textInfo();
    if (info.characterCount() == 0) return;
    std::vector<engine::Vector3>& vertices = info.meshInfo[0].vertices;
    float minX = std::numeric_limits<float>::max();
    // Not min(), which is the smallest positive float and would be wrong for a text lying wholly
    // at negative x.
    float maxX = std::numeric_limits<float>::lowest();
    for (const engine::Vector3& v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
    }
    if (vertices.empty()) return;
    const float width = maxX - minX;
    for (const engine::TextCharacterInfo& character : info.characterInfo) {
        if (!character.isVisible || character.vertexIndex < 0) continue;
        const auto first = static_cast<std::size_t>(character.vertexIndex);
        if (first + 4 > vertices.size()) continue;
        const float x = (vertices[first].x + vertices[first + 2].x) * 0.5f;
        const float baseline = character.baseLine;
        // A text with no width has nothing to spread along the arc.
        const float p = width > 0.0f ? (x - minX) / width : 0.5f;
        const CharacterPlacement placement = PlacementFor(Radius, x, baseline, p, width);
        // Taken relative to the mid point and baseline, so the turn is about the character's own
        // foot and not the text's origin.
        for (std::size_t k = first; k < first + 4; ++k)
            vertices[k] = placement.Apply({vertices[k].x - x, vertices[k].y - baseline, vertices[k].z});
    }
    text.UpdateVertexData();
}

}  // namespace lexiburst
