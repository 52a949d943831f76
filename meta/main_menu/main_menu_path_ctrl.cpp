/*
 * Builds the menu's path by instantiating level nodes under the content object, then positions the
 * view. Enabling generates at once or, while no collection is set, leaves that to the collection
 * event; an empty node list is the condition both check, which keeps the path from being built
 * twice. Each node is configured first and has its path segments adjusted afterwards, and the
 * layout is rebuilt before slots or anchors are set. A loaded scene repeats only the positioning.
 */
#include "meta/main_menu/main_menu_path_ctrl.h"

#include <algorithm>
#include <string>

#include "debug/state/debug_state.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "foundation/start_up/chapter_state.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"
#include "meta/chapters/chapter_collection_data_model.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

bool MainMenuPathCtrl::IsDebugView() { return IsDebugModeEnabledQry::Execute() && DebugState::MainMenuDebugEnabled(); }

std::vector<MainMenuPathLevelNodeCtrl*> MainMenuPathCtrl::GeneratedLevels() const {
    std::vector<MainMenuPathLevelNodeCtrl*> live;
    // References that no longer resolve are left out, so the result can be shorter than the stored
    // list, whose emptiness decides whether to generate.
    for (const auto& node : generatedLevels)
        if (MainMenuPathLevelNodeCtrl* alive = node.Get()) live.push_back(alive);
    return live;
}

void MainMenuPathCtrl::OnEnable() {
    // A collection that comes while the menu stands builds the path when
    // there was none; it changes nothing on a path already built.
    subscriptions() += ChapterEvents::ChapterCollectionSet.Add([this] {
        if (generatedLevels.empty()) GenerateChapters();
    });
    subscriptions() += engine::SceneManager::sceneLoaded.Add([this](engine::Scene&) { OnSceneLoaded(); });
    // A path shown again (its tab chosen once more) is the one already
    // built: generating again would add a second run of the same levels.
    if (generatedLevels.empty()) GenerateChapters();
}

int MainMenuPathCtrl::CurrentSlot() const {
    const auto& progress = ChapterProgressionService::ProgressionData();
    // Chapters take slots as well as levels, so both indices are added: level progress 7 in
    // chapter 1 gives slot 8.
    return progress->currentLevelProgress + progress->currentChapterProgress;
}

// Appends to what exists and has no guard of its own, so callers check for an empty list first.
// Without a collection it returns with the list still empty, which lets a later collection event
// build the path.
void MainMenuPathCtrl::GenerateChapters() {
    const auto& collection = ChapterState::ChapterCollection;
    if (!collection) return;
    const bool debugView = IsDebugView();
    const int current = ChapterProgressionService::ProgressionData()->currentLevelProgress;
    const int start = debugView ? 0 : std::max(0, current);
    engine::Log::Info("[GenerateChapters][LX-465] -> currentLevel: " + std::to_string(current) +
                      ", startingLevelIdx: " + std::to_string(start));
    int chapter = static_cast<int>(generatedChapters.size());
    // The running number counts the skipped levels too: with no nodes yet and progress 12, the
    // first node gets number 12 and the name "LevelNode:1.13".
    int number = static_cast<int>(generatedLevels.size()) + start;
    engine::SceneObject* parent = content.Get();
    for (const auto& chapterData : collection->chapters) {
        if (!chapterData) continue;
        const auto& levels = chapterData->levelCollection.levels;
        const int count = static_cast<int>(levels.size());
        generatedChapters.insert(chapter);
        // An exclusive end. With progress 12 and the default of 6 levels to show, the window is 12
        // to 17; the loop also stops at `count`, so a chapter of 15 levels yields only 12 to 14.
        const int end = debugView ? count : maxLevelsToShow + std::max(0, current);
        engine::Log::Info("[GenerateChapters][LX-465] -> maxLevels: " + std::to_string(end) +
                          ", maxLevelsToShow: " + std::to_string(maxLevelsToShow));
        for (int j = start; j < end && j < count; ++j) {
            if (debugView && j == start && spacerPrefab) engine::Instantiate(*spacerPrefab, parent);
            // Without a level prefab no nodes are made, but the chapter is still counted.
            if (!levelNodePrefab) break;
            engine::SceneObject* object = engine::Instantiate(*levelNodePrefab, parent);
            object->SetName("LevelNode:" + std::to_string(chapter + 1) + "." + std::to_string(number + 1));
            auto* node = object->GetComponent<MainMenuPathLevelNodeCtrl>();
            if (!node) {
                // An instance without the node component is removed again, and `continue` skips
                // the increment, so the running number has no gap.
                engine::Destroy(object);
                continue;
            }
            // Must come before the path calls below: Configure ends in SetLocked, which sets the
            // segments' active state itself and would undo what is set here for the first node.
            node->Configure(levels[static_cast<std::size_t>(j)], chapter, j, number);
            generatedLevels.emplace_back(node);
            if (NodePathCtrl* path = node->nodePath.Get()) {
                // Tested before the first-node case, so a window of a single level is treated as
                // the end. If the chapter runs out before the window does, no node matches: with
                // `end` 18 and 15 levels, `j` stops at 14.
                if (j == end - 1) {
                    path->SetPathsInfinite(true, false);
                } else if (j == start) {
                    path->SetPathsActive(true, true);
                    path->SetPathsInfinite(false, true);
                }
            }
            if (engine::SceneObject* vfx = node->currentLevelVfx.Get()) vfx->SetActive(j == current);
            ++number;
        }
        ++chapter;
    }
    // Rebuilt at once so that the new nodes have their places before the scroll slots are
    // configured.
    if (parent)
        if (auto* rect = parent->GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // The slot count is chapters plus levels, matching how CurrentSlot adds the two indices.
    if (debugView)
        if (SnappingScrollCtrl* snapping = snappingScrollCtrl.Get())
            snapping->ConfigureSlots(static_cast<int>(generatedChapters.size() + generatedLevels.size()), CurrentSlot());
    ApplyNonDebugLayout();
}

void MainMenuPathCtrl::OnSceneLoaded() {
    engine::Log::Info("[OnSceneLoaded][LX-465]");
    if (IsDebugView())
        if (SnappingScrollCtrl* snapping = snappingScrollCtrl.Get())
            snapping->ScrollToSlotIndex(CurrentSlot(), {}, false);
    ApplyNonDebugLayout();
}

void MainMenuPathCtrl::OnScrollChanged() {
    if (TweenableScrollRectCtrl* scroll = tweenableScrollRectCtrl.Get()) scroll->TweenVertical(0.0f, {});
}

void MainMenuPathCtrl::ApplyNonDebugLayout() {
    // The debug view keeps the layout it has, since it is positioned by the snapping scroll
    // instead.
    if (IsDebugView() || !contentVerticalLayoutGroup.Get()) return;
    engine::SceneObject* parent = content.Get();
    auto* rect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Anchors from (0, 0) to (1, 0) span the parent's full width along its bottom edge. With the
    // pivot's y at 0 as well, the content's own bottom sits on that edge and added height extends
    // upward.
    rect->SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 0.0f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    rect->SetPivot(engine::Vector2(0.5f, 0.0f));
}

}  // namespace lexiburst
