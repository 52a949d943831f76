#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/scene.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/layout_group.h"
#include "foundation/scroll/snapping_scroll_ctrl.h"
#include "foundation/scroll/tweenable_scroll_rect_ctrl.h"
#include "meta/main_menu/main_menu_path_level_node_ctrl.h"

namespace lexiburst {

// Builds the level path of the main menu: the current level and the ones
// after it, lowest first, anchored at the bottom. The debug view instead
// lists every level from the first, snapping node by node, scrolled to the
// current one.
class MainMenuPathCtrl : public engine::Behaviour {
public:
    engine::Ref<SnappingScrollCtrl> snappingScrollCtrl;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::VerticalLayoutGroup> contentVerticalLayoutGroup;
    std::optional<engine::Prefab> chapterNodePrefab;
    std::optional<engine::Prefab> levelNodePrefab;
    std::optional<engine::Prefab> spacerPrefab;
    int maxLevelsToShow = 6;
    engine::Ref<TweenableScrollRectCtrl> tweenableScrollRectCtrl;

    const std::set<int>& GeneratedChapters() const { return generatedChapters; }
    // The nodes made, in the order they were made (lowest level first).
    std::vector<MainMenuPathLevelNodeCtrl*> GeneratedLevels() const;

    void GenerateChapters();
    void OnSceneLoaded();
    void OnScrollChanged();
    // Debug mode with the main menu's debug flag on.
    static bool IsDebugView();

protected:
    void OnEnable() override;

private:
    void ApplyNonDebugLayout();
    int CurrentSlot() const;

    std::set<int> generatedChapters;
    std::vector<engine::Ref<MainMenuPathLevelNodeCtrl>> generatedLevels;
};

}  // namespace lexiburst
