/*
 * Turns a tile between its front and back faces, either at once or with rotate and scale tweens.
 * The SetTile methods stop a turn and place the faces directly, while the FlipTile methods go
 * through Turn and end in FinishTurn, which hides the far face and raises the matching event.
 */
#include "board/tiles/tile_flipper_ctrl.h"

#include "presentation/audio/play_sound_cmd.h"

namespace lexiburst {

namespace {

void Show(const engine::Ref<engine::SceneObject>& face, bool shown) {
    if (engine::SceneObject* object = face.Get()) object->SetActive(shown);
}

}  // namespace

void TileFlipperCtrl::Awake() { Show(backParent, false); }

void TileFlipperCtrl::StopTurn() {
    for (engine::TweenPtr* tween : {&_rotateTween, &_scaleTween}) {
        if (*tween && (*tween)->IsActive()) (*tween)->Kill(false);
        tween->reset();
    }
}

void TileFlipperCtrl::SetTileToBackFace() {
    StopTurn();
    _isShowingFrontFace = false;
    Show(frontParent, false);
    Show(backParent, true);
    if (engine::SceneObject* visual = visualParent.Get()) visual->transform().SetLocalEulerAngles(backRotation);
}

void TileFlipperCtrl::SetTileToFrontFace() {
    StopTurn();
    _isShowingFrontFace = true;
    Show(frontParent, true);
    Show(backParent, false);
    if (engine::SceneObject* visual = visualParent.Get())
        visual->transform().SetLocalEulerAngles(engine::Vector3::zero());
}

void TileFlipperCtrl::FlipTileToFrontFace() {
    if (_isShowingFrontFace) return;
    PlaySoundCmd::Execute(tileTurnAudio);
    // Set as the turn starts, not when it ends, so a repeated request during the turn is ignored
    // while a flip back is accepted.
    _isShowingFrontFace = true;
    Turn(backRotation, flipToFrontTweenData, true);
}

void TileFlipperCtrl::FlipTileToBackFace() {
    if (!_isShowingFrontFace) return;
    _isShowingFrontFace = false;
    Turn(frontRotation, flipToBackTweenData, false);
}

void TileFlipperCtrl::Turn(engine::Vector3 fromRotation, const RotateTweenData& rotation, bool toFront) {
    // Both faces stay visible during the turn; FinishTurn hides the one turned away.
    Show(frontParent, true);
    Show(backParent, true);
    engine::SceneObject* visual = visualParent.Get();
    // With nothing to rotate, the turn finishes at once, so listeners still get their event.
    if (!visual) {
        StopTurn();
        FinishTurn(toFront);
        return;
    }
    // The old tweens must stop before the start angle is set, or they would keep moving the same
    // object.
    StopTurn();
    visual->transform().SetLocalEulerAngles(fromRotation);
    _rotateTween = _rotateTweenPlayer.Play(visual, rotation);
    _scaleTween = _scaleTweenPlayer.Play(visual, scaleTweenData);
    engine::Ref<TileFlipperCtrl> self(this);
    _rotateTween->OnComplete([self, toFront] {
        if (self) self->FinishTurn(toFront);
    });
}

void TileFlipperCtrl::FinishTurn(bool toFront) {
    if (toFront) {
        Show(backParent, false);
        flipToFrontComplete.Raise();
    } else {
        Show(frontParent, false);
        flipToBackComplete.Raise();
    }
}

}  // namespace lexiburst
