/*
 * Shows a stretching bar behind the score of a word whose multiplier is above 1, and sends a
 * played word's score on to the score mission's tile. UpdateScoreAndMultiplier dresses and
 * animates the bar, or hides and empties it. CollectScore queues the score indicator, then flies
 * the bar out or clears it. Both lean on start-up, which caches the bar's rectangle and, a frame
 * later, gives the image a material of its own.
 */
#include "presentation/current_word/current_word_score_display_ctrl.h"

#include "engine/media/sprite.h"
#include "engine/media/sprite_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween_sequence.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/hud/hud_element_registry.h"
#include "presentation/indicators/indicator_events.h"
#include "presentation/indicators/indicator_spawn_dtos.h"
#include "round/mission_hud/mission_ui_display_ctrl.h"
#include "round/missions/get_score_mission_qry.h"

namespace lexiburst {

namespace {

// The bar sprites are drawn in the board's atlas.
constexpr std::string_view kBarAtlas = "Sprites/board";

std::shared_ptr<engine::Sprite> BarSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    const auto atlas = engine::SpriteAtlas::Load(kBarAtlas);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

}  // namespace

void CurrentWordScoreDisplayCtrl::Start() { StartRoutine(StartOverTwoFrames()); }

// The bar's rectangle is taken first; its material is copied a frame later,
// once the scene's own start-up has given the image the material it keeps.
engine::Routine CurrentWordScoreDisplayCtrl::StartOverTwoFrames() {
    if (engine::Image* image = barImage.Get()) _barRect = image->sceneObject()->GetComponent<engine::RectTransform>();
    co_await engine::NextFrame{};
    // The image is looked up again, since it can be destroyed during the wait. The copy lets the
    // colours change for this bar alone; writing to the original material would recolour
    // everything else that shares it. An image without a material gets a fresh one.
    if (engine::Image* image = barImage.Get()) {
        _runtimeMaterial = image->material ? std::make_shared<engine::Material>(*image->material)
                                           : std::make_shared<engine::Material>();
        _runtimeMaterial->name = (image->material ? image->material->name : std::string()) + " Runtime Material";
        image->material = _runtimeMaterial;
    }
    ResetBarWidthAndPosition();
    ClearAndResetScoreBar();
}

void CurrentWordScoreDisplayCtrl::OnDisable() { KillBarTweens(); }

void CurrentWordScoreDisplayCtrl::OnDestroy() {
    // Cleared only while the image still holds this copy, so a material set by other code in the
    // meantime stays in place.
    if (engine::Image* image = barImage.Get(); image && image->material == _runtimeMaterial) image->material.reset();
    _runtimeMaterial.reset();
}

void CurrentWordScoreDisplayCtrl::KillBarTweens() {
    for (engine::TweenPtr* tween : {&_barFlyMoveTween, &_barFlyScaleTween, &_barAnimation}) {
        if (*tween) (*tween)->Kill(false);
        tween->reset();
    }
}

std::shared_ptr<MultiplierMechanicVisualData> CurrentWordScoreDisplayCtrl::GetVisualDataForMultiplierValue(
    int multiplier) const {
    if (multiplier == 1 || multiplier == 2) return visualDataX2;
    if (multiplier == 3) return visualDataX3;
    return visualDataX4;
}

void CurrentWordScoreDisplayCtrl::SetBarImage(const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* image = barImage.Get()) image->sprite = sprite;
}

// Without visual data for the multiplier the bar keeps its earlier look. Before start-up has
// copied the material, only the sprite changes and the colours are left out.
void CurrentWordScoreDisplayCtrl::ApplyBarVisuals(int multiplier) {
    const auto visuals = GetVisualDataForMultiplierValue(multiplier);
    if (!visuals) return;
    SetBarImage(BarSprite(visuals->wordScoreBar));
    if (!_runtimeMaterial) return;
    _runtimeMaterial->SetColor(BarColor1, visuals->barColorLeft.Color());
    _runtimeMaterial->SetColor(BarColor2, visuals->barColorRight.Color());
    _runtimeMaterial->SetFloat(BarColorHueDirection, visuals->barColorPositiveHueDirection ? 1.0f : 0.0f);
    _runtimeMaterial->SetColor(GColor, visuals->gColor.Color());
    _runtimeMaterial->SetColor(BColor, visuals->bColor.Color());
}

void CurrentWordScoreDisplayCtrl::SetBarImageAndMultiplierActive(bool active) {
    if (engine::Image* image = barImage.Get()) image->sceneObject()->SetActive(active);
    if (engine::SceneObject* divider = dividerImage.Get()) divider->SetActive(active);
    if (engine::Text* text = multiplierText.Get()) text->sceneObject()->SetActive(active);
}

// The minimum is a base that the text widths are added to, not a lower bound: with 164, a word 200
// wide and a score 80 wide, the bar is 444. A missing rectangle adds nothing.
float CurrentWordScoreDisplayCtrl::BarWidth() const {
    float width = barMinimumWidth;
    if (const engine::RectTransform* rect = wordTextRect.Get()) width += rect->rect().width;
    if (const engine::RectTransform* rect = scoreTextRect.Get()) width += rect->rect().width;
    return width;
}

// The bar needs both a score above 0 and a word multiplier above 1, so a multiplier of 3 with a
// score of 0 shows no bar. A null word clears it as well.
void CurrentWordScoreDisplayCtrl::UpdateScoreAndMultiplier(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    if (playedWord && playedWord->TotalWordMultipliedScore() > 0 && playedWord->wordMultiplier > 1) {
        SetBarImageAndMultiplierActive(true);
        ApplyBarVisuals(playedWord->wordMultiplier);
        AnimateBar();
    } else {
        ClearAndResetScoreBar();
    }
}

// The running animation is stopped first, or two of them would pull at the bar's size and position
// together. The width and target positions are read once here, so a text that changes later needs
// another call.
void CurrentWordScoreDisplayCtrl::AnimateBar() {
    if (_barAnimation) _barAnimation->Kill(false);
    _barAnimation.reset();
    engine::RectTransform* bar = _barRect.Get();
    if (!bar) return;
    auto sequence = engine::Tweens::Sequence();
    sequence->Append(engine::Tweens::Size(*bar, {BarWidth(), bar->sizeDelta().y}, barTweenDuration));
    if (const engine::RectTransform* pivot = barPivotRect.Get())
        sequence->Join(engine::Tweens::Move(bar->sceneObject()->transform(),
                                            pivot->sceneObject()->transform().position(), barTweenDuration));
    engine::SceneObject* scalePivot = barScalePivot.Get();
    if (const engine::Text* text = multiplierText.Get(); scalePivot && text)
        sequence->Join(engine::Tweens::Move(scalePivot->transform(), text->sceneObject()->transform().position(),
                                            barTweenDuration));
    sequence->SetEase(EaseUtils::GetEaseFunction(barTweenEase));
    // The link ties the sequence to the bar's object, so that it does not go on driving a
    // destroyed one.
    sequence->SetLink(*bar->sceneObject());
    _barAnimation = sequence;
}

// The bar collapses to width 0 at world x 0, keeping only y and z of its pivot. Until start-up has
// found the bar's rectangle nothing moves, the scale pivot included.
void CurrentWordScoreDisplayCtrl::ResetBarWidthAndPosition() {
    engine::RectTransform* bar = _barRect.Get();
    if (!bar) return;
    engine::SceneObject* scalePivot = barScalePivot.Get();
    if (const engine::Text* text = multiplierText.Get(); scalePivot && text) {
        const engine::Vector3 at = text->sceneObject()->transform().position();
        scalePivot->transform().SetPosition({0.0f, at.y, at.z});
    }
    if (const engine::RectTransform* pivot = barPivotRect.Get()) {
        const engine::Vector3 at = pivot->sceneObject()->transform().position();
        bar->sceneObject()->transform().SetPosition({0.0f, at.y, at.z});
    }
    bar->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 0.0f);
}

void CurrentWordScoreDisplayCtrl::ClearAndResetScoreBar() {
    SetBarImageAndMultiplierActive(false);
    ResetBarWidthAndPosition();
}

void CurrentWordScoreDisplayCtrl::CollectScore(const std::shared_ptr<PlayedWordDataModel>& playedWord) {
    if (!playedWord) return;
    HandOnScore(playedWord->TotalMultipliedScore());
    if (playedWord->multiplier > 1)
        FlyBarOut();
    else
        ClearAndResetScoreBar();
}

// Nothing is queued without a score mission, without a registered element for its tile, or once
// its display already looks complete. An element that has no such display still gets the
// indicator.
void CurrentWordScoreDisplayCtrl::HandOnScore(int score) {
    const auto mission = GetScoreMissionQry::Execute();
    if (!mission) return;
    engine::Transform* element = nullptr;
    if (!HudElementRegistry::TryGetElement(mission->MissionTileUiGuid, element)) return;
    const auto* display = element->sceneObject()->GetComponent<MissionUIDisplayCtrl>();
    if (display && display->MissionDisplay() && display->MissionDisplay()->VisuallyComplete()) return;
    const engine::RectTransform* from = scoreTextRect.Get();
    const engine::Vector3 spawnPosition = from ? from->sceneObject()->transform().position() : engine::Vector3{};
    // Behind anything queued with a priority, as the mechanics' indicators.
    IndicatorEvents::RaiseEnqueueIndicator(
        std::make_shared<LetterScoreIndicatorSpawnDto>(spawnPosition, element, score), -1);
}

void CurrentWordScoreDisplayCtrl::FlyBarOut() {
    engine::Image* image = barImage.Get();
    if (!image) return;
    image->sceneObject()->SetActive(true);
    if (_barFlyScaleTween) _barFlyScaleTween->Kill(false);
    if (_barFlyMoveTween) _barFlyMoveTween->Kill(false);
    _barFlyScaleTween = _pulseScaleTweenPlayer.Play(barScalePivot.Get(), barScaleData);
    _barFlyMoveTween = _moveTweenPlayer.Play(image->sceneObject(), barMoveData);
    // With no move tween there is no completion to wait for, so the bar is cleared at once.
    if (!_barFlyMoveTween) {
        ClearAndResetScoreBar();
        return;
    }
    // The callback holds a Ref, not a plain pointer, because the controller can be gone by the
    // time the bar has flown out.
    _barFlyMoveTween->OnComplete([self = engine::Ref<CurrentWordScoreDisplayCtrl>(this)] {
        if (CurrentWordScoreDisplayCtrl* ctrl = self.Get()) ctrl->ClearAndResetScoreBar();
    });
}

}  // namespace lexiburst
