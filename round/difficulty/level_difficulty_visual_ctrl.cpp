/*
 * Applies a difficulty's look to gameplay and panel objects. Apply settles which tag to show,
 * loads its visual data into _currentVisualData and then calls the subclass's SetVisuals, which
 * reads that member. Badge materials come from the shared cache, while gradients are written to
 * runtime copies of each object's own material.
 */
#include "round/difficulty/level_difficulty_visual_ctrl.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/renderer.h"
#include "foundation/resources/runtime_material_registry_service.h"
#include "round/difficulty/difficulty_material_cache.h"
#include "round/difficulty/get_current_level_difficulty_tag_qry.h"

namespace lexiburst {
namespace {

// The runtime copy of a material with the gradient on it; nullptr for none.
std::shared_ptr<engine::Material> WithGradient(const std::shared_ptr<engine::Material>& shared,
                                               const GameBackGroundColorContainer& gradient) {
    // Writing the gradient to the runtime copy keeps it out of the shared material.
    auto runtime = RuntimeMaterialRegistryService::Get(shared);
    if (runtime) gradient.SetShaderProperties(*runtime);
    return runtime;
}

}  // namespace

// With applyAtStart off, nothing is dressed until someone calls Apply.
void LevelDifficultyBaseVisualCtrl::Start() {
    if (applyAtStart) Apply(GetCurrentLevelDifficultyTagQry::Execute());
}

void LevelDifficultyBaseVisualCtrl::Apply(const std::string& tag) {
    const bool supported = DifficultyTagIsSupportedQry::Execute(tag);
    for (const auto& object : objectsToEnable)
        if (object) object->SetActive(supported);
    // Subclasses receive this tag rather than the one passed in, so an unknown tag reaches them as
    // the normal difficulty.
    const std::string shown = supported ? tag : std::string(LevelDifficultyNormal);
    // Has to be set before SetVisuals, and is replaced on each Apply; it is nullptr when the tag
    // has no visual data.
    _currentVisualData = GetVisualDataForLevelDifficultyQry::Execute(shown);
    engine::Log::Info("[LevelDifficultyVisual] " + shown + (supported ? " shown with its own look" : " shown as normal"));
    SetVisuals(shown);
}

void LevelDifficultyGameVisualCtrl::SetVisuals(const std::string& /*tag*/) {
    if (!_currentVisualData) return;
    for (const auto& sprite : backgroundGradientSprites) {
        if (!sprite) continue;
        // The sprite keeps its present material when there is no runtime copy to replace it.
        if (auto runtime = WithGradient(sprite->sharedMaterial, _currentVisualData->backgroundGradient))
            sprite->sharedMaterial = std::move(runtime);
    }
}

// Badge images are set before the visual data check, so they receive the cache's answer, nullptr
// included, even when there is no look; panel colours and gradients then stay as they are.
void LevelDifficultyUiVisualCtrl::SetVisuals(const std::string& tag) {
    const auto material = DifficultyMaterialCache::GetMaterial(tag);
    for (const auto& image : difficultyMaterialImages)
        if (image) image->material = material;
    if (!_currentVisualData) return;
    for (const auto& image : panelColorImages)
        if (image) image->color = _currentVisualData->panelColor;
    for (const auto& image : backgroundGradientImages) {
        if (!image) continue;
        if (auto runtime = WithGradient(image->material, _currentVisualData->backgroundGradient))
            image->material = std::move(runtime);
    }
}

}  // namespace lexiburst
