#pragma once

#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/math/rect.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace engine {
class SceneObject;
}

namespace bfn {

// Margins of the four sides, in panel units.
struct Offset {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;

    std::string ToString() const;
    bool operator==(const Offset&) const = default;
};

// Keeps its content out of the parts of the screen that are unsafe to draw on
// (notches, rounded corners, system bars). Children belong under
// contentContainer(), whose offsets follow the safe area; the container's own
// margins count towards the insets when margins collapse.
class SafeAreaContainer : public engine::Behaviour {
public:
    static constexpr const char* ContentContainerName = "safe-area-content-container";
    static constexpr double OrientationPollSeconds = 0.25;

    // Layout attributes: "collapse-margins", "exclude-left", "exclude-right",
    // "exclude-top", "exclude-bottom", "force-orientation-check".
    bool _collapseMargins = true;
    bool _excludeLeft = false;
    bool _excludeRight = false;
    bool _excludeTop = false;
    bool _excludeBottom = false;
    bool _forceOrientationCheck = false;
    // The container's own margins within its parent, in panel units.
    Offset _margins;

    engine::SceneObject* contentContainer() const { return _contentContainer; }
    // The margins the content container has now.
    Offset ContentMargins() const;
    bool IsOrientationPollRunning() const { return _orientationPoller.IsRunning(); }

    // Whether turning from one orientation to the other moves the unsafe areas
    // to the opposite side without resizing the panel: the half turns.
    static bool IsHalfTurn(engine::ScreenOrientation from, engine::ScreenOrientation to);

    // Recomputes the content margins from the safe area and the own margins.
    void OnGeometryChanged();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Routine PollOrientation();
    void CheckOrientation();

    engine::SceneObject* _contentContainer = nullptr;
    engine::ScreenOrientation _screenOrientation = engine::ScreenOrientation::Portrait;
    engine::RoutineHandle _orientationPoller;
    std::optional<engine::Rect> _lastRect;
};

}  // namespace bfn
