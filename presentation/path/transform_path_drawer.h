#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {
class LineRenderer;
}

namespace lexiburst {

// The line through the traced tiles: one point per node, at the node's world
// position pushed along z by zPositionOffset, redrawn every frame so the line
// follows tiles that move.
class TransformPathDrawer : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Tip;  // not drawn
    float zPositionOffset = 0.0f;
    // The engine's line renderer on this object, taken when it wakes when unset.
    engine::Ref<engine::LineRenderer> lineRenderer;
    float zPosition = 0.0f;  // not used

    // A null transform is ignored.
    void AddNode(engine::Transform* node);
    void RemoveLastNode();
    void Clear();
    // Both ends of the line take the colour.
    void SetLineColour(engine::Color colour);
    void UpdateLine();

    // The nodes still there, in order.
    std::vector<engine::Transform*> Nodes() const;
    engine::Color LineColor() const { return _color; }

protected:
    void Awake() override;
    void Update() override { UpdateLine(); }

private:
    // Held by their objects, so a node whose tile is gone drops out.
    std::vector<engine::Ref<engine::SceneObject>> nodes;
    engine::Color _color = engine::Color::white();
};

}  // namespace lexiburst
