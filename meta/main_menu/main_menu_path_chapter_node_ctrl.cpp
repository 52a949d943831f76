/*
 * Fills a chapter's header from its data and the saved chapter progress. The progress is read
 * during Configure, so a later change shows only after another call.
 */
#include "meta/main_menu/main_menu_path_chapter_node_ctrl.h"

#include "engine/scene/scene_object.h"
#include "foundation/start_up/chapter_state.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

void MainMenuPathChapterNodeCtrl::Configure(const std::shared_ptr<ChapterDataModel>& chapterData, int chapterIndex) {
    chapterIdx = chapterIndex;
    if (engine::Text* text = chapterNameText.Get(); text && chapterData) text->text = chapterData->chapterName;
    const int progress = ChapterProgressionService::ProgressionData()->currentChapterProgress;
    // A chapter opens once progress reaches its index: with progress 2, chapters 0 to 2 are
    // unlocked and chapter 3 is locked.
    const bool locked = progress < chapterIndex;
    if (engine::SceneObject* parent = lockedParent.Get()) parent->SetActive(locked);
    if (engine::SceneObject* parent = unlockedParent.Get()) parent->SetActive(!locked);
    const auto& collection = ChapterState::ChapterCollection;
    // Cast to int before 1 is subtracted below; an unsigned 0 would wrap to a huge number.
    const int chapterCount = collection ? static_cast<int>(collection->chapters.size()) : 0;
    if (NodePathCtrl* path = nodePath.Get()) {
        path->SetPathsActive(false, progress > 0 || progress < chapterCount - 1);
        path->SetPathsLocked(false, locked);
    }
}

}  // namespace lexiburst
