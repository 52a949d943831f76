/*
 * Drives a butterfly's body through its states, which start animations and tweens in Enter and
 * stop what they hold in Exit. Launching leads to awaiting a target, moving to landing and landing
 * to idle, while the flight to the HUD ends in the pool. Tween callbacks hold a reference to the
 * body, not to the state, and change state only if the body still exists.
 */
#include "mechanics/butterfly/butterfly_states.h"

#include <cmath>
#include <numbers>

#include "board/tiles/tile.h"
#include "board/tiles/tile_mover_ctrl.h"
#include "engine/core/random.h"
#include "engine/tweens/tweens.h"
#include "foundation/hud/hud_element_registry.h"
#include "mechanics/butterfly/butterfly_ctrl.h"
#include "presentation/tweens/move_tween_players.h"
#include "presentation/tweens/rotate_tween_player.h"
#include "presentation/tweens/scale_tween_player.h"
#include "round/missions/get_missions_matched_qry.h"
#include "round/missions/mission.h"

namespace lexiburst {

namespace {

// Clearing the pointer makes a repeated call harmless, so a state can kill its tween both before
// starting a new one and on leaving.
void Kill(engine::TweenPtr& tween) {
    if (tween) tween->Kill(false);
    tween = nullptr;
}

void Kill(std::shared_ptr<engine::TweenSequence>& sequence) {
    if (sequence) sequence->Kill(false);
    sequence = nullptr;
}

engine::TweenPtr ScaleTo(engine::SceneObject* object, const ScaleTweenData& data, engine::Vector3 scale) {
    // The launch state reads this null as a sign that there is no rise to wait for.
    if (!object) return nullptr;
    ScaleTweenOverride overrides;
    overrides.TargetScale = scale;
    return ScaleTweenPlayer().Play(object, data, overrides);
}

engine::Vector3 Airborne(const ButterflyMechanicVisualData& data) {
    return {data.moveScale, data.moveScale, data.moveScale};
}

}  // namespace

void ButterflyHoverState::Enter(std::shared_ptr<StateContext> /*context*/) {
    Owner().Play(ButterflyAnimations::FlapLoop);
}

void ButterflyMoveState::Enter(std::shared_ptr<StateContext> /*context*/) {
    ButterflyCtrl& body = Owner();
    // The strategy gets its target before the first Tick steps it. Without a strategy there is no
    // flight, and Tick goes straight to the checks for landing.
    if (ButterflyMovementStrategy* strategy = body.MovementStrategy()) strategy->StartMove(body.Target());
    Kill(_scaleTween);
    _scaleTween = ScaleTo(body.ScaleRoot(), body.VisualData().flightHeightScaleTween, Airborne(body.VisualData()));
    body.Play(ButterflyAnimations::FlapLoop);
}

void ButterflyMoveState::Tick(float deltaTime) {
    ButterflyCtrl& body = Owner();
    ButterflyMovementStrategy* strategy = body.MovementStrategy();
    // The lines below run only when the strategy reports arrival or there is none. It is still
    // stepped on each tick while the tile falls.
    if (strategy && strategy->TickMove(deltaTime)) return;
    // A tile still falling: hover by it until it comes to rest.
    const Tile* tile = body.TargetTile();
    // With no tile or no mover there is nothing to wait for, so the body lands at once.
    const TileMoverCtrl* mover = tile ? tile->TileMoverCtrl() : nullptr;
    if (mover && mover->Moving()) return;
    body.ChangeToLanding();
}

void ButterflyMoveState::Exit() { Kill(_scaleTween); }

void ButterflyLandState::Enter(std::shared_ptr<StateContext> /*context*/) {
    ButterflyCtrl& body = Owner();
    body.Play(ButterflyAnimations::Landing);
    Kill(_sequence);
    const ButterflyMechanicVisualData& data = body.VisualData();
    engine::SceneObject* root = body.MoveRoot();
    engine::Transform* target = body.Target();
    _sequence = engine::Tweens::Sequence();
    if (root && target) {
        const engine::Vector3 at = target->position();
        MoveTweenOverride move;
        // Takes x and y from the target but keeps the body's own z, so the glide does not change
        // its depth.
        move.EndValue = engine::Vector3{at.x, at.y, root->transform().position().z};
        if (auto tween = MoveTweenPlayer().Play(root, data.landingMoveTween, move)) _sequence->Append(tween);
        RotateTweenOverride turn;
        turn.EndValue = engine::Vector3{0.0f, 0.0f,
                                        engine::Random::Range(data.landingRotationRange.x, data.landingRotationRange.y)};
        // Joined, so the turn runs alongside the glide, while the scale tween appended below
        // starts after them.
        if (auto tween = RotateTweenPlayer().Play(root, data.landingRotateTween, turn)) _sequence->Join(tween);
    }
    if (engine::SceneObject* scale = body.ScaleRoot()) {
        if (auto tween = ScaleTweenPlayer().Play(scale, data.landingScaleTween)) _sequence->Append(tween);
    }
    _sequence->OnComplete([self = engine::Ref<ButterflyCtrl>(&body)] {
        if (ButterflyCtrl* landed = self.Get()) landed->ChangeToIdle();
    });
    if (root) _sequence->SetLink(*root);
}

void ButterflyLandState::Exit() { Kill(_sequence); }

void ButterflyIdleState::Enter(std::shared_ptr<StateContext> /*context*/) {
    ButterflyCtrl& body = Owner();
    // Sets ground size directly, so the body rests at scale 1 even if no landing tween shrank it.
    if (engine::SceneObject* scale = body.ScaleRoot()) scale->transform().localScale = engine::Vector3::one();
    // Exit leaves this flag set, so it is cleared before the new routine starts.
    body.idleInterrupted = false;
    _routine = body.StartRoutine(body.IdleRoutine());
}

void ButterflyIdleState::Exit() {
    Owner().idleInterrupted = true;
    Owner().StopRoutine(_routine);
}

void ButterflyLaunchState::Enter(std::shared_ptr<StateContext> /*context*/) {
    ButterflyCtrl& body = Owner();
    body.Play(ButterflyAnimations::Launching);
    Kill(_scaleTween);
    _scaleTween = ScaleTo(body.ScaleRoot(), body.VisualData().launchScaleTween, Airborne(body.VisualData()));
    // Without a tween no completion callback would come and the body would stay in this state, so
    // it moves on at once.
    if (!_scaleTween) {
        body.ChangeToAwaitingTarget();
        return;
    }
    _scaleTween->OnComplete([self = engine::Ref<ButterflyCtrl>(&body)] {
        if (ButterflyCtrl* launched = self.Get()) launched->ChangeToAwaitingTarget();
    });
}

void ButterflyLaunchState::Exit() { Kill(_scaleTween); }

void ButterflySelectionHighlightState::Enter(std::shared_ptr<StateContext> /*context*/) {
    ButterflyCtrl& body = Owner();
    const char* flutter = ButterflyAnimations::SelectedFlutters[engine::Random::Range(0, 4)];
    Kill(_sequence);
    _sequence = engine::Tweens::Sequence();
    if (engine::SceneObject* root = body.MoveRoot()) {
        // Saved before the tweens start, because Exit writes this pose back; read later, it would
        // already include part of the lift.
        _localPosition = root->transform().localPosition;
        _localScale = root->transform().localScale;
        const ButterflyMechanicVisualData& data = body.VisualData();
        if (auto tween = LocalMoveTweenPlayer().Play(root, data.selectedMoveUp)) _sequence->Append(tween);
        if (auto tween = ScaleTweenPlayer().Play(root, data.selectedScaleUp)) _sequence->Join(tween);
        _sequence->SetLink(*root);
    }
    body.SetSelectionOutline(true);
    body.Play(flutter);
}

void ButterflySelectionHighlightState::Exit() {
    ButterflyCtrl& body = Owner();
    body.SetSelectionOutline(false);
    // Killed before the pose is restored, as a tween still running could move the root away from
    // it again.
    Kill(_sequence);
    if (engine::SceneObject* root = body.MoveRoot()) {
        root->transform().localPosition = _localPosition;
        root->transform().localScale = _localScale;
    }
}

void ButterflyFlyToHudState::Enter(std::shared_ptr<StateContext> /*context*/) {
    ButterflyCtrl& body = Owner();
    // Cleared first, so that leaving early below keeps no element from a previous flight.
    _hudTarget = nullptr;
    const auto missions = GetMissionsMatchedQry::Execute(MechanicType::Butterfly, true);
    engine::Transform* element = nullptr;
    // Only the first matching mission is used. With no mission, or no element registered for it,
    // the body has nowhere to fly and goes to the pool.
    if (missions.empty() || !HudElementRegistry::TryGetElement(missions.front()->MissionTileUiGuid, element) ||
        !element) {
        body.ChangeToPooled();
        return;
    }
    // Kept as a reference, so Tick can notice that the element has gone.
    _hudTarget = element->sceneObject();
    body.Play(ButterflyAnimations::FlapLoop);
    body.FlyToHud(element, [self = engine::Ref<ButterflyCtrl>(&body)] {
        if (ButterflyCtrl* arrived = self.Get()) arrived->ChangeToPooled();
    });
}

void ButterflyFlyToHudState::Tick(float deltaTime) {
    ButterflyCtrl& body = Owner();
    engine::SceneObject* target = _hudTarget.Get();
    if (!target) {
        // The element went away mid-flight: nothing to land on, so the body
        // does not stay in the air.
        body.ChangeToPooled();
        return;
    }
    engine::SceneObject* root = body.MoveRoot();
    if (!root) return;
    const engine::Vector3 from = root->transform().position();
    // Worked out anew on each tick at the body's own depth, so the heading follows an element or a
    // body that moves.
    const engine::Vector3 to = ButterflyCtrl::HudPointInWorld(target->transform(), from.z);
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // The limit is a squared distance: closer than 0.01 units the direction is too short to give a
    // steady angle, so the body keeps the one it has.
    if (dx * dx + dy * dy < 0.0001f) return;
    // atan2 measures from the x axis, while the body at angle 0 faces up along y. A target
    // straight above gives 90 - 90 = 0, one to the right 0 - 90 = -90.
    const float angle = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float> - 90.0f;
    engine::Vector3 euler = root->transform().localEulerAngles();
    // Scaled by the time step: at 5 degrees per second, a tick of 0.02 seconds turns the body by
    // at most 0.1 degrees.
    euler.z = ButterflyAngles::MoveTowards(euler.z, angle, body.VisualData().rotationSpeed * deltaTime);
    root->transform().SetLocalEulerAngles(euler);
}

}  // namespace lexiburst
