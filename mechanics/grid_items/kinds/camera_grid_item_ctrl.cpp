/*
 * Turns clears next to a camera cell into mission progress and plays each step as a click followed
 * by a photo. OnCellsCleared contributes the progress at once and adds the same number to
 * _newIndicatorsRequested; ActivationLoop moves that into its own queue, clicks once per entry and
 * passes each finished click to PhotoLoop through _photoEjectQueue. The two routines meet through
 * these counters, so a new click can begin while an earlier photo is still on its way out.
 */
#include "mechanics/grid_items/kinds/camera_grid_item_ctrl.h"

#include <cstdlib>
#include <utility>

#include "board/events/game_events.h"
#include "board/tiles/tile_cell.h"
#include "foundation/hud/hud_element_registry.h"
#include "mechanics/config/get_config_for_mechanic_qry.h"
#include "mechanics/config/level_mechanic_config_data_models.h"
#include "presentation/audio/play_sound_cmd.h"
#include "presentation/indicators/indicator_events.h"
#include "presentation/indicators/indicator_spawn_dtos.h"
#include "round/missions/contribute_mission_progress_cmd.h"
#include "round/missions/get_missions_matched_qry.h"
#include "round/missions/mission.h"

namespace lexiburst {

void CameraGridItemCtrl::RefreshDisplay(bool includeCell, bool includeTile) {
    SetActive(CombineMechanicValues(GetValuesForMechanic(includeCell, includeTile)) > 0);
}

void CameraGridItemCtrl::OnEnable() {
    if (const auto config = GetConfigForMechanicQry::Execute<CameraConfigDataModel>(MechanicType::Camera)) {
        clearBonusIncluded = config->clearBonusIncluded;
        clearBonusAmount = config->clearBonusAmount;
    }
    subscriptions() += GameEvents::ClearCells.Add(
        [this](const std::vector<TileCell*>& cleared, const TileCellDataList* extra) { OnCellsCleared(cleared, extra); });
    // Scaled to nothing so the flash stays unseen until a click pulses it.
    if (engine::SceneObject* flash = flashScaleParent.Get()) flash->transform().localScale = engine::Vector3::zero();
    StartRoutine(ActivationLoop());
    StartRoutine(PhotoLoop());
}

void CameraGridItemCtrl::OnDisable() {
    StopAllRoutines();
    if (_cameraTween) _cameraTween->Kill();
    _cameraTween = nullptr;
    // Dropping the waiting steps keeps them from playing after the next enable; their mission
    // progress was already contributed when the cells cleared.
    _newIndicatorsRequested = 0;
    _cameraActivationQueue = 0;
    _photoEjectQueue = 0;
    GridItemMechanicCtrl::OnDisable();
}

void CameraGridItemCtrl::OnCellsCleared(const std::vector<TileCell*>& cleared, const TileCellDataList* extraCleared) {
    const auto missions = GetMissionsMatchedQry::Execute(MechanicType::Camera, false);
    if (missions.empty()) return;
    // The first match receives the photos, including those still queued from an earlier clear.
    _selectedMission = missions.front();
    TileCell* own = cell();
    const auto camera = GetValuesForMechanic(true, false).first;
    if (!own || !camera || camera->value <= 0) return;

    int progress = 0;
    for (const TileCell* clearedCell : cleared) {
        if (!clearedCell) continue;
        const int rows = std::abs(clearedCell->Row - own->Row);
        const int columns = std::abs(clearedCell->Column - own->Column);
        // For a camera at row 3, column 4, a clear at (3, 5) gives 0 + 1 and counts; (4, 5) gives
        // 2 and the camera's own cell 0, so neither does.
        if (rows + columns == 1) ++progress;
    }
    if (extraCleared) {
        for (const auto& extra : *extraCleared) {
            if (extra && extra->row == own->Row && extra->column == own->Column) {
                // One step whatever the configured bonus says.
                ++progress;
                break;
            }
        }
    }
    // Two neighbours and the own cell in the extra list make 3: three steps for the mission now,
    // three clicks to play in turn.
    if (progress <= 0) return;
    _newIndicatorsRequested += progress;
    ContributeMissionProgressCmd::Execute(MechanicType::Camera, progress, false);
}

engine::Routine CameraGridItemCtrl::ActivationLoop() {
    while (true) {
        _cameraActivationQueue += _newIndicatorsRequested;
        _newIndicatorsRequested = 0;
        if (_cameraActivationQueue > 0) {
            --_cameraActivationQueue;
            // Reset first so that without a flash object the wait below ends at once instead of
            // watching a tween from the click before.
            _cameraTween = nullptr;
            if (engine::SceneObject* flash = flashScaleParent.Get())
                _cameraTween = _pulseScaleTweenPlayer.Play(flash, flashScaleData);
            if (engine::SceneObject* body = cameraScaleParent.Get()) _pulseScaleTweenPlayer.Play(body, cameraScaleData);
            PlaySoundCmd::Execute(cameraClicks);
            onCameraClick.Raise();
            // A flash killed on the way (its object gone) counts as done.
            engine::WaitUntil flashed{[this] { return !_cameraTween || !_cameraTween->IsActive(); }};
            co_await std::move(flashed);
            ++_photoEjectQueue;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine CameraGridItemCtrl::PhotoLoop() {
    while (true) {
        if (_photoEjectQueue > 0) {
            --_photoEjectQueue;
            engine::Animator* animator = cameraAnimator.Get();
            // Without an animator the photo leaves straight away. The wait looks the animator up
            // again each time, since it may disappear meanwhile.
            if (animator) {
                animator->Play(ActivateState, 0, 0.0f);
                engine::WaitUntil ejected{[this] {
                    engine::Animator* playing = cameraAnimator.Get();
                    return !playing || playing->GetCurrentAnimatorStateInfo(0).normalizedTime >= PhotoEjectTime;
                }};
                co_await std::move(ejected);
            }
            SpawnPhoto();
            co_await engine::NextFrame{};
            if (engine::Animator* idle = cameraAnimator.Get()) idle->Play(IdleState, 0, 0.0f);
        }
        co_await engine::NextFrame{};
    }
}

void CameraGridItemCtrl::SpawnPhoto() {
    if (!_selectedMission) return;
    engine::Transform* element = nullptr;
    // With no HUD element to fly to, the photo is dropped while the step still counts for the
    // mission.
    if (!HudElementRegistry::TryGetElement(_selectedMission->MissionTileUiGuid, element)) return;
    const engine::Transform& from = indicatorParent ? indicatorParent->transform() : transform();
    IndicatorEvents::RaiseEnqueueIndicator(std::make_shared<CameraIndicatorSpawnDto>(from.position(), element, nullptr));
}

}  // namespace lexiburst
