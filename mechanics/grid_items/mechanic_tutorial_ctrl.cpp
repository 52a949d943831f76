/*
 * Picks at most one mechanic to introduce when a level is initialised, and takes its text down at
 * the first progress of the mission that collects it. OnLevelInitialised walks the configured
 * mechanics in order, records its choice in the save data and activates the text; word events then
 * pause and unpause it. The target mission links these steps: IsActive, Pause and Unpause do
 * nothing useful without it. When that mission progresses, the controller also drops its
 * subscriptions, so it hears no further level until SubscribeActions runs again.
 */
#include "mechanics/grid_items/mechanic_tutorial_ctrl.h"

#include <vector>

#include "board/events/game_events.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "mechanics/config/mechanics_config_state.h"
#include "mechanics/level/level_mechanics_state.h"
#include "mechanics/model/mechanic_type_names.h"
#include "mechanics/progression/mechanics_progression_service.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"
#include "round/level/level_state.h"
#include "round/missions/level_mission_state.h"
#include "round/missions/mission.h"
#include "round/progression/level_progression_service.h"

namespace lexiburst {

namespace {

// The open missions that collect the kind, in mission order.
std::vector<std::shared_ptr<Mission>> OpenMissionsOfType(MechanicType type) {
    std::vector<std::shared_ptr<Mission>> missions;
    for (const auto& mission : LevelMissionState::ActiveMissions()) {
        if (mission->IsComplete()) continue;
        if (const auto* collectable = dynamic_cast<const CollectableMission*>(mission.get());
            collectable && collectable->TargetValue() == type)
            missions.push_back(mission);
    }
    return missions;
}

// A round being resumed already had its chance to introduce the mechanic.
bool RoundIsBeingResumed() {
    // No progression data at all counts as a fresh round.
    const auto& data = LevelProgressionService::ProgressionData();
    return data && data->sessionLevelProgression;
}

}  // namespace

void MechanicTutorialCtrl::SubscribeActions() {
    FadeOnInputTextCtrl::SubscribeActions();
    // The handlers hold a Ref and test it on each event, rather than relying on a raw this.
    engine::Ref<MechanicTutorialCtrl> self(this);
    subscriptions() += GameEvents::LevelInitialised.Add([self] {
        if (self) self->OnLevelInitialised();
    });
    subscriptions() += GameEvents::PlayedWordStarted.Add([self](const auto&) {
        if (self) self->Pause();
    });
    subscriptions() += GameEvents::PlayedWordFinished.Add([self](const auto&) {
        if (self) self->Unpause();
    });
    subscriptions() += GameEvents::SetTargetWordText.Add([self](const auto&) {
        if (self) self->Pause();
    });
    subscriptions() += GameEvents::ClearTargetWordText.Add([self] {
        if (self) self->Unpause();
    });
}

void MechanicTutorialCtrl::UnsubscribeActions() {
    FadeOnInputTextCtrl::UnsubscribeActions();
    // The actions are all this controller keeps in the set, and they also go
    // when the tutorial's mission is done, long before any OnDisable.
    subscriptions().Clear();
}

bool MechanicTutorialCtrl::IsActive() const {
    // The text also holds back while dynamic game elements are updating, without losing its target
    // mission.
    return FadeOnInputTextCtrl::IsActive() && targetMechanicMission &&
           !DynamicGameElementState::DynamicGameElementsUpdating();
}

void MechanicTutorialCtrl::ShowText() {
    FadeOnInputTextCtrl::ShowText();
    // Word displays are asked to clear so that they do not share the screen with the tutorial
    // text.
    GameEvents::ClearAllWordDisplays.Raise();
}

void MechanicTutorialCtrl::OnLevelInitialised() {
    // The last level's mission is gone with it: its progress must not end
    // a text this level shows.
    StopListeningToMission();
    targetMechanicMission = nullptr;
    const auto config = MechanicsConfigState::GetMechanicsData();
    const auto& enabled = LevelMechanicsState::MechanicsEnabled;
    if (!config || config->mechanicConfigs.empty() || enabled.mechanicTypes.empty()) {
        TurnTextOff();
        return;
    }
    for (const auto& mechanicConfig : config->mechanicConfigs) {
        // A mechanic without a text has nothing to introduce, so it is passed over and does not
        // end the search.
        if (!mechanicConfig || mechanicConfig->tutorialText.empty()) continue;
        const MechanicType type = mechanicConfig->MechanicType();
        if (!enabled.ContainsMechanicType(type)) continue;

        const auto progress = MechanicsProgressionState::GetMechanicSaveData(type);
        // A tutorial shown on level index 12 keeps that level to itself: starting 12 again shows
        // nothing, not even another mechanic's text. On level 13 the same record is merely skipped
        // and the search moves on to the next mechanic.
        if (progress->shownTutorial) {
            if (progress->tutorialShownLevel == LevelState::ActiveLevelIndex) {
                TurnTextOff();
                return;
            }
            continue;
        }
        // The first unseen mechanic settles the matter: if no open mission collects it, later
        // mechanics are not tried. It is not marked as shown, so another level can still introduce
        // it.
        const auto missions = OpenMissionsOfType(type);
        if (missions.empty()) {
            TurnTextOff();
            return;
        }
        if (RoundIsBeingResumed()) return;

        // The tutorial counts as shown from the moment it is chosen, not when its text appears, so
        // leaving the level early does not bring it back.
        progress->shownTutorial = true;
        progress->tutorialShownLevel = LevelState::ActiveLevelIndex;
        MechanicsProgressionService::ProgressionService().MarkSaveDirty();
        StopListeningToMission();
        // With several open missions for the kind, only the first in mission order can end the
        // text.
        targetMechanicMission = missions.front();
        engine::Ref<MechanicTutorialCtrl> self(this);
        _missionProgressed = targetMechanicMission->OnProgressed.Add([self](Mission&) {
            if (self) self->OnTargetMissionProgressed();
        });
        SetDescription(mechanicConfig->tutorialText);
        SetActivated();
        engine::Log::Info("[MechanicTutorial] Showing the " + MechanicTypeName(type) +
                          " tutorial: " + mechanicConfig->tutorialText);
        return;
    }
    TurnTextOff();
}

void MechanicTutorialCtrl::Pause() {
    // Pausing applies only to an activated tutorial; otherwise a word event could leave a pause
    // behind for Unpause to act on.
    if (!activated || !targetMechanicMission) return;
    HideText();
    paused = true;
}

void MechanicTutorialCtrl::Unpause() {
    // Without an earlier Pause this does nothing, so unmatched finish or clear events do not
    // restart the delay.
    if (!targetMechanicMission || !paused) return;
    paused = false;
    // As if a touch had just ended: the text comes back after its delay.
    previousFrameTouchInput = true;
}

void MechanicTutorialCtrl::TurnTextOff() {
    activated = false;
    // With the pause cleared as well, an Unpause that arrives later finds nothing to resume.
    paused = false;
    HideText();
    if (engine::SceneObject* parent = textParent.Get()) parent->SetActive(false);
}

void MechanicTutorialCtrl::OnTargetMissionProgressed() {
    // The mission is let go before the text is turned off, so from here on IsActive is false and
    // word events can no longer pause or revive the text.
    StopListeningToMission();
    targetMechanicMission = nullptr;
    TurnTextOff();
    StopAllRoutines();
    UnsubscribeActions();
}

void MechanicTutorialCtrl::StopListeningToMission() {
    _missionProgressed.Reset();
}

}  // namespace lexiburst
