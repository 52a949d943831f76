#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace lexiburst {

// The line drawn through the traced tiles. This form keeps the nodes and the
// colour; the drawing is the presentation's, which overrides these.
class TransformPathDrawer : public engine::Behaviour {
public:
    // A null transform is ignored.
    virtual void AddNode(engine::Transform* node) {
        if (node) _nodes.push_back(node);
    }
    virtual void RemoveLastNode() {
        if (!_nodes.empty()) _nodes.pop_back();
    }
    virtual void Clear() { _nodes.clear(); }
    virtual void SetLineColour(engine::Color colour) { _colour = colour; }

    const std::vector<engine::Transform*>& Nodes() const { return _nodes; }
    engine::Color LineColour() const { return _colour; }

private:
    std::vector<engine::Transform*> _nodes;
    engine::Color _colour = engine::Color::white();
};

}  // namespace lexiburst
