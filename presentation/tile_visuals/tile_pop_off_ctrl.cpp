#include "presentation/tile_visuals/tile_pop_off_ctrl.h"

#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/scene_object.h"

namespace lexiburst {

namespace {

constexpr float DirectionEpsilon = 0.00001f;

}  // namespace

void TilePopOffCtrl::PopOff() {
    if (!moveRoot) {
        OnComplete();
        return;
    }
    Launch();
    if (_scaleTween) _scaleTween->Kill();
    _scaleTween = scaleRoot ? scaleTweenPlayer.Play(scaleRoot.Get(), scaleData) : nullptr;
    StopRoutine(_movement);
    _movement = StartRoutine(Move());
}

// The draws come in a fixed order (z, offset x, offset y, speed, spin), so a
// seeded generator gives the same throw.
void TilePopOffCtrl::Launch() {
    engine::RandomGenerator& random = randomGenerator ? *randomGenerator : engine::Random::Shared();
    engine::Transform& place = transform();
    engine::Vector3 start = place.position();
    const float lift = random.Range(zRange.x, zRange.y);
    place.SetPosition({start.x, start.y, start.z + zOffset + lift});

    const float rx = random.Range(startDirectionOffsetMin.x, startDirectionOffsetMax.x);
    const float ry = random.Range(startDirectionOffsetMin.y, startDirectionOffsetMax.y);
    // From the tile's place towards (x + rx, y + ry) in the board's plane.
    const engine::Vector3 towards{rx, ry, -start.z};
    const engine::Vector3 direction =
        towards.magnitude() > DirectionEpsilon ? towards.normalized() : engine::Vector3{};
    const float speed = random.Range(speedRange.x, speedRange.y);
    _velocity = {direction.x * speed, direction.y * speed, 0.0f};
    _rotationVelocity = random.Range(torqueRange.x, torqueRange.y);
}

engine::Routine TilePopOffCtrl::Move() {
    const engine::Vector3 gravity{engine::Physics2D::gravity.x, engine::Physics2D::gravity.y, 0.0f};
    float timer = 0.0f;
    while (timer <= lifetime) {
        const float dt = engine::Time::deltaTime;
        _velocity = _velocity + gravity * (gravityModifier * dt);
        engine::Transform& place = transform();
        place.SetPosition(place.position() + _velocity * dt);
        place.SetRotation(engine::Quaternion::AngleAxis(_rotationVelocity * dt, {0.0f, 0.0f, 1.0f}) *
                          place.rotation());
        timer += dt;
        co_await engine::NextFrame{};
    }
    OnComplete();
}

void TilePopOffCtrl::OnDisable() {
    // A tile back in its pool keeps no tween running on its visual.
    if (_scaleTween) _scaleTween->Kill();
    _scaleTween = nullptr;
}

}  // namespace lexiburst
