#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/tweens/tween_sequence.h"
#include "foundation/state_machine/state.h"

namespace lexiburst {

class ButterflyCtrl;

// The base of a body's states: each knows its body and its display name.
class ButterflyState : public IState {
public:
    explicit ButterflyState(ButterflyCtrl& owner) : _owner(owner) {}
    virtual const char* Name() const = 0;
    void Enter(std::shared_ptr<StateContext> /*context*/) override {}
    void Tick(float /*deltaTime*/) override {}
    void Exit() override {}
    void Disable() override {}

protected:
    ButterflyCtrl& Owner() const { return _owner; }

private:
    ButterflyCtrl& _owner;
};

// Waits in the air for a tile to fly to.
class ButterflyHoverState final : public ButterflyState {
public:
    using ButterflyState::ButterflyState;
    const char* Name() const override { return "Awaiting target"; }
    void Enter(std::shared_ptr<StateContext> context) override;
};

// Flies to the target; lands once there and the target's tile has stopped.
class ButterflyMoveState final : public ButterflyState {
public:
    using ButterflyState::ButterflyState;
    const char* Name() const override { return "Move to Target"; }
    void Enter(std::shared_ptr<StateContext> context) override;
    void Tick(float deltaTime) override;
    void Exit() override;

private:
    engine::TweenPtr _scaleTween;
};

// Glides and turns onto the tile, then shrinks to ground size.
class ButterflyLandState final : public ButterflyState {
public:
    using ButterflyState::ButterflyState;
    const char* Name() const override { return "Landing"; }
    void Enter(std::shared_ptr<StateContext> context) override;
    void Exit() override;

private:
    std::shared_ptr<engine::TweenSequence> _sequence;
};

// Rests on the tile, now and then playing one of its idles.
class ButterflyIdleState final : public ButterflyState {
public:
    using ButterflyState::ButterflyState;
    const char* Name() const override { return "Idle"; }
    void Enter(std::shared_ptr<StateContext> context) override;
    void Exit() override;

private:
    engine::RoutineHandle _routine;
};

// Rises into the air.
class ButterflyLaunchState final : public ButterflyState {
public:
    using ButterflyState::ButterflyState;
    const char* Name() const override { return "Launching"; }
    void Enter(std::shared_ptr<StateContext> context) override;
    void Exit() override;

private:
    engine::TweenPtr _scaleTween;
};

// Trembles, lifted and swollen, while its tile is about to clear.
class ButterflySelectionHighlightState final : public ButterflyState {
public:
    using ButterflyState::ButterflyState;
    const char* Name() const override { return "Fearing a clear"; }
    void Enter(std::shared_ptr<StateContext> context) override;
    void Exit() override;

private:
    std::shared_ptr<engine::TweenSequence> _sequence;
    engine::Vector3 _localPosition;
    engine::Vector3 _localScale = engine::Vector3::one();
};

// Flies to the butterfly mission's HUD element, turning towards it.
class ButterflyFlyToHudState final : public ButterflyState {
public:
    using ButterflyState::ButterflyState;
    const char* Name() const override { return "Flying to HUD"; }
    void Enter(std::shared_ptr<StateContext> context) override;
    void Tick(float deltaTime) override;

private:
    engine::Ref<engine::SceneObject> _hudTarget;
};

// Back in the pool.
class ButterflyPooledState final : public ButterflyState {
public:
    using ButterflyState::ButterflyState;
    const char* Name() const override { return "Pooled"; }
};

}  // namespace lexiburst
