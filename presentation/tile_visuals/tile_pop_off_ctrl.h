#pragma once

#include "board/tiles/tile_component.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/tweens/tween.h"
#include "presentation/tweens/scale_tween_player.h"
#include "presentation/tweens/tween_records.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

// Throws a discarded tile off the board: a random launch and spin, then the
// world's gravity (times gravityModifier) pulls it for `lifetime` seconds
// while scaleRoot plays its scale tween; then onComplete. The launch moves
// the object that carries this controller.
class TilePopOffCtrl : public TileComponent {
public:
    // Without it the pop-off completes at once.
    engine::Ref<engine::SceneObject> moveRoot;
    // The launch aims at the tile's place offset by a point drawn between these.
    engine::Vector2 startDirectionOffsetMin;
    engine::Vector2 startDirectionOffsetMax;
    float lifetime = 0.0f;  // seconds
    float zOffset = 0.0f;
    engine::Vector2 zRange;  // (min, max) added to the z offset
    engine::Vector2 speedRange{2.0f, 4.0f};
    engine::Vector2 torqueRange{1.0f, 4.0f};  // degrees per second
    float gravityModifier = 0.0f;
    engine::Ref<engine::SceneObject> scaleRoot;
    ScaleTweenData scaleData;
    engine::Event<> onComplete;
    ScaleTweenPlayer scaleTweenPlayer;
    // Where the launch is drawn; the engine's shared generator when unset.
    engine::RandomGenerator* randomGenerator = nullptr;

    void PopOff();
    void OnComplete() { onComplete.Raise(); }

    engine::Vector3 velocity() const { return _velocity; }
    float rotationVelocity() const { return _rotationVelocity; }

protected:
    void OnDisable() override;

private:
    void Launch();
    engine::Routine Move();

    engine::Vector3 _velocity;
    float _rotationVelocity = 0.0f;
    engine::TweenPtr _scaleTween;
    engine::RoutineHandle _movement;
};

}  // namespace lexiburst
