#pragma once

#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "meta/progress/roadmap_config_data_model.h"
#include "meta/progress/roadmap_mechanic_level_range.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

class ProgressBarCtrl;
class RoadmapTargetDisplayCtrl;

// The roadmap bar: the mechanic behind, the mechanic ahead and how far the
// player is between them. The variants say which level counts, when the bar
// shows and how the distance into the range is measured.
class RoadmapCtrl : public engine::Behaviour {
public:
    engine::Ref<RoadmapTargetDisplayCtrl> previousTargetDisplay;
    engine::Ref<RoadmapTargetDisplayCtrl> nextTargetDisplayCtrl;
    engine::Ref<engine::SceneObject> visuals;
    engine::Ref<ProgressBarCtrl> progressBarCtrl;
    engine::Ref<engine::SceneObject> currentlySpawnedPreviousIcon;
    engine::Ref<engine::SceneObject> currentlySpawnedNextIcon;
    std::shared_ptr<RoadmapConfigDataModel> roadmapRemoteConfig;

    // The same refresh as at start, on demand.
    void CheckAndGetConfig();
    void SetVisualActive(bool visualActive);
    // Adds to the bar with a tween.
    void AddProgress(float progress);
    void DisableRoadmapObjs();

    // The range the bar shows now, or none while hidden.
    const std::optional<RoadmapMechanicLevelRange>& ShownRange() const { return _shownRange; }

    virtual int GetLevelIdx() const = 0;
    virtual bool IsConfigEnabledForView(const RoadmapConfigDataModel& config) const = 0;
    virtual int GetLevelDiff(int currentLevel, int rangeMin) const = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Refresh();

    engine::Subscription _chapterCollectionSet;
    std::optional<RoadmapMechanicLevelRange> _shownRange;
};

// In the main menu: the levels completed.
class RoadmapLobbyCtrl : public RoadmapCtrl {
public:
    int GetLevelIdx() const override;
    bool IsConfigEnabledForView(const RoadmapConfigDataModel& config) const override { return config.enabledInLobby; }
    int GetLevelDiff(int currentLevel, int rangeMin) const override { return currentLevel - rangeMin; }
};

// On the level-complete screen: the level just played, counted from 1.
class RoadmapGameCtrl : public RoadmapCtrl {
public:
    int GetLevelIdx() const override;
    bool IsConfigEnabledForView(const RoadmapConfigDataModel& config) const override {
        return config.enabledInGameComplete;
    }
    int GetLevelDiff(int currentLevel, int rangeMin) const override { return currentLevel - rangeMin - 1; }
};

// In the unlock popup: the level after the ones completed.
class RoadmapUnlockedCtrl : public RoadmapCtrl {
public:
    int GetLevelIdx() const override;
    bool IsConfigEnabledForView(const RoadmapConfigDataModel&) const override { return true; }
    int GetLevelDiff(int currentLevel, int rangeMin) const override { return currentLevel - rangeMin - 1; }
};

}  // namespace lexiburst
