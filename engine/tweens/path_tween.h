#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/tweens/tween.h"

namespace engine {

enum class PathType {
    Linear,      // straight lines between the waypoints
    CatmullRom,  // a smooth curve through every waypoint
};

// How a look-at orients the mover.
enum class PathMode {
    Full3D,     // the forward axis turns to the direction of travel in space
    TopDown2D,  // the mover turns about z only, seen along the view axis
};

// Moves a position through waypoints at an even speed along the path,
// starting from where it is when the tween starts; a closed path returns to
// that start. The waypoint callback runs once for each waypoint reached on
// the way, with its index, in order: every waypoint but the last, whose
// arrival is the completion (a closed path reports every waypoint). A
// backwards (yoyo) cycle reports the waypoints it passes again, in its own
// order.
class PathTween : public Tween {
public:
    using RotationSetter = std::function<void(Quaternion)>;

    static std::shared_ptr<PathTween> Create(std::vector<Vector3> waypoints, float duration,
                                             std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                             RotationSetter rotationSetter = nullptr);

    PathTween& OnWaypointChange(std::function<void(int)> callback);
    PathTween& SetPathType(PathType type);
    PathTween& SetPathMode(PathMode mode);
    // Steps per waypoint with which a curve's length is measured: more is an
    // evener speed along it. Straight paths need none.
    PathTween& SetResolution(int resolution);
    PathTween& SetClosed(bool closed = true);
    // Turns the mover's own `forwardAxis` (the zero vector: +z) towards the
    // point `lookAhead` of the path further on (0 to 1); a Full3D look keeps
    // `up` (world up when none) as near to up as it can. A TopDown2D look
    // turns about z only, and a forward axis with no x-y part counts as +y,
    // the way a sprite faces.
    PathTween& SetLookAhead(float lookAhead, Vector3 forwardAxis = Vector3::zero(),
                            std::optional<Vector3> up = std::nullopt);

    const std::vector<Vector3>& Waypoints() const { return _waypoints; }
    // Length of the whole path, known once started.
    float PathLength() const { return _length; }
    // The point at path progress t (0 start, 1 end), known once started.
    Vector3 PointAt(float t) const;

protected:
    void Startup() override;
    void Apply(float eased) override;
    void OnCycleRestart() override { _segment = 0; }
    void OnCycleIncrement() override;
    float Distance() const override { return _length; }

private:
    PathTween() = default;
    void Measure();
    int SegmentAt(float distance) const;
    Vector3 Evaluate(int segment, float u) const;
    Vector3 ControlPoint(int index) const;
    void Look(float t);

    std::vector<Vector3> _waypoints;
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    RotationSetter _rotationSetter;
    std::function<void(int)> _onWaypoint;
    PathType _type = PathType::Linear;
    PathMode _mode = PathMode::Full3D;
    int _resolution = 10;
    bool _closed = false;
    bool _lookAt = false;
    float _lookAhead = 0.01f;
    Vector3 _forwardAxis;
    Vector3 _up{0.0f, 1.0f, 0.0f};
    Quaternion _unturnForward;  // undoes turning +z onto the forward axis

    std::vector<Vector3> _points;    // the start, the waypoints, and the start again when closed
    std::vector<float> _cumulative;  // path length from the start to each point
    std::vector<float> _steps;       // per segment, the length to each of its measuring steps
    int _stepsPerSegment = 1;
    float _length = 0.0f;
    int _segment = 0;
};

}  // namespace engine
