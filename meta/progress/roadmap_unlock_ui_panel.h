#pragma once

#include <map>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/task.h"
#include "foundation/ui/ui_panel_ctrl.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {

class FlyItemToHudCtrl;
class PlayParticleSystemWithTextMesh;
class RoadmapTargetDisplayCtrl;
class SequencerCtrl;

// The popup that meets a newly unlocked mechanic: its icon and title with a
// sparkle, the finished stretch of the roadmap as a full bar, and on a tap
// the icon's flight to the menu's Play button before the popup closes.
class RoadmapUnlockUIPanel : public UIPanelCtrl {
public:
    engine::Ref<engine::Text> unlockedNameText;
    engine::Ref<PlayParticleSystemWithTextMesh> unlockedNameTextSparkles;
    engine::Ref<engine::Image> unlockedIcon;
    engine::Ref<engine::SceneObject> unlockedIconParent;
    engine::Ref<engine::Button> tapToContinueButton;
    std::map<std::string, engine::Prefab> iconTemplates;

    engine::Ref<engine::SceneObject> flyCopyParent;
    engine::Ref<SequencerCtrl> flyUnlockSequencer;
    engine::Ref<FlyItemToHudCtrl> flyUnlockCtrl;

    engine::Ref<RoadmapTargetDisplayCtrl> previousTargetDisplay;
    engine::Ref<RoadmapTargetDisplayCtrl> unlockedTargetDisplayCtrl;
    engine::Ref<engine::Text> previousRoadmapText;

    engine::Ref<engine::SceneObject> currentlySpawnedUnlockIcon;

    // The icon's copy while it flies; none before and after.
    engine::SceneObject* FlyingCopy() const { return _flyingCopy.Get(); }

    void ShowComplete(Callback onShowComplete) override;
    void PopComplete(Callback onPopComplete) override;

    // What a tap to continue starts; a second tap while it runs does nothing.
    void StartFly();

protected:
    void OnInitialise() override;
    void ConfigureFromData() override;

private:
    static engine::Task<> DelayedSparkle(engine::Ref<RoadmapUnlockUIPanel> panel);
    engine::Routine Fly();
    void OnFlightEnded();

    engine::Ref<engine::SceneObject> _flyingCopy;
    bool _flying = false;
};

}  // namespace lexiburst
