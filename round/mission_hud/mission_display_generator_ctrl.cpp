/*
 * Turns the active missions into a list of displays and reveals them in turn.
 * CreateMissionDisplays replaces the earlier set, and Reveal works through a copy of the list. The
 * list holds engine references resolved at each use, so a display destroyed elsewhere is skipped.
 */
#include "round/mission_hud/mission_display_generator_ctrl.h"

#include "engine/scene/scene_object.h"
#include "round/missions/level_mission_state.h"

namespace lexiburst {

std::vector<MissionUIDisplayCtrl*> MissionDisplayGeneratorCtrl::MissionDisplays() const {
    std::vector<MissionUIDisplayCtrl*> live;
    for (const auto& display : missionDisplays)
        if (MissionUIDisplayCtrl* alive = display.Get()) live.push_back(alive);
    return live;
}

void MissionDisplayGeneratorCtrl::Clear() {
    for (const auto& display : missionDisplays)
        if (MissionUIDisplayCtrl* alive = display.Get()) engine::Destroy(alive->sceneObject());
    missionDisplays.clear();
}

void MissionDisplayGeneratorCtrl::CreateMissionDisplays() {
    const auto& missions = LevelMissionState::ActiveMissions();
    if (missions.empty() || !missionDisplayPrefab) return;
    Clear();
    engine::SceneObject* container = missionDisplayContainer.Get();
    for (const auto& mission : missions) {
        engine::SceneObject* object = engine::Instantiate(*missionDisplayPrefab, container);
        object->SetName(nameAdditive + "-" + object->name());
        auto* display = object->GetComponent<MissionUIDisplayCtrl>();
        // Without the component the object could never be revealed or cleared through the list, so
        // it goes at once and the next mission is tried.
        if (!display) {
            engine::Destroy(object);
            continue;
        }
        display->Initialise(mission, registerGuids, startHidden);
        // Keeps the order of the children the same as the order of the missions.
        object->SetAsLastSibling();
        missionDisplays.emplace_back(display);
    }
}

void MissionDisplayGeneratorCtrl::RevealMissionDisplays() { StartRoutine(Reveal()); }

engine::Routine MissionDisplayGeneratorCtrl::Reveal() {
    // The routine is suspended between displays. Clear or a rebuild in that time would invalidate
    // iterators into the member list, while the copy stays valid.
    const auto displays = missionDisplays;
    // The wait comes before the first display too: a stagger of 0.1 shows three displays after
    // about 0.1, 0.2 and 0.3 seconds.
    for (const auto& display : displays) {
        // A wait of 0 would still cost a frame: with no stagger all show at once.
        if (revealStaggerTime > 0.0f) co_await engine::WaitForSeconds{revealStaggerTime};
        if (MissionUIDisplayCtrl* alive = display.Get()) {
            alive->Fade(1.0f, 0.0f);
            alive->PlayGoalRevealedAnimation();
        }
    }
    // Raised for an empty list as well.
    onMissionsRevealed.Raise();
}

}  // namespace lexiburst
