/*
 * Runs one pooled butterfly body as a state machine. InitializeButterfly builds the states and
 * starts hovering, MoveToTarget gives the body a tile and sets it flying, and LateUpdate ticks
 * whichever state is current. Game events launch the body when a word is played and hide or
 * restore its sprites around a fail and a revive. The flag set by FlyToHud shuts out new targets,
 * launches and highlight changes until the pool takes the body back through OnRelease.
 */
#include "mechanics/butterfly/butterfly_ctrl.h"

#include <utility>

#include "board/events/game_events.h"
#include "board/tiles/tile.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/camera/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"
#include "mechanics/butterfly/butterfly_shadow_ctrl.h"
#include "presentation/board_layout/gameplay_camera_manager.h"
#include "mechanics/butterfly/butterfly_states.h"
#include "presentation/tile_visuals/fly_item_to_hud_ctrl.h"
#include "round/gameplay_ending/game_end_reason.h"

namespace lexiburst {

void ButterflyCtrl::Initialize(std::weak_ptr<SceneObjectPool<ButterflyCtrl>> pool) {
    _pool = std::move(pool);
    _movementStrategy = std::make_unique<DefaultButterflyMovementStrategy>(moveRoot, visualData);
    _spawnStrategy = std::make_unique<DefaultButterflySpawnStrategy>(moveRoot, visualData);
}

// The pool is held weakly, so it may be gone before the body; the body is then merely switched
// off.
void ButterflyCtrl::Release() {
    if (auto pool = _pool.lock()) {
        pool->Release(this);
    } else if (sceneObject()) {
        sceneObject()->SetActive(false);
    }
}

// States are made anew for each use of the body, so nothing stored in them carries over from the
// butterfly it served before.
void ButterflyCtrl::CreateStates() {
    _hoverState = std::make_shared<ButterflyHoverState>(*this);
    _moveState = std::make_shared<ButterflyMoveState>(*this);
    _landState = std::make_shared<ButterflyLandState>(*this);
    _idleState = std::make_shared<ButterflyIdleState>(*this);
    _launchState = std::make_shared<ButterflyLaunchState>(*this);
    _selectionState = std::make_shared<ButterflySelectionHighlightState>(*this);
    _flyToHudState = std::make_shared<ButterflyFlyToHudState>(*this);
    _pooledState = std::make_shared<ButterflyPooledState>(*this);
}

void ButterflyCtrl::InitializeButterfly(const std::string& guid) {
    _mechanicGuid = guid;
    if (!_movementStrategy) Initialize(_pool);
    // ChangeToPooled clears the target, so a reused body normally skips this and is placed by its
    // first MoveToTarget instead.
    if (engine::Transform* target = Target()) PlaceAtSpawn(*target);
    // The old state is left before CreateStates replaces the pointers that CurrentState() is
    // compared with.
    _stateMachine.ChangeState(nullptr);
    CreateStates();
    ChangeToAwaitingTarget();
}

engine::Transform* ButterflyCtrl::Target() const {
    engine::SceneObject* target = _target.Get();
    return target ? &target->transform() : nullptr;
}

void ButterflyCtrl::PlaceAtSpawn(const engine::Transform& target) {
    engine::SceneObject* root = moveRoot.Get();
    if (!root || !_spawnStrategy) return;
    root->transform().SetPosition(_spawnStrategy->GetSpawnPosition(target));
}

void ButterflyCtrl::MoveToTarget(engine::Transform* target) {
    if (_isFlyingToHud || !target) return;
    // Only a body without a target starts from the spawn point; a later target is approached from
    // wherever the body is now.
    if (!_target) PlaceAtSpawn(*target);
    _target = target->sceneObject();
    _targetTile = target->sceneObject() ? target->sceneObject()->GetComponentInParent<Tile>() : nullptr;
    // A body already in flight is just redirected, without entering the move state again. Before
    // CreateStates both pointers are null and compare equal, hence the second test.
    if (CurrentState() == _moveState && _moveState) {
        if (_movementStrategy) _movementStrategy->ChangeTarget(target);
    } else {
        ChangeToMove();
    }
}

// Calls are gathered: the first starts one check, and further calls before it runs only overwrite
// the wanted value. On followed by off in one frame therefore leaves an idle body idle.
void ButterflyCtrl::OnTileHighlightedForClear(bool isHighlighted) {
    _isHighlighted = isHighlighted;
    if (_highlightCheckPending) return;
    _highlightCheckPending = true;
    StartRoutine(CheckHighlight());
}

engine::Routine ButterflyCtrl::CheckHighlight() {
    co_await engine::NextFrame{};
    _highlightCheckPending = false;
    if (_isFlyingToHud) co_return;
    // Only idle and selection swap here. A highlight that arrives in another state, such as
    // landing, isn't lost: the flag stays set and ChangeToIdle reads it.
    if (_isHighlighted && CurrentState() == _idleState) {
        ChangeToSelectionHighlight();
    } else if (!_isHighlighted && CurrentState() == _selectionState) {
        ChangeToIdle();
    }
}

// Gives the element's position in board space at depth z. Without a canvas or a gameplay camera,
// the element's own x and y are used unconverted.
engine::Vector3 ButterflyCtrl::HudPointInWorld(const engine::Transform& element, float z) {
    engine::Vector3 point = element.position();
    const engine::Canvas* canvas =
        element.sceneObject() ? element.sceneObject()->GetComponentInParent<engine::Canvas>() : nullptr;
    // The element may sit in a nested canvas; the conversion uses the event camera of the
    // outermost one.
    if (canvas) canvas = canvas->rootCanvas();
    const GameplayCameraManager* cameras = GameplayCameraManager::Instance();
    const engine::Camera* camera = cameras ? cameras->Camera() : nullptr;
    if (canvas && camera) {
        // The HUD is laid out in screen units: through the screen into the
        // board's world.
        const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), point);
        point = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    }
    // The depth from either path is discarded, so the body keeps its own z while flying.
    point.z = z;
    return point;
}

void ButterflyCtrl::FlyToHud(engine::Transform* target, std::function<void()> onComplete) {
    // Set before anything can fail, so even a body that cannot fly stops reacting to the board.
    _isFlyingToHud = true;
    _isHighlighted = false;
    FlyItemToHudCtrl* mover = flyToHudCtrl.Get();
    engine::SceneObject* root = moveRoot.Get();
    // With a part missing there is no flight to wait for; onComplete runs at once so that the
    // caller's sequence still goes on.
    if (!mover || !target || !root) {
        if (onComplete) onComplete();
        return;
    }
    mover->Fly(HudPointInWorld(*target, root->transform().position().z), 0.0f, std::move(onComplete));
}

void ButterflyCtrl::SetSelectionOutline(bool shown) {
    if (engine::SceneObject* outline = selectionOutline.Get()) outline->SetActive(shown);
}

void ButterflyCtrl::Play(const char* state, float normalizedTime) {
    if (engine::Animator* playing = animator.Get()) playing->CrossFade(state, 0.0f, -1, normalizedTime);
}

void ButterflyCtrl::ChangeTo(const std::shared_ptr<IState>& state) {
    if (!state) return;
    _stateMachine.ChangeState(state);
}

void ButterflyCtrl::ChangeToAwaitingTarget() { ChangeTo(_hoverState); }
void ButterflyCtrl::ChangeToMove() { ChangeTo(_moveState); }
void ButterflyCtrl::ChangeToLanding() { ChangeTo(_landState); }

// A body that comes to rest on a tile already marked for clearing goes straight to the selection
// state.
void ButterflyCtrl::ChangeToIdle() {
    if (_isHighlighted) {
        ChangeTo(_selectionState);
        return;
    }
    ChangeTo(_idleState);
}

void ButterflyCtrl::ChangeToLaunch() {
    // A second played word during take-off must not start the launch over.
    if (!_launchState || CurrentState() == _launchState) return;
    ChangeTo(_launchState);
}

void ButterflyCtrl::ChangeToSelectionHighlight() { ChangeTo(_selectionState); }
void ButterflyCtrl::ChangeToFlyToHud() { ChangeTo(_flyToHudState); }

// The target is dropped only after the state change, and a running HUD flight is stopped before
// the body is handed back. Release stays last because the pool may then give the body to another
// butterfly.
void ButterflyCtrl::ChangeToPooled() {
    ChangeTo(_pooledState);
    _target = nullptr;
    _targetTile = nullptr;
    if (FlyItemToHudCtrl* mover = flyToHudCtrl.Get()) mover->Stop();
    Release();
}

std::string ButterflyCtrl::CurrentStateName() const {
    // The cast of a null state yields null, which gives the empty name.
    const auto* state = dynamic_cast<const ButterflyState*>(CurrentState().get());
    return state ? state->Name() : std::string();
}

// Alternates a few rounds of the plain idle with one random variation. The routine only reads
// idleInterrupted, so the flag must be false when it starts, or it ends without playing anything.
engine::Routine ButterflyCtrl::IdleRoutine() {
    while (!idleInterrupted) {
        Play(ButterflyAnimations::Idle);
        const int cycles = engine::Random::Range(1, 4);
        engine::WaitUntil rested{[this, cycles] {
            const engine::Animator* playing = animator.Get();
            // Normalised time grows by one per round, so cycles = 2 waits until it reaches 2.0.
            // The interrupt is tested here too, so the wait needn't last to the end of the clip.
            return idleInterrupted || !playing ||
                   playing->GetCurrentAnimatorStateInfo(0).normalizedTime >= static_cast<float>(cycles);
        }};
        co_await std::move(rested);
        if (idleInterrupted) co_return;
        Play(ButterflyAnimations::RandomIdles[engine::Random::Range(0, 4)]);
        engine::WaitUntil played{[this] {
            const engine::Animator* playing = animator.Get();
            return idleInterrupted || !playing || playing->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
        }};
        co_await std::move(played);
    }
}

void ButterflyCtrl::OnEnable() {
    // A pooled body may have been put away with its outline still showing.
    SetSelectionOutline(false);
    subscriptions() += GameEvents::PlayedWordStarted.Add([this](const std::shared_ptr<PlayedWordDataModel>&) {
        // A body on its way to the HUD has left the board for good.
        if (!_isFlyingToHud) ChangeToLaunch();
    });
    subscriptions() += GameEvents::GameplayEnded.Add([this](GameEndReason reason) {
        if (reason == GameEndReason::Fail) HideForFail();
    });
    subscriptions() += GameEvents::Revived.Add([this] { RestoreAfterRevive(); });
}

void ButterflyCtrl::OnDisable() {
    _stateMachine.Disable();
    // If disabling cuts off a waiting check, its flag would stay set and OnTileHighlightedForClear
    // would return early from then on.
    _highlightCheckPending = false;
}

// The state moves the body first, so the shadow follows this frame's pose and not the last one.
void ButterflyCtrl::LateUpdate() {
    _stateMachine.Update(engine::Time::deltaTime);
    if (ButterflyShadowCtrl* shadow = shadowCtrl.Get()) shadow->UpdateShadow();
}

void ButterflyCtrl::HideForFail() {
    _butterfliesLayerHidden = true;
    // Zero means "not remembered yet". The layer is taken once, before the sprites are
    // overwritten, so hiding twice cannot store the hidden layer as the default.
    if (_defaultImageMask == 0 && !bodySprites.empty()) {
        if (const engine::SpriteRenderer* first = bodySprites.front().Get()) _defaultImageMask = first->sortingLayerID;
    }
    for (auto& sprite : bodySprites)
        if (engine::SpriteRenderer* renderer = sprite.Get()) renderer->sortingLayerID = 0;
}

void ButterflyCtrl::RestoreAfterRevive() {
    // A revive without an earlier hide must change nothing, as no default layer may have been
    // remembered.
    if (!_butterfliesLayerHidden) return;
    // All sprites return to the layer read from the first one, so a body's sprites are expected to
    // share one layer.
    for (auto& sprite : bodySprites)
        if (engine::SpriteRenderer* renderer = sprite.Get()) renderer->sortingLayerID = _defaultImageMask;
    _butterfliesLayerHidden = false;
}

}  // namespace lexiburst
