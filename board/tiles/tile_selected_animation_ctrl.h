#pragma once

#include "board/tiles/tile_component.h"
#include "engine/math/vector.h"
#include "engine/media/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "presentation/tile_visuals/tile_jostle_dto.h"

namespace lexiburst {

// The burst on the first traced tile and the jostle of tiles near the trace.
class TileSelectedAnimationCtrl : public TileComponent {
public:
    engine::Ref<engine::ParticleSystem> selectionEffect;  // may be absent
    // What the jostle moves, locally; nothing jostles without it.
    engine::Ref<engine::SceneObject> moveRoot;
    engine::Ref<engine::SceneObject> scaleRoot;

    virtual void PlaySelectionEffect();
    // Pushes moveRoot away from the hit and back, weaker and later the
    // farther this tile is from hitPosition. Nothing while the tile falls, or
    // while a reaction plays when jostleData.dontInterrupt is set.
    virtual void PlayReaction(engine::Vector3 hitPosition, engine::Vector3 hitDirection,
                              const TileJostleDto& jostleData);
    // Completes a running reaction at once, moveRoot back at rest.
    virtual void StopReaction();

    bool IsPlaying() const { return _isPlaying; }

protected:
    bool _isPlaying = false;
    engine::TweenPtr _reactionTween;
};

}  // namespace lexiburst
