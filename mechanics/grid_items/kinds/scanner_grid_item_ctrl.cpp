/*
 * Turns each pass of the trace over a qualifying scanner cell into mission progress and a queued
 * indicator. OnCellTraversed drives both: GenerateIndicator adds to the queue and, when no scan is
 * playing, starts the clip and the Release routine. Release waits on a flag that the forwarder
 * below sets when the clip ends, then hands each queued indicator to its own delayed routine and
 * resets the queue for the next scan.
 */
#include "mechanics/grid_items/kinds/scanner_grid_item_ctrl.h"

#include <utility>

#include "foundation/hud/hud_element_registry.h"
#include "mechanics/model/clear_mechanic_components.h"
#include "presentation/indicators/indicator_events.h"
#include "round/missions/contribute_mission_progress_cmd.h"
#include "round/missions/get_missions_matched_qry.h"

namespace lexiburst {

void ScannerGridItemCtrl::RefreshDisplay(bool includeCell, bool includeTile) {
    SetActive(CombineMechanicValues(GetValuesForMechanic(includeCell, includeTile)) > 0);
}

void ScannerGridItemCtrl::OnCellTraversed(Tile* /*tile*/) {
    const auto scanner = GetValuesForMechanic(true, false).first;
    if (!scanner || !scanner->HasComponent<CollectableMechanicComponent>() ||
        !scanner->HasComponent<CollectableTraversedProgressMissionMechanicComponent>())
        return;
    // The indicator's target is looked up before the step is counted, so the lookup sees the
    // missions as they stood before this pass.
    GenerateIndicator();
    ContributeMissionProgressCmd::Execute(MechanicType::Scanner, 1, true);
}

void ScannerGridItemCtrl::GenerateIndicator() {
    const auto missions = GetMissionsMatchedQry::Execute(MechanicType::Scanner, false);
    // Without a matching mission or a registered HUD element there is nowhere to fly to: no scan
    // plays, yet the caller still counts the step.
    if (missions.empty()) return;
    engine::Transform* element = nullptr;
    if (!HudElementRegistry::TryGetElement(missions.front()->MissionTileUiGuid, element)) return;
    const engine::Transform& from = indicatorParent ? indicatorParent->transform() : transform();
    _indicatorStagger.push_back(
        {_indicatorStaggerIndex, std::make_shared<ScannerIndicatorSpawnDto>(from.position(), element, nullptr)});
    ++_indicatorStaggerIndex;
    // A scan already playing sends this indicator too, as Release reads the queue only after the
    // clip has ended.
    if (_isPlaying) return;
    _isPlaying = true;
    // Cleared before the clip starts, or the end of an earlier scan would release this one at
    // once.
    _scanAnimationComplete = false;
    if (engine::Animator* animator = scannerAnimator.Get()) animator->Play(ActivateState, 0, 0.0f);
    StartRoutine(Release());
}

engine::Routine ScannerGridItemCtrl::Release() {
    co_await engine::NextFrame{};
    engine::WaitUntil ended{[this] { return _scanAnimationComplete; }};
    co_await std::move(ended);
    if (engine::Animator* animator = scannerAnimator.Get()) animator->Play(IdleState, 0, 0.0f);
    // At the default 0.05 seconds, three passes with indices 0, 1 and 2 send at 0, 0.05 and 0.10
    // seconds.
    for (auto& entry : _indicatorStagger) {
        // Each wait is this controller's own routine: destroyed, it sends nothing more.
        StartRoutine(EnqueueAfter(static_cast<double>(multiPageStaggerTime) * entry.Index, entry.IndicatorDto));
    }
    // The waiting routines took the shared pointers by value, so emptying the queue does not take
    // their indicators away.
    _indicatorStagger.clear();
    _indicatorStaggerIndex = 0;
    _isPlaying = false;
}

engine::Routine ScannerGridItemCtrl::EnqueueAfter(double seconds, std::shared_ptr<ScannerIndicatorSpawnDto> indicator) {
    if (seconds > 0.0) co_await engine::WaitForSeconds{seconds};
    IndicatorEvents::RaiseEnqueueIndicator(indicator);
}

void ScannerAnimatorEventForwarderCtrl::OnEnable() {
    auto* animator = sceneObject()->GetComponent<engine::Animator>();
    if (!animator) return;
    // The handler runs for whichever state's clip ended, so the hash check keeps other clips from
    // completing a scan.
    subscriptions() += animator->clipEnded.Add([this](const engine::AnimatorStateInfo& state) {
        if (state.shortNameHash == engine::Animator::StringToHash(ScannerGridItemCtrl::ActivateState))
            OnScanAnimationComplete();
    });
}

}  // namespace lexiburst
