#pragma once

#include <functional>
#include <vector>

#include "board/tiles/cell_component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "presentation/tweens/move_tween_players.h"
#include "presentation/tweens/scale_tween_player.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst {

// The pop of a traced cell: its transforms move and scale to the selected
// pose, and back to rest when the trace lets go of the cell.
class CellAnimationCtrl : public CellComponent {
public:
    std::vector<engine::Ref<engine::SceneObject>> transformsToAnimate;
    MoveTweenData selectedMove;
    ScaleTweenData selectedScale;
    MoveTweenData deselectedMove;
    ScaleTweenData deselectedScale;

    // Nothing when already selected.
    virtual void AnimateSelectionStart();
    // Nothing when not selected. Tweens still selecting finish at once, then
    // the deselect tweens play and the transforms come to rest.
    virtual void AnimateSelectionStop();
    // The cell was cleared: every tween stops and the transforms are at
    // rest; the selected mark stays.
    virtual void AnimateSelectionReset();

    bool IsSelected() const { return _isSelected; }

protected:
    void OnDisable() override;

private:
    void KillRunningTweens(bool complete);
    void SetLocalZ(float z);
    void StartTweens(const MoveTweenData& move, const ScaleTweenData& scale, std::function<void()> onComplete);
    void CleanUp();

    std::vector<engine::TweenPtr> _runningTweens;
    LocalMoveTweenPlayer _movePlayer;
    ScaleTweenPlayer _scalePlayer;
    bool _isSelected = false;
};

}  // namespace lexiburst
