/*
 * Keeps a list of weakly held scene objects and turns the live ones into the points of a line
 * renderer. Each change to the list redraws at once, and the frame update redraws again, so the
 * line never needs an explicit refresh. Without a renderer the nodes are still kept.
 */
#include "presentation/path/transform_path_drawer.h"

#include "engine/media/line_renderer.h"

namespace lexiburst {

void TransformPathDrawer::Awake() {
    if (!lineRenderer && sceneObject()) lineRenderer = sceneObject()->GetComponent<engine::LineRenderer>();
    // UpdateLine supplies world positions, which would be offset by this object's own transform in
    // local space.
    if (engine::LineRenderer* line = lineRenderer.Get()) line->useWorldSpace = true;
    UpdateLine();
}

void TransformPathDrawer::AddNode(engine::Transform* node) {
    if (!node || !node->sceneObject()) return;
    nodes.emplace_back(node->sceneObject());
    UpdateLine();
}

void TransformPathDrawer::RemoveLastNode() {
    if (nodes.empty()) return;
    nodes.pop_back();
    UpdateLine();
}

void TransformPathDrawer::Clear() {
    nodes.clear();
    UpdateLine();
}

void TransformPathDrawer::SetLineColour(engine::Color colour) {
    _color = colour;
    if (engine::LineRenderer* line = lineRenderer.Get()) {
        line->startColor = colour;
        line->endColor = colour;
    }
}

void TransformPathDrawer::UpdateLine() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    std::vector<engine::Vector3> points;
    points.reserve(nodes.size());
    // Goes through the live nodes only, so the line joins the neighbours of a vanished one.
    for (engine::Transform* node : Nodes()) {
        engine::Vector3 position = node->position();
        position.z += zPositionOffset;
        points.push_back(position);
    }
    line->SetPositions(points);
}

std::vector<engine::Transform*> TransformPathDrawer::Nodes() const {
    std::vector<engine::Transform*> live;
    live.reserve(nodes.size());
    for (const auto& node : nodes) {
        if (engine::SceneObject* object = node.Get()) live.push_back(&object->transform());
    }
    return live;
}

}  // namespace lexiburst
