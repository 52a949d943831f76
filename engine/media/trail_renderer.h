#pragma once

#include <vector>

#include "engine/media/line_renderer.h"

namespace engine {

// A trail behind a moving object: after each frame's updates it drops a
// point where the object is, once it has moved minVertexDistance from the
// last one, and forgets points as they reach time seconds of age (scaled
// time). The trail is drawn from the object (the start) to its oldest point
// (the end), in world space.
class TrailRenderer : public StripRenderer {
public:
    TrailRenderer() = default;
    // A copy starts with no points of its own.
    TrailRenderer(const TrailRenderer& other)
        : StripRenderer(other), time(other.time), minVertexDistance(other.minVertexDistance), emitting(other.emitting) {}

    float time = 5.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    // Kept points, oldest first.
    int positionCount() const { return static_cast<int>(_points.size()); }
    Vector3 GetPosition(int index) const;
    void Clear() { _points.clear(); }

    void LateUpdate() override;
    void OnDisable() override { Clear(); }

protected:
    void CollectWorldPoints(std::vector<Vector3>& into) const override;

private:
    struct Point {
        Vector3 position;
        double bornAt;
    };
    void Forget(double now);
    std::vector<Point> _points;
};

}  // namespace engine
