/*
 * Records where a moving object has been as a list of timed points, appended at the back and
 * dropped from the front as they age, and hands them to the strip drawing newest first.
 */
#include "engine/media/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return _points[static_cast<std::size_t>(index)].position;
}

// Points are stored in order of birth, so the scan stops at the first young one. With time = 5 and
// now = 12, a point born at 7 goes and one born at 8 stays.
void TrailRenderer::Forget(double now) {
    std::size_t old = 0;
    while (old < _points.size() && now - _points[old].bornAt >= static_cast<double>(time)) ++old;
    _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(old));
}

void TrailRenderer::LateUpdate() {
    const double now = Time::time;
    // Runs before the emitting test, so a trail that no longer emits still fades away.
    Forget(now);
    if (!emitting || !sceneObject()) return;
    const Vector3 at = sceneObject()->transform().position();
    if (!Accept(at)) return;
    if (_points.empty() || Vector3::Distance(at, _points.back().position) >= minVertexDistance)
        _points.push_back({at, now});
}

void TrailRenderer::CollectWorldPoints(std::vector<Vector3>& into) const {
    // The head follows the object between dropped points.
    if (emitting && sceneObject()) {
        const Vector3 head = sceneObject()->transform().position();
        if (Accept(head) && (_points.empty() || !(head == _points.back().position))) into.push_back(head);
    }
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) into.push_back(it->position);
}

}  // namespace engine
