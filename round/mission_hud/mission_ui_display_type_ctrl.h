#pragma once

#include <memory>

#include "board/model/played_word_data_model.h"
#include "board/validation/word_state.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "round/missions/mission.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {

// What one kind of mission shows inside a mission display: letters to
// spell, a score ring, or items to collect.
class MissionUIDisplayTypeCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> goalAmountText;
    engine::Ref<engine::SceneObject> inProgressParent;
    engine::Ref<engine::SceneObject> completeParent;
    engine::Ref<engine::CanvasGroup> infoCanvasGroup;

    void Initialise(std::shared_ptr<Mission> mission);
    // The in-progress look, or the complete one.
    void SetComplete(bool complete);
    bool VisuallyComplete() const { return _completed; }
    const std::shared_ptr<Mission>& GetMission() const { return _mission; }

    virtual void OnInitialise() {}
    virtual void OnMissionProgressChanged() { RefreshProgress(); }
    virtual void RefreshProgress() = 0;
    virtual void ModifyProgress(int amount) = 0;
    virtual void CheckAgainstCurrentPlayedWord(const std::shared_ptr<PlayedWordDataModel>& /*word*/,
                                               WordState /*state*/) {}
    virtual void SetGoalInSelectionAnimation(bool /*inSelection*/) {}
    virtual void OnIndicatorLanded() { PlayGoalUpdatedAnimation(); }
    virtual void PlayGoalUpdatedAnimation() {}
    virtual void ResetDisplay() {}
    virtual void FadeInfo(float alpha, float duration);

protected:
    std::shared_ptr<Mission> _mission;
    bool _completed = false;
};

// Sets a canvas group's alpha at once for a duration of (about) 0, else
// fades it there.
void FadeCanvasGroup(engine::CanvasGroup* group, float alpha, float duration);

}  // namespace lexiburst
