#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/animator.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"
#include "foundation/pools/pool_ctrl_base.h"
#include "foundation/pools/poolable.h"
#include "foundation/state_machine/state_machine.h"
#include "mechanics/butterfly/butterfly_flight.h"
#include "mechanics/butterfly/butterfly_mechanic_visual_data.h"

namespace lexiburst {

class ButterflyShadowCtrl;
class FlyItemToHudCtrl;
class Tile;
class ButterflyHoverState;
class ButterflyMoveState;
class ButterflyLandState;
class ButterflyIdleState;
class ButterflyLaunchState;
class ButterflySelectionHighlightState;
class ButterflyFlyToHudState;
class ButterflyPooledState;

// The animator states of a body; every change is a cut on all layers.
struct ButterflyAnimations {
    static constexpr const char* Idle = "Butterfly_Idle";
    static constexpr const char* RandomIdles[] = {"Butterfly_Idle02", "Butterfly_Idle03", "Butterfly_Idle04",
                                                  "Butterfly_Idle05"};
    static constexpr const char* FlapLoop = "Butterfly_FlapLoop";
    static constexpr const char* Landing = "Butterfly_Landing";
    static constexpr const char* Launching = "Butterfly_Launching";
    static constexpr const char* SelectedFlutters[] = {"Butterfly_SelectedFlutter1", "Butterfly_SelectedFlutter2",
                                                       "Butterfly_SelectedFlutter3", "Butterfly_SelectedFlutter4"};
};

// The flying body of one butterfly, pooled. It is not part of any tile: it
// lands on the tile that holds its butterfly, takes off when a word is
// played, flies a steered curve to the butterfly's next tile, trembles while
// that tile is about to clear and flies to its mission once it is hit.
class ButterflyCtrl : public engine::Behaviour, public IPoolable<ButterflyCtrl> {
public:
    // Position and angle.
    engine::Ref<engine::SceneObject> moveRoot;
    engine::Ref<engine::SceneObject> flutterRoot;
    // The flight height shows as scale: 1 on the ground.
    engine::Ref<engine::SceneObject> scaleRoot;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> selectionOutline;
    engine::Ref<ButterflyShadowCtrl> shadowCtrl;
    engine::Ref<FlyItemToHudCtrl> flyToHudCtrl;
    std::shared_ptr<ButterflyMechanicVisualData> visualData = std::make_shared<ButterflyMechanicVisualData>();
    std::vector<engine::Ref<engine::SpriteRenderer>> bodySprites;

    // Pool steps.
    std::weak_ptr<SceneObjectPool<ButterflyCtrl>> Pool() const override { return _pool; }
    void SetPool(std::weak_ptr<SceneObjectPool<ButterflyCtrl>> pool) override { _pool = std::move(pool); }
    void Initialize(std::weak_ptr<SceneObjectPool<ButterflyCtrl>> pool) override;
    void OnGet() override {}
    void OnRelease() override { _isFlyingToHud = false; }
    void OnInstanceDestroy() override {}
    void Release() override;

    void InitializeButterfly(const std::string& guid);
    // Lands on the target; ignored while flying to the HUD.
    void MoveToTarget(engine::Transform* target);
    void OnTileHighlightedForClear(bool isHighlighted);
    // Flies to the HUD element, taken through the screen into the world.
    void FlyToHud(engine::Transform* target, std::function<void()> onComplete);
    static engine::Vector3 HudPointInWorld(const engine::Transform& element, float z);
    void SetSelectionOutline(bool shown);

    void ChangeToAwaitingTarget();
    void ChangeToMove();
    void ChangeToLanding();
    void ChangeToIdle();
    void ChangeToLaunch();
    void ChangeToSelectionHighlight();
    void ChangeToFlyToHud();
    void ChangeToPooled();
    // Cuts to the animator state from the normalised time.
    void Play(const char* state, float normalizedTime = 0.0f);

    engine::Transform* Target() const;
    Tile* TargetTile() const { return _targetTile.Get(); }
    engine::SceneObject* MoveRoot() const { return moveRoot.Get(); }
    engine::SceneObject* FlutterRoot() const { return flutterRoot.Get(); }
    engine::SceneObject* ScaleRoot() const { return scaleRoot.Get(); }
    engine::Animator* Animator() const { return animator.Get(); }
    const ButterflyMechanicVisualData& VisualData() const { return *visualData; }
    ButterflyMovementStrategy* MovementStrategy() const { return _movementStrategy.get(); }
    ButterflySpawnStrategy* SpawnStrategy() const { return _spawnStrategy.get(); }
    const std::string& MechanicGuid() const { return _mechanicGuid; }
    bool IsFlyingToHud() const { return _isFlyingToHud; }
    bool IsHighlighted() const { return _isHighlighted; }
    bool LayerHidden() const { return _butterfliesLayerHidden; }
    const std::shared_ptr<IState>& CurrentState() const { return _stateMachine.CurrentState(); }
    // The display name of the current state ("Idle"), empty for none.
    std::string CurrentStateName() const;

    // Runs the idle loop until interrupted.
    engine::Routine IdleRoutine();
    bool idleInterrupted = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend class ButterflyFlyToHudState;
    void CreateStates();
    void ChangeTo(const std::shared_ptr<IState>& state);
    void PlaceAtSpawn(const engine::Transform& target);
    engine::Routine CheckHighlight();
    void HideForFail();
    void RestoreAfterRevive();

    std::weak_ptr<SceneObjectPool<ButterflyCtrl>> _pool;
    StateMachine _stateMachine;
    std::shared_ptr<ButterflyHoverState> _hoverState;
    std::shared_ptr<ButterflyMoveState> _moveState;
    std::shared_ptr<ButterflyLandState> _landState;
    std::shared_ptr<ButterflyIdleState> _idleState;
    std::shared_ptr<ButterflyLaunchState> _launchState;
    std::shared_ptr<ButterflySelectionHighlightState> _selectionState;
    std::shared_ptr<ButterflyFlyToHudState> _flyToHudState;
    std::shared_ptr<ButterflyPooledState> _pooledState;
    std::unique_ptr<ButterflyMovementStrategy> _movementStrategy;
    std::unique_ptr<ButterflySpawnStrategy> _spawnStrategy;
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<Tile> _targetTile;
    std::string _mechanicGuid;
    bool _isFlyingToHud = false;
    int _defaultImageMask = 0;
    bool _butterfliesLayerHidden = false;
    bool _isHighlighted = false;
    bool _highlightCheckPending = false;
};

class ButterflyPoolCtrl : public PoolCtrlBase<ButterflyCtrl> {};

}  // namespace lexiburst
