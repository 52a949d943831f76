/*
 * Runs the tile's two celebration steps. A landing shows the celebration object, restyles the
 * letter texts and shifts the visual root in z until the sequencer calls back. A star spawn scales
 * the root out, then hides the celebration object and empties the cell.
 */
#include "presentation/tile_visuals/tile_level_celebration_ctrl.h"

#include "board/tiles/tile.h"
#include "board/tiles/tile_cell.h"
#include "presentation/tile_visuals/letter_controller.h"

namespace lexiburst {

void TileLevelCelebrationCtrl::OnCelebrationLanded() {
    if (engine::SceneObject* celebration = celebrationObject.Get()) celebration->SetActive(true);
    if (Tile* owner = tile(); owner && textProfile) {
        if (LetterController* letters = owner->LetterController()) {
            for (const auto& text : letters->LetterTexts()) {
                if (text) textProfile->textProfile.Apply(*text);
            }
        }
    }
    PromoteZ(-zPromotionAmount);
    if (SequencerCtrl* sequencer = fireworkLandedSequencer.Get()) {
        engine::Ref<TileLevelCelebrationCtrl> self(this);
        // With the default amount of 2, z dropped by 2 above and gains 2 here, which restores the
        // depth unless something else moved the root.
        sequencer->Play([self] {
            if (self) self->PromoteZ(self->zPromotionAmount);
        });
    }
}

void TileLevelCelebrationCtrl::OnStarSpawned() {
    engine::SceneObject* root = tileVisualRoot.Get();
    engine::Ref<TileLevelCelebrationCtrl> self(this);
    auto finish = [self] {
        if (!self) return;
        if (engine::SceneObject* celebration = self->celebrationObject.Get()) celebration->SetActive(false);
        Tile* owner = self->tile();
        if (TileCell* cell = owner ? owner->Cell() : nullptr) {
            cell->DestroyItem();
            cell->PlaceItem(nullptr);
        }
    };
    // A scale tween still running is stopped first, since the player keeps no record of what it
    // started.
    if (_scaleTween && _scaleTween->IsActive()) _scaleTween->Kill(false);
    _scaleTween = root ? _scaleTweenPlayer.Play(root, tileScaleOutTweenData) : nullptr;
    if (_scaleTween) {
        _scaleTween->OnComplete(finish);
    } else {
        // No root, or a target the player refuses, gives no tween, so the cell is emptied at once.
        finish();
    }
}

void TileLevelCelebrationCtrl::PromoteZ(float amount) {
    engine::SceneObject* root = tileVisualRoot.Get();
    if (!root) return;
    engine::Vector3 position = root->transform().position();
    position.z += amount;
    root->transform().SetPosition(position);
}

}  // namespace lexiburst
