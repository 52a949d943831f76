/*
 * Shows a mechanic's icon from its visual record, either as an atlas sprite on an image or as a
 * spawned template. SetMechanicTargetType looks the record up, clears the earlier copy and keeps
 * the new one for the next clearing. The two static helpers hold no state, and the unlock popup
 * uses them for its own icon.
 */
#include "meta/progress/roadmap_target_display_ctrl.h"

#include "engine/core/log.h"
#include "engine/text/invariant_text.h"
#include "engine/media/sprite_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "mechanics/config/mechanics_constants.h"
#include "mechanics/model/mechanic_type_names.h"
#include "mechanics/visuals/mechanics_visual_data.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst {

namespace {

// Mechanic icons are drawn in the board's atlas.
constexpr std::string_view kIconAtlas = "Sprites/board";

}  // namespace

std::shared_ptr<MechanicsVisualData> RoadmapTargetDisplayCtrl::VisualsOf(MechanicType mechanicType) {
    // Records are filed under the kind's name in lower case.
    return GetVisualDataQry::Execute<MechanicsVisualData>(MechanicsConstants::MechanicsVisualDatabaseKey,
                                                          engine::ToLowerInvariant(MechanicTypeName(mechanicType)));
}

engine::SceneObject* RoadmapTargetDisplayCtrl::ShowIcon(const MechanicsVisualData& visuals, engine::Image* image,
                                                        engine::SceneObject* parent,
                                                        const std::map<std::string, engine::Prefab>& templates) {
    // The image is switched off for a template icon and on again for a sprite, so the two never
    // show together.
    if (image) image->SetEnabled(!visuals.usePrefabForIcon);
    if (visuals.usePrefabForIcon) {
        const auto found = templates.find(visuals.prefabForIcon);
        // An unknown template name spawns nothing, and the image is already off by now.
        if (found == templates.end()) return nullptr;
        return engine::Instantiate(found->second, parent);
    }
    if (image) {
        // A record without an icon name skips the atlas load and leaves the image with no sprite.
        const auto atlas = visuals.mechanicUnlockedIcon.empty() ? nullptr : engine::SpriteAtlas::Load(kIconAtlas);
        image->sprite = atlas ? atlas->GetSprite(visuals.mechanicUnlockedIcon) : nullptr;
    }
    return nullptr;
}

void RoadmapTargetDisplayCtrl::SetMechanicTargetType(MechanicType mechanicType) {
    if (mechanicType == MechanicType::None) return;
    const auto visuals = VisualsOf(mechanicType);
    if (!visuals) {
        engine::Log::Error("Cannot find data for mechanic: " + MechanicTypeName(mechanicType));
        return;
    }
    // Cleared only once the record is found, so a failed lookup keeps the old icon.
    ClearDisplay();
    currentlySpawnedDisplay = ShowIcon(*visuals, targetImage.Get(), targetParent.Get(), iconTemplates);
}

void RoadmapTargetDisplayCtrl::ClearDisplay() {
    if (engine::SceneObject* spawned = currentlySpawnedDisplay.Get()) engine::Destroy(spawned);
    // Only the spawned copy goes; a sprite on the image stays until ShowIcon replaces it.
    currentlySpawnedDisplay = nullptr;
}

}  // namespace lexiburst
