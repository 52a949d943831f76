/*
 * Shows a collectable mission as an icon and a count of what is left. OnInitialise picks the icon
 * from the mechanic's visual data, either a spawned object or a sprite. The count is the display's
 * own copy: RefreshProgress overwrites it with the mission's value, while ModifyProgress and each
 * landing lower it without asking the mission.
 */
#include "round/mission_hud/mission_ui_display_collectable_ctrl.h"

#include <algorithm>
#include <variant>

#include "engine/media/sprite_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/text/invariant_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "mechanics/config/mechanics_constants.h"
#include "mechanics/model/mechanic_type_names.h"
#include "mechanics/visuals/mechanics_visual_data.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst {

namespace {

// The goal icons are drawn in the board's atlas.
constexpr std::string_view kIconAtlas = "Sprites/board";

}  // namespace

// None stands for both a missing mission and a target that holds another type than a mechanic.
MechanicType MissionUIDisplayCollectableCtrl::Mechanic() const {
    if (!_mission) return MechanicType::None;
    const MissionValue target = _mission->Target();
    const auto* mechanic = std::get_if<MechanicType>(&target);
    return mechanic ? *mechanic : MechanicType::None;
}

void MissionUIDisplayCollectableCtrl::OnInitialise() {
    // The mechanic's name is lower-cased for the lookup. With no entry the icon is left as it is.
    const auto visuals = GetVisualDataQry::Execute<MechanicsVisualData>(
        MechanicsConstants::MechanicsVisualDatabaseKey, engine::ToLowerInvariant(MechanicTypeName(Mechanic())));
    if (!visuals) return;
    if (visuals->usePrefabForIcon) {
        // A repeated initialisation would otherwise leave two icons under the parent.
        if (engine::SceneObject* old = currentlySpawnedIcon.Get()) engine::Destroy(old);
        const auto found = iconTemplates.find(visuals->prefabForIcon);
        if (found != iconTemplates.end()) currentlySpawnedIcon = engine::Instantiate(found->second, iconParent.Get());
        if (engine::Image* image = collectableIconImage.Get()) image->sceneObject()->SetActive(false);
        return;
    }
    if (engine::Image* image = collectableIconImage.Get()) {
        // An empty sprite name saves loading the atlas. With no name or no atlas the sprite is
        // cleared, so an earlier mission's icon does not linger.
        const auto atlas = visuals->mechanicGoalIcon.empty() ? nullptr : engine::SpriteAtlas::Load(kIconAtlas);
        image->sprite = atlas ? atlas->GetSprite(visuals->mechanicGoalIcon) : nullptr;
    }
}

void MissionUIDisplayCollectableCtrl::OnMissionProgressChanged() {
    const MechanicType mechanic = Mechanic();
    // For a listed mechanic a refresh here would count items twice. Say 5 are left and 2 are
    // collected: the event would set the count to 3, and the two landings would then lower it to
    // 1.
    if (std::find(mechanicsIgnoreMissionProgressed.begin(), mechanicsIgnoreMissionProgressed.end(), mechanic) !=
        mechanicsIgnoreMissionProgressed.end())
        return;
    RefreshProgress();
}

// Progress may pass the target (the last contribution is not clipped), and
// indicators still in flight count down past 0: neither shows below 0.
void MissionUIDisplayCollectableCtrl::ShowAmount() {
    if (engine::Text* text = goalAmountText.Get()) text->text = std::to_string(std::max(0, displayedProgressAmount));
}

void MissionUIDisplayCollectableCtrl::RefreshProgress() {
    if (!_mission) return;
    // Drops whatever the landings have counted so far and takes the mission's own figure.
    displayedProgressAmount = _mission->ProgressLeft();
    ShowAmount();
}

void MissionUIDisplayCollectableCtrl::ModifyProgress(int amount) {
    // The stored count is not clamped: 1 left and three landings give -2, shown as 0.
    displayedProgressAmount -= amount;
    ShowAmount();
}

void MissionUIDisplayCollectableCtrl::OnIndicatorLanded() {
    PlayGoalUpdatedAnimation();
    ModifyProgress(1);
}

void MissionUIDisplayCollectableCtrl::PlayGoalUpdatedAnimation() {
    if (MissionTileUiAnimationCtrl* animation = goalAnimation.Get()) animation->PlayGoalUpdated();
}

// Ends the selection reaction and leaves the count alone.
void MissionUIDisplayCollectableCtrl::ResetDisplay() {
    if (MissionTileUiAnimationCtrl* animation = goalAnimation.Get()) animation->PlayGoalIsNoLongerInSelection();
}

}  // namespace lexiburst
