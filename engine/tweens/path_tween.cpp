/*
 * Moves a position along straight lines or a curve through waypoints, and can turn a mover to face
 * its travel. Startup lays out the points and has Measure build length tables; each Apply turns
 * progress into a distance, finds the place on the path through those tables, and serves the
 * setter, the rotation and the waypoint callbacks in that order. The tables are built once, so
 * path type, resolution and closing must be set before the tween starts.
 */
#include "engine/tweens/path_tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// Gives p1 at u = 0 and p2 at u = 1, with a slope of (p2 - p0) / 2 at p1. The segment before ends
// with that same slope, so the joint is smooth.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return ((p1 * 2.0f) + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

}  // namespace

std::shared_ptr<PathTween> PathTween::Create(std::vector<Vector3> waypoints, float duration,
                                             std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                             RotationSetter rotationSetter) {
    std::shared_ptr<PathTween> tween(new PathTween());
    tween->_duration = duration > 0.0f ? duration : 0.0f;
    tween->_waypoints = std::move(waypoints);
    tween->_getter = std::move(getter);
    tween->_setter = std::move(setter);
    tween->_rotationSetter = std::move(rotationSetter);
    return tween;
}

PathTween& PathTween::OnWaypointChange(std::function<void(int)> callback) {
    _onWaypoint = std::move(callback);
    return *this;
}

PathTween& PathTween::SetPathType(PathType type) {
    _type = type;
    return *this;
}

PathTween& PathTween::SetPathMode(PathMode mode) {
    _mode = mode;
    return *this;
}

PathTween& PathTween::SetResolution(int resolution) {
    _resolution = std::max(1, resolution);
    return *this;
}

PathTween& PathTween::SetClosed(bool closed) {
    _closed = closed;
    return *this;
}

PathTween& PathTween::SetLookAhead(float lookAhead, Vector3 forwardAxis, std::optional<Vector3> up) {
    _lookAt = true;
    _lookAhead = std::clamp(lookAhead, 0.0001f, 1.0f);
    _forwardAxis = forwardAxis;
    _up = up.value_or(Vector3{0.0f, 1.0f, 0.0f});
    Vector3 forward = forwardAxis.normalized();
    if (forward == Vector3::zero()) forward = {0.0f, 0.0f, 1.0f};
    // Look multiplies by this on the right, so the mover's own forward axis is first brought to
    // +z, the axis LookRotation aims.
    _unturnForward = Quaternion::Inverse(Quaternion::LookRotation(forward, _up));
    return *this;
}

void PathTween::Startup() {
    _points.clear();
    // The start is point 0, which puts waypoint k at point k + 1. It also keeps the list from
    // being empty, as Measure's back() needs.
    _points.push_back(_getter ? _getter() : Vector3{});
    _points.insert(_points.end(), _waypoints.begin(), _waypoints.end());
    if (_closed && _points.size() > 1) _points.push_back(_points.front());
    Measure();
    _segment = 0;
}

// Supplies the neighbours a curve needs beyond either end. With closed points A, B, C, A, index -1
// gives C and index 4 gives B; an open path that begins 0, 10 gets -10 before it.
Vector3 PathTween::ControlPoint(int index) const {
    const int last = static_cast<int>(_points.size()) - 1;
    if (index >= 0 && index <= last) return _points[static_cast<std::size_t>(index)];
    if (_closed && last >= 2) {
        // The first and last points are the same: step past it onto the loop.
        return index < 0 ? _points[static_cast<std::size_t>(last - 1)] : _points[1];
    }
    // An open end continues straight on, so the curve leaves it without a kink.
    if (index < 0) return _points[0] * 2.0f - _points[std::min(1, last)];
    return _points[static_cast<std::size_t>(last)] * 2.0f - _points[static_cast<std::size_t>(std::max(0, last - 1))];
}

Vector3 PathTween::Evaluate(int segment, float u) const {
    const auto j = static_cast<std::size_t>(segment);
    if (u <= 0.0f) return _points[j];
    if (u >= 1.0f) return _points[j + 1];
    if (_type == PathType::Linear) return Vector3::Lerp(_points[j], _points[j + 1], u);
    return CatmullRom(ControlPoint(segment - 1), _points[j], _points[j + 1], ControlPoint(segment + 2), u);
}

// Straight points at 0, 3 and 7 give _cumulative 0, 3, 7, _steps 3, 4 and _length 7. A curve's
// length is the sum of _resolution short chords per segment.
void PathTween::Measure() {
    const int segments = static_cast<int>(_points.size()) - 1;
    _stepsPerSegment = _type == PathType::Linear ? 1 : _resolution;
    _cumulative.assign(_points.size(), 0.0f);
    _steps.assign(static_cast<std::size_t>(std::max(segments, 0) * _stepsPerSegment), 0.0f);
    for (int s = 0; s < segments; ++s) {
        float along = 0.0f;
        Vector3 previous = _points[static_cast<std::size_t>(s)];
        for (int k = 1; k <= _stepsPerSegment; ++k) {
            const Vector3 point = Evaluate(s, static_cast<float>(k) / static_cast<float>(_stepsPerSegment));
            along += Vector3::Distance(previous, point);
            previous = point;
            _steps[static_cast<std::size_t>(s * _stepsPerSegment + k - 1)] = along;
        }
        _cumulative[static_cast<std::size_t>(s + 1)] = _cumulative[static_cast<std::size_t>(s)] + along;
    }
    _length = _cumulative.back();
}

void PathTween::OnCycleIncrement() {
    // A shift leaves the distances as they were, so the tables still hold: a path from 0 to 10
    // next runs from 10 to 20.
    const Vector3 shift = _points.back() - _points.front();
    for (auto& point : _points) point += shift;
    _segment = 0;
}

int PathTween::SegmentAt(float distance) const {
    // The last segment whose start the distance has reached; segment j runs
    // from point j to point j + 1.
    const int segments = static_cast<int>(_points.size()) - 1;
    int segment = 0;
    // Stops before the final point, which starts no segment. Where zero-length segments share a
    // distance, the later one wins.
    for (int j = 1; j < segments; ++j)
        if (_cumulative[static_cast<std::size_t>(j)] <= distance) segment = j;
    return segment;
}

// With straight points at 0, 3 and 7, t = 0.5 is distance 3.5: segment 1, 0.5 into its length of
// 4, so u = 0.125.
Vector3 PathTween::PointAt(float t) const {
    if (_points.empty()) return {};
    if (_points.size() < 2) return _points.front();
    if (t >= 1.0f) return _points.back();
    if (t <= 0.0f) return _points.front();
    const float distance = _length * t;
    const int segment = SegmentAt(distance);
    const auto j = static_cast<std::size_t>(segment);
    const float within = distance - _cumulative[j];
    const float segmentLength = _cumulative[j + 1] - _cumulative[j];
    if (segmentLength <= 0.0f) return _points[j + 1];
    // Find the measuring step the distance falls in, then the curve
    // parameter inside it.
    const float* steps = &_steps[j * static_cast<std::size_t>(_stepsPerSegment)];
    int k = 0;
    while (k < _stepsPerSegment - 1 && steps[k] < within) ++k;
    const float before = k == 0 ? 0.0f : steps[k - 1];
    const float span = steps[k] - before;
    // A step of no length counts as finished, which avoids dividing by zero. With 10 steps, k = 3
    // and part = 0.5 give u = 0.35.
    const float part = span > 0.0f ? std::clamp((within - before) / span, 0.0f, 1.0f) : 1.0f;
    return Evaluate(segment, (static_cast<float>(k) + part) / static_cast<float>(_stepsPerSegment));
}

void PathTween::Look(float t) {
    if (!_lookAt || !_rotationSetter || _points.size() < 2) return;
    float ahead = t + _lookAhead;
    if (_closed) ahead = ahead > 1.0f ? ahead - 1.0f : ahead;
    ahead = std::clamp(ahead, 0.0f, 1.0f);
    Vector3 direction = PointAt(ahead) - PointAt(t);
    if (_mode == PathMode::TopDown2D) {
        direction.z = 0.0f;
        if (direction.sqrMagnitude() < 1e-12f) return;
        Vector2 forward = _forwardAxis.xy();
        if (forward.sqrMagnitude() < 1e-12f) forward = {0.0f, 1.0f};
        const float angle = (std::atan2(direction.y, direction.x) - std::atan2(forward.y, forward.x)) * kRadToDeg;
        _rotationSetter(Quaternion::AngleAxis(angle, {0.0f, 0.0f, 1.0f}));
        return;
    }
    // At the end of an open path both points coincide, and the last rotation stays.
    if (direction.sqrMagnitude() < 1e-12f) return;
    _rotationSetter(Quaternion::LookRotation(direction.normalized(), _up) * _unturnForward);
}

void PathTween::Apply(float eased) {
    if (_points.size() < 2) {
        if (_setter && !_points.empty()) _setter(_points.front());
        return;
    }
    const float t = std::clamp(eased, 0.0f, 1.0f);
    // The highest segment is size - 2, so arrival at the last point never raises _segment and is
    // not reported as a waypoint.
    const int segment = t >= 1.0f ? static_cast<int>(_points.size()) - 2 : SegmentAt(_length * t);
    if (_setter) _setter(PointAt(t));
    Look(t);

    // Waypoint k is the end of segment k (point k + 1).
    while (_segment < segment && IsActive()) {
        // A step from segment 0 to 2 reports waypoints 0 and 1; going back reports 1, then 0. A
        // callback that kills the tween ends the loop.
        const int reached = _segment++;
        if (_onWaypoint) Fire([&] { _onWaypoint(reached); });
    }
    while (_segment > segment && IsActive()) {
        const int reached = --_segment;
        if (_onWaypoint) Fire([&] { _onWaypoint(reached); });
    }
}

}  // namespace engine
