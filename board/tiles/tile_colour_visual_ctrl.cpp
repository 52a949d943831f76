/*
 * Colours a tile from a visual profile and toggles its clear-preview overlay. RefreshDisplay stops
 * a running fade, picks the profile through CurrentProfile and hands it to
 * AssignFromVisualProfile, which sets or fades the background and restyles the letters. The shared
 * backgroundTween holds the current fade, so a new one can stop it first. Absent renderers are
 * skipped.
 */
#include "board/tiles/tile_colour_visual_ctrl.h"

#include "board/tiles/get_tile_colour_config_qry.h"
#include "board/tiles/tile.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/material.h"
#include "presentation/tile_visuals/letter_controller.h"
#include "round/missions/tile_mission_matching_ctrl.h"

namespace lexiburst {

void TileColourVisualCtrl::InitMeshColor(engine::Color colour) {
    // The colour is remembered even without a mesh, so MeshColor still answers.
    _meshColor = colour;
    if (engine::Renderer* mesh = tileMesh.Get()) mesh->material().SetColor(colour);
}

void TileColourVisualCtrl::SetPreviewTintActive(bool isActive) {
    _previewTintActive = isActive;
    if (engine::SceneObject* overlay = selectionPreviewOverlay.Get()) overlay->SetActive(isActive);
}

// Drops the tint, so a tile disabled in mid-preview does not come back tinted.
void TileColourVisualCtrl::OnDisable() { SetPreviewTintActive(false); }

void TileColourVisualCtrl::OnDestroy() { KillBackgroundTween(); }

void TileColourVisualCtrl::KillBackgroundTween() {
    if (backgroundTween && backgroundTween->IsActive()) backgroundTween->Kill(false);
    backgroundTween.reset();
}

std::shared_ptr<TileVisualConfigDataModel> TileColourVisualCtrl::CurrentProfile() const {
    if (const Tile* owner = tile()) {
        if (const TileMissionMatchingCtrl* matching = owner->MissionMatchingCtrl()) {
            // Matched missions without visuals are passed over, so a later one can still supply
            // the profile before the default is used.
            for (const auto& mission : matching->currentMatchedMissions) {
                if (mission && mission->MissionTileVisuals) return mission->MissionTileVisuals;
            }
        }
    }
    const auto colors = GetTileColourConfigQry::Execute();
    return colors ? colors->defaultTileVisuals : nullptr;
}

void TileColourVisualCtrl::RefreshDisplay(bool useFade) {
    // Stopping the fade first keeps it from overwriting a colour that is set at once when useFade
    // is false.
    KillBackgroundTween();
    AssignFromVisualProfile(CurrentProfile(), useFade);
}

void TileColourVisualCtrl::AssignFromVisualProfile(const std::shared_ptr<TileVisualConfigDataModel>& visualConfig,
                                                   bool useFade) {
    if (!visualConfig) return;
    const engine::Color colour = visualConfig->tileColour.Color();
    if (engine::SpriteRenderer* background = tileBackground.Get()) {
        if (useFade) {
            // A new fade replaces the old one rather than racing it.
            KillBackgroundTween();
            // The callbacks hold references they can test, since the renderer or this part may be
            // gone when the tween calls them.
            engine::Ref<engine::SpriteRenderer> target(background);
            engine::Ref<TileColourVisualCtrl> self(this);
            backgroundTween = engine::Tweens::To(
                [target] { return target ? target->color : engine::Color::white(); },
                [target](engine::Color value) {
                    if (target) target->color = value;
                },
                colour, fadeTime);
            backgroundTween->SetLink(*background).SetTarget(background).OnComplete([self] {
                if (self) self->backgroundTween.reset();
            });
        } else {
            background->color = colour;
        }
    }

    // Letters change style at once, even while the background fades.
    const Tile* owner = tile();
    const LetterController* letters = owner ? owner->LetterController() : nullptr;
    if (!letters) return;
    const bool selected = owner->Selected();
    // A selected tile without a selected style falls back to the plain one; if that is missing
    // too, the letters keep their look.
    const auto& profile =
        selected && visualConfig->selectedTextProfile ? visualConfig->selectedTextProfile : visualConfig->textProfile;
    if (!profile) return;
    for (const auto& text : letters->letterTexts) {
        if (engine::Text* letterText = text.Get()) profile->Apply(*letterText);
    }
}

}  // namespace lexiburst
