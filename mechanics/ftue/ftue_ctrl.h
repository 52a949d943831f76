#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "mechanics/ftue/ftue_data.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace lexiburst {

class FtueHandCtrl;
class SequencerCtrl;

// Shows the queued first-time hints one at a time: a copy of the hint's
// button on the dimmed overlay, with the hand when asked; a tap on the copy
// taps the real button and brings the next hint. After the last one the
// overlay hides.
class FtueCtrl : public engine::Behaviour {
public:
    engine::Ref<SequencerCtrl> showSequencer;
    engine::Ref<SequencerCtrl> hideSequencer;
    // Where the copies go, over the dimmed backdrop.
    engine::Ref<engine::SceneObject> ftueObjectParent;
    engine::Ref<FtueHandCtrl> ftueHand;

    // The hint on show, its copy and the copy's button; set by the
    // controller alone.
    std::shared_ptr<FtueData> currentFtueData;
    engine::Ref<engine::SceneObject> copiedObject;
    engine::Ref<engine::Button> copiedButton;

    std::size_t QueuedCount() const { return _queue.size(); }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void OnShowFtue(std::shared_ptr<FtueData> data);
    void OnClearFtue();
    void ProcessNext();
    engine::Routine ShowRoutine(std::shared_ptr<FtueData> data);
    void Complete();

    std::deque<std::shared_ptr<FtueData>> _queue;
    engine::RoutineHandle _showRoutine;
};

}  // namespace lexiburst
