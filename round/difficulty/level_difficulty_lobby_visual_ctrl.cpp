/*
 * Shows or hides a lobby difficulty badge according to a tag. SetVisual looks up the tag's visual
 * data, puts the shared tinted material on the images, shows the badge and then lets the subclass
 * fill in its own elements through SetUnlockedElements.
 */
#include "round/difficulty/level_difficulty_lobby_visual_ctrl.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "round/difficulty/difficulty_material_cache.h"
#include "round/difficulty/get_current_level_difficulty_tag_qry.h"

namespace lexiburst {
namespace {

// References may be left unset, in which case there is nothing to switch.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void LevelDifficultyLobbyVisualCtrl::SetVisual(const std::string& tag) {
    if (!DifficultyTagIsSupportedQry::Execute(tag)) {
        Show(lockedVisualParent, false);
        Show(unlockedVisualParent, false);
        return;
    }
    const auto visualData = GetVisualDataForLevelDifficultyQry::Execute(tag);
    if (!visualData) {
        Show(unlockedVisualParent, false);
        return;
    }
    // May be nullptr when the look has no base material; the images are then given that nullptr.
    const auto material = DifficultyMaterialCache::GetMaterial(tag);
    for (const auto& image : difficultyMaterialImages)
        if (image) image->material = material;
    Show(unlockedVisualParent, true);
    SetUnlockedElements(*visualData);
}

// The tag is read once, at start; a later change of level needs another SetVisual call.
void LevelDifficultyLobbyButtonVisualCtrl::Start() { SetVisual(GetCurrentLevelDifficultyTagQry::Execute()); }

void LevelDifficultyLobbyButtonVisualCtrl::SetUnlockedElements(const LevelDifficultyVisualData& visualData) {
    if (difficultyTextField) difficultyTextField->text = visualData.difficultyText;
}

}  // namespace lexiburst
