#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/tweens/tween.h"

namespace engine {

// Moves a position through waypoints along straight lines at an even speed,
// starting from where it is when the tween starts. The waypoint callback
// runs once for each waypoint reached on the way, with its index, in order:
// every waypoint but the last, whose arrival is the completion. A backwards
// (yoyo) cycle reports the waypoints it passes again, in its own order.
class PathTween : public Tween {
public:
    static std::shared_ptr<PathTween> Create(std::vector<Vector3> waypoints, float duration,
                                             std::function<Vector3()> getter, std::function<void(Vector3)> setter);

    PathTween& OnWaypointChange(std::function<void(int)> callback);
    const std::vector<Vector3>& waypoints() const { return _waypoints; }
    // Length of the whole path, known once started.
    float pathLength() const { return _length; }

protected:
    void Startup() override;
    void Apply(float eased) override;
    void OnCycleRestart() override { _segment = 0; }
    float Distance() const override { return _length; }

private:
    PathTween() = default;
    int SegmentAt(float distance) const;

    std::vector<Vector3> _waypoints;
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    std::function<void(int)> _onWaypoint;
    std::vector<Vector3> _points;       // the start, then the waypoints
    std::vector<float> _cumulative;     // distance from the start to each point
    float _length = 0.0f;
    int _segment = 0;
};

}  // namespace engine
