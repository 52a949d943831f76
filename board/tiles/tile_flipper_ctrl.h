#pragma once

#include <string>

#include "board/tiles/tile_component.h"
#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "presentation/tweens/rotate_tween_player.h"
#include "presentation/tweens/scale_tween_player.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst {

// Which face of the tile shows, and the turn between them. The face flag
// switches at once; the animation follows.
class TileFlipperCtrl : public TileComponent {
public:
    engine::Vector3 backRotation{0.0f, 180.0f, 0.0f};  // Euler angles
    engine::Vector3 frontRotation;
    engine::Ref<engine::SceneObject> backParent;    // may be absent
    engine::Ref<engine::SceneObject> frontParent;   // may be absent
    // What turns; without it the faces switch at once.
    engine::Ref<engine::SceneObject> visualParent;
    RotateTweenData flipToFrontTweenData;
    RotateTweenData flipToBackTweenData = BackTurn();
    ScaleTweenData scaleTweenData;
    // Raised when a turn has ended.
    engine::Event<> flipToBackComplete;
    engine::Event<> flipToFrontComplete;
    // The sound-config id of the turn to the front; empty for none.
    std::string tileTurnAudio;

    // Switch at once, stopping a turn under way.
    virtual void SetTileToBackFace();
    virtual void SetTileToFrontFace();
    // Turn to the face; nothing when it already shows. Only the turn to the
    // front plays a sound.
    virtual void FlipTileToFrontFace();
    virtual void FlipTileToBackFace();

    bool IsShowingFrontFace() const { return _isShowingFrontFace; }

protected:
    void Awake() override;

    ScaleTweenPlayer _scaleTweenPlayer;
    RotateTweenPlayer _rotateTweenPlayer;
    // The turn under way: killed, never completed, before the next one.
    engine::TweenPtr _rotateTween;
    engine::TweenPtr _scaleTween;
    bool _isShowingFrontFace = true;

private:
    static RotateTweenData BackTurn() {
        RotateTweenData data;
        data.endValue = {0.0f, 180.0f, 0.0f};
        return data;
    }
    void StopTurn();
    void Turn(engine::Vector3 fromRotation, const RotateTweenData& rotation, bool toFront);
    void FinishTurn(bool toFront);
};

}  // namespace lexiburst
