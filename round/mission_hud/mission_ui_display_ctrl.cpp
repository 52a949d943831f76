/*
 * Ties one mission to its place in the HUD. Initialise subscribes to the mission's progress and
 * spawns the display for its kind, and most other calls are passed on to that display, or dropped
 * when there is none. The parts end separately: ClearDisplay drops the subscription, the mission
 * and the kind's display, while the registry entry lasts until OnDestroy.
 */
#include "round/mission_hud/mission_ui_display_ctrl.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "foundation/hud/hud_element_registry.h"
#include "foundation/records/guid_identifiable.h"

namespace lexiburst {

// Once made, the GUID is kept, so repeated registrations and the final removal use the same key.
const std::string& MissionUIDisplayCtrl::Guid() {
    if (_guid.empty()) _guid = IGuidIdentifiable::GenerateNewGuid();
    return _guid;
}

void MissionUIDisplayCtrl::StopListening() {
    _progressChanged.Reset();
}

// The result is a reference, so the case without a match needs a static empty value that outlives
// the call. The tests run in order and the first match wins.
const std::optional<engine::Prefab>& MissionUIDisplayCtrl::TemplateFor(const Mission& mission) const {
    static const std::optional<engine::Prefab> none;
    if (dynamic_cast<const LetterMission*>(&mission)) return wordMissionPrefab;
    if (dynamic_cast<const LevelScoreMission*>(&mission)) return scoreMissionPrefab;
    if (dynamic_cast<const CollectableMission*>(&mission)) return collectableMissionPrefab;
    return none;
}

void MissionUIDisplayCtrl::Initialise(std::shared_ptr<Mission> mission, bool registerGuid, bool startHidden) {
    // Done before the null check, so a null mission also ends the old subscription.
    StopListening();
    _currentMission = std::move(mission);
    if (!_currentMission) return;
    if (engine::CanvasGroup* group = parentCanvasGroup.Get()) group->alpha = startHidden ? 0.0f : 1.0f;
    if (registerGuid) {
        // Register stands first in the expression so that it runs on each call. A repeat that
        // returns false does not erase an earlier success, and OnDestroy still removes the entry.
        _registered = HudElementRegistry::Register(Guid(), &sceneObject()->transform()) || _registered;
        _currentMission->RegisterMissionTileUi(Guid());
    }
    // The handler holds a reference instead of a bare this, and asks for the kind's display at
    // each event, so it reaches the current one and does nothing once either is gone.
    const engine::Ref<MissionUIDisplayCtrl> self(this);
    _progressChanged = _currentMission->OnProgressChanged.Add([self](Mission&) {
        if (MissionUIDisplayCtrl* ctrl = self.Get())
            if (MissionUIDisplayTypeCtrl* display = ctrl->MissionDisplay()) display->OnMissionProgressChanged();
    });

    if (MissionUIDisplayTypeCtrl* old = _missionDisplay.Get()) engine::Destroy(old->sceneObject());
    // Cleared before the template is chosen: if there is none, the return below leaves no display
    // and the forwarded calls do nothing.
    _missionDisplay = nullptr;
    const std::optional<engine::Prefab>& prefab = TemplateFor(*_currentMission);
    if (!prefab) {
        std::string message = NoTemplateError;
        // Relies on the message containing the placeholder. Without it find returns npos and
        // replace throws.
        message.replace(message.find("{0}"), 3, _currentMission->Title());
        engine::Log::Error(message);
        return;
    }
    engine::SceneObject* created = engine::Instantiate(*prefab, missionDisplayParent.Get());
    _missionDisplay = created->GetComponent<MissionUIDisplayTypeCtrl>();
    MissionUIDisplayTypeCtrl* display = _missionDisplay.Get();
    if (!display) return;
    // The order matters: Initialise hands over the mission and the starting values that
    // RefreshProgress reads. SetComplete then gives a mission that is already complete its final
    // look from the start.
    display->Initialise(_currentMission);
    display->RefreshProgress();
    display->SetComplete(_currentMission->IsComplete());
}

void MissionUIDisplayCtrl::ClearDisplay() {
    StopListening();
    if (MissionUIDisplayTypeCtrl* display = _missionDisplay.Get()) engine::Destroy(display->sceneObject());
    _missionDisplay = nullptr;
    _currentMission.reset();
}

void MissionUIDisplayCtrl::RefreshProgressDisplay() {
    if (MissionUIDisplayTypeCtrl* display = MissionDisplay()) display->RefreshProgress();
}

void MissionUIDisplayCtrl::CheckMissionComplete(bool complete) {
    MissionUIDisplayTypeCtrl* display = MissionDisplay();
    if (!display || !_currentMission) return;
    // The flag can only add completion: passing false does not put a complete mission back in
    // progress.
    display->SetComplete(complete || _currentMission->IsComplete());
}

void MissionUIDisplayCtrl::CheckAgainstCurrentPlayedWord(const std::shared_ptr<PlayedWordDataModel>& word,
                                                         WordState state) {
    if (MissionUIDisplayTypeCtrl* display = MissionDisplay()) display->CheckAgainstCurrentPlayedWord(word, state);
}

void MissionUIDisplayCtrl::ResetDisplay() {
    if (MissionUIDisplayTypeCtrl* display = MissionDisplay()) display->ResetDisplay();
}

void MissionUIDisplayCtrl::OnIndicatorLanded() {
    if (MissionUIDisplayTypeCtrl* display = MissionDisplay()) display->OnIndicatorLanded();
}

void MissionUIDisplayCtrl::PlayGoalUpdatedAnimation() {
    if (MissionUIDisplayTypeCtrl* display = MissionDisplay()) display->PlayGoalUpdatedAnimation();
}

void MissionUIDisplayCtrl::PlayGoalRevealedAnimation() {
    engine::SceneObject* parent = missionDisplayParent.Get();
    // Checked before the scale is touched, since without tween data nothing would bring the parent
    // back from zero.
    if (!parent || !goalRevealedTweenData) return;
    parent->transform().localScale = engine::Vector3::zero();
    _scaleTweenPlayer.Play(parent, *goalRevealedTweenData);
}

void MissionUIDisplayCtrl::Fade(float alpha, float duration) { FadeCanvasGroup(parentCanvasGroup.Get(), alpha, duration); }

void MissionUIDisplayCtrl::FadeInfo(float alpha, float duration) {
    if (MissionUIDisplayTypeCtrl* display = MissionDisplay()) display->FadeInfo(alpha, duration);
    // The kind's display has an info group of its own, faded above. This one belongs to the
    // surrounding display, and both get the same alpha and duration.
    FadeCanvasGroup(infoCanvasGroup.Get(), alpha, duration);
}

void MissionUIDisplayCtrl::OnDestroy() {
    StopListening();
    // Uses the field directly because Guid() would make a new value if it were empty. A successful
    // registration has already filled it.
    if (_registered) HudElementRegistry::Unregister(_guid);
    _registered = false;
}

}  // namespace lexiburst
