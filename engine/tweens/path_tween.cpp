#include "engine/tweens/path_tween.h"

#include <algorithm>

namespace engine {

std::shared_ptr<PathTween> PathTween::Create(std::vector<Vector3> waypoints, float duration,
                                             std::function<Vector3()> getter, std::function<void(Vector3)> setter) {
    std::shared_ptr<PathTween> tween(new PathTween());
    tween->_duration = duration > 0.0f ? duration : 0.0f;
    tween->_waypoints = std::move(waypoints);
    tween->_getter = std::move(getter);
    tween->_setter = std::move(setter);
    return tween;
}

PathTween& PathTween::OnWaypointChange(std::function<void(int)> callback) {
    _onWaypoint = std::move(callback);
    return *this;
}

void PathTween::Startup() {
    _points.clear();
    _points.push_back(_getter ? _getter() : Vector3{});
    _points.insert(_points.end(), _waypoints.begin(), _waypoints.end());
    _cumulative.assign(_points.size(), 0.0f);
    for (std::size_t i = 1; i < _points.size(); ++i)
        _cumulative[i] = _cumulative[i - 1] + Vector3::Distance(_points[i - 1], _points[i]);
    _length = _cumulative.back();
    _segment = 0;
}

int PathTween::SegmentAt(float distance) const {
    // The last segment whose start the distance has reached; segment j runs
    // from point j to point j + 1.
    const int segments = static_cast<int>(_points.size()) - 1;
    int segment = 0;
    for (int j = 1; j < segments; ++j)
        if (_cumulative[static_cast<std::size_t>(j)] <= distance) segment = j;
    return segment;
}

void PathTween::Apply(float eased) {
    if (_points.size() < 2) {
        if (_setter && !_points.empty()) _setter(_points.front());
        return;
    }
    const float t = std::clamp(eased, 0.0f, 1.0f);
    const float distance = t >= 1.0f ? _length : _length * t;
    const int segment = t >= 1.0f ? static_cast<int>(_points.size()) - 2 : SegmentAt(distance);
    const auto j = static_cast<std::size_t>(segment);
    const float length = _cumulative[j + 1] - _cumulative[j];
    Vector3 position;
    if (t >= 1.0f)
        position = _points.back();
    else if (length > 0.0f)
        position = Vector3::Lerp(_points[j], _points[j + 1], (distance - _cumulative[j]) / length);
    else
        position = _points[j + 1];
    if (_setter) _setter(position);

    // Waypoint k is the end of segment k (point k + 1).
    while (_segment < segment && IsActive()) {
        const int reached = _segment++;
        if (_onWaypoint) Fire([&] { _onWaypoint(reached); });
    }
    while (_segment > segment && IsActive()) {
        const int reached = --_segment;
        if (_onWaypoint) Fire([&] { _onWaypoint(reached); });
    }
}

}  // namespace engine
