#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "foundation/start_up/initialisation_step_ctrl.h"
#include "meta/levels/chapter_remote_config_data_ctrl.h"

namespace lexiburst {

// Holds the start-up until a chapter collection is set. When every source
// came up empty (the chapter controller retrieved, its offline load done and
// no load running) it logs an error and lets the start-up go on rather than
// hold the splash for ever.
class ChapterSetInitialisationStepCtrl : public InitialisationStepCtrl {
public:
    // The controller to watch; none: the scene's own, found when the step runs.
    engine::Ref<ChapterRemoteConfigDataCtrl> chapterRemoteConfigDataCtrl;

    void Initialise() override;

private:
    engine::Routine WaitForChapterCollection();
    bool NoLevelsFromAnySource();
};

}  // namespace lexiburst
