/*
 * Checks once per frame whether a chapter collection exists or no source can still supply one, and
 * completes the step in both cases.
 */
#include "meta/levels/chapter_set_initialisation_step_ctrl.h"

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "foundation/start_up/chapter_state.h"

namespace lexiburst {

void ChapterSetInitialisationStepCtrl::Initialise() {
    InitialisationStepCtrl::Initialise();
    StartRoutine(WaitForChapterCollection());
}

engine::Routine ChapterSetInitialisationStepCtrl::WaitForChapterCollection() {
    while (!ChapterState::ChapterCollection) {
        if (NoLevelsFromAnySource()) {
            engine::Log::Error(
                "[ChapterSetInitialisationStepCtrl] No levels from the chapter set, the cache or the built-in file");
            break;
        }
        co_await engine::NextFrame{};
    }
    SetComplete();
}

bool ChapterSetInitialisationStepCtrl::NoLevelsFromAnySource() {
    if (!chapterRemoteConfigDataCtrl) chapterRemoteConfigDataCtrl = engine::FindObjectOfType<ChapterRemoteConfigDataCtrl>();
    const ChapterRemoteConfigDataCtrl* ctrl = chapterRemoteConfigDataCtrl.Get();
    // All three conditions matter: Retrieved can be true while the offline load is still reading,
    // and a running online load may yet set a collection. Without a controller the answer is
    // false.
    return ctrl && ctrl->Retrieved && ctrl->OfflineLoadFinished() && !ctrl->LoadInProgress();
}

}  // namespace lexiburst
