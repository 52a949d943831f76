/*
 * Builds a milestone's outline from the board on first need and drives it with two separate
 * tweens: one writes a shader float through a shared property block, the other scales the lines'
 * alpha. Reaching a milestone, or growing at it, makes sure the outline exists, restores full
 * alpha, then plays a sequence and an animation. A reset plays its own pair and hides the visual
 * parent afterwards. The outline stays between combos until it is despawned, and a board reveal
 * rebuilds it.
 */
#include "presentation/combo/combo_milestone_ctrl.h"

#include <algorithm>
#include <utility>

#include "board/events/game_events.h"
#include "board/manager/board_manager.h"
#include "board/tiles/tile_cell.h"
#include "engine/scene/scene_object.h"
#include "mechanics/model/grid_mechanic_components.h"
#include "engine/tweens/tweens.h"
#include "presentation/sequencer/sequencer_ctrl.h"

namespace lexiburst {

// The first child with the matching name wins. When none matches, current comes back unchanged, so
// the result can be null or the owner itself.
engine::SceneObject* ComboMilestoneCtrl::ResolveVisualParent(engine::SceneObject* current, engine::SceneObject* owner) {
    if (current && current != owner) return current;
    if (!owner) return current;
    for (engine::SceneObject* child : owner->children()) {
        if (child->name() == VisualParentName) return child;
    }
    return current;
}

GridOutlineRendererCtrl::CellGrid ComboMilestoneCtrl::BoardOutlineGrid() {
    GridOutlineRendererCtrl::CellGrid grid;
    BoardManager* board = BoardManager::Instance();
    if (!board) return grid;
    for (const auto& row : board->BoardGrid()) {
        auto& cells = grid.emplace_back();
        for (const auto& ref : row) {
            TileCell* cell = ref.Get();
            const bool outlined = cell && cell->HasData() &&
                                  !cell->Data()->HasMechanicComponent<PreventClearPreviewMechanicComponent>();
            // A cell left out still takes its place as nullptr, so row and column positions match
            // the board: tile, gap, tile gives {cell, nullptr, cell}.
            cells.emplace_back(outlined ? cell : nullptr);
        }
    }
    return grid;
}

void ComboMilestoneCtrl::Awake() { ResolveVisualParent(); }

void ComboMilestoneCtrl::OnEnable() {
    ResolveVisualParent();
    engine::Ref<ComboMilestoneCtrl> self(this);
    // Only an outline that was already generated is rebuilt here; before that, the first milestone
    // builds it from the board as it then is.
    subscriptions() += GameEvents::BoardRevealed.Add([self] {
        if (self && self->_hasGeneratedOutline) self->EnsureOutlineGenerated(true);
    });
}


void ComboMilestoneCtrl::ResolveVisualParent() { visualParent = ResolveVisualParent(visualParent.Get(), sceneObject()); }

void ComboMilestoneCtrl::SetVisualParentActive(bool active) {
    if (visualParent) visualParent->SetActive(active);
}

// A fade left running would go on writing lower alphas over the full alpha that callers set next,
// so they stop it first.
void ComboMilestoneCtrl::StopAlphaTween() {
    if (_lineRendererAlphaTween) _lineRendererAlphaTween->Kill();
    _lineRendererAlphaTween.reset();
}

void ComboMilestoneCtrl::PlaySequence(const engine::Ref<SequencerCtrl>& sequence) {
    if (sequence) sequence->Play();
}

void ComboMilestoneCtrl::EnsureOutlineGenerated(bool forceRegenerate) {
    GridOutlineRendererCtrl* outline = outlineRendererCtrl.Get();
    if (!outline) return;
    // An outline that came out without lines does not count as done, so the next call tries again.
    if (!forceRegenerate && _hasGeneratedOutline && !outline->LineRenderers().empty()) return;
    // Lines of an earlier outline go; forget their colours.
    _originalLineRendererGradients.clear();
    outline->ShowEdges(BoardOutlineGrid());
    _hasGeneratedOutline = true;
    // With fading on, this first pass at full strength records each new line's gradient before any
    // fade has scaled it.
    ApplyLineRendererAlpha(1.0f);
}

// Undoes a reset that may still be fading before the visual parent is shown, so the outline does
// not appear half faded.
void ComboMilestoneCtrl::MilestoneReached() {
    ResolveVisualParent();
    EnsureOutlineGenerated(false);
    StopAlphaTween();
    ApplyLineRendererAlpha(1.0f);
    SetVisualParentActive(true);
    PlaySequence(milestoneReachedSequence);
    Animate(milestoneReached);
}

// Does not switch the visual parent on, unlike MilestoneReached, which is expected to have run
// first.
void ComboMilestoneCtrl::ProgressedWhileAtMilestone() {
    ResolveVisualParent();
    EnsureOutlineGenerated(false);
    StopAlphaTween();
    ApplyLineRendererAlpha(1.0f);
    PlaySequence(progressedWhileAtMilestoneSequence);
    Animate(milestoneProgressed);
}

void ComboMilestoneCtrl::ComboReset() {
    ResolveVisualParent();
    StopAlphaTween();
    PlaySequence(comboResetSequence);
    engine::Ref<ComboMilestoneCtrl> self(this);
    // The visual parent goes off when this animation ends, or at once when comboReset is unset.
    // The alpha fade below does not hold it back.
    Animate(comboReset, [self] {
        if (self) self->SetVisualParentActive(false);
    });
    if (!fadeLineRendererAlphaOnReset) return;
    _lineAlpha = 1.0f;
    ApplyLineRendererAlpha(_lineAlpha);
    // The lower bound keeps the duration above zero when the configured one is zero or negative.
    _lineRendererAlphaTween = engine::Tweens::To(
        [self] { return self ? self->_lineAlpha : 0.0f; },
        [self](float value) {
            if (!self) return;
            self->_lineAlpha = value;
            self->ApplyLineRendererAlpha(value);
        },
        0.0f, std::max(lineRendererResetFadeDuration, 0.0001f));
    _lineRendererAlphaTween->SetEase(EaseUtils::OutSine).SetLink(*sceneObject());
}

void ComboMilestoneCtrl::DespawnOutline() {
    ResolveVisualParent();
    StopAlphaTween();
    ApplyLineRendererAlpha(1.0f);
    if (outlineRendererCtrl) outlineRendererCtrl->HideEdges();
    // Clearing the flag makes the next milestone build a fresh outline and lets a board reveal
    // pass without bringing this one back.
    _hasGeneratedOutline = false;
    SetVisualParentActive(false);
}

void ComboMilestoneCtrl::Animate(const std::optional<ComboAnimParams>& params, std::function<void()> onComplete) {
    if (!params) {
        // With nothing to animate the completion still runs, so a caller's follow-up step is not
        // lost.
        if (onComplete) onComplete();
        return;
    }
    if (_shaderPropertyTween) _shaderPropertyTween->Kill();
    _propertyBlock.Clear();
    // The tween reads its starting point through the getter, so the value must be set before the
    // tween is created.
    _shaderValue = params->startValue;
    engine::Ref<ComboMilestoneCtrl> self(this);
    const std::string property = params->shaderProperty;
    const auto write = [self, property](float value) {
        if (!self) return;
        self->_shaderValue = value;
        self->_propertyBlock.SetFloat(property, value);
        if (GridOutlineRendererCtrl* outline = self->outlineRendererCtrl.Get()) {
            for (const auto& ref : outline->LineRenderers())
                if (engine::LineRenderer* line = ref.Get()) line->SetPropertyBlock(self->_propertyBlock);
        }
    };
    _shaderPropertyTween = engine::Tweens::To([self] { return self ? self->_shaderValue : 0.0f; }, write,
                                              params->endValue, params->duration);
    _shaderPropertyTween->SetEase(EaseUtils::GetEaseFunction(params->easeType)).SetLink(*sceneObject());
    // Two yoyo loops run to the end value and back: with the default 0 and 1 the value goes 0, 1,
    // 0.
    if (params->shouldYoyo) _shaderPropertyTween->SetLoops(2, engine::LoopType::Yoyo);
    if (onComplete) _shaderPropertyTween->OnComplete(std::move(onComplete));
}

engine::Gradient ComboMilestoneCtrl::OwnGradient(const engine::LineRenderer& line) {
    // A line without a gradient gets one made of its start and end colours, so fading can treat
    // both kinds alike.
    if (line.colorGradient) return *line.colorGradient;
    engine::Gradient gradient;
    gradient.SetKeys({{line.startColor, 0.0f}, {line.endColor, 1.0f}}, {{line.startColor.a, 0.0f}, {line.endColor.a, 1.0f}});
    return gradient;
}

void ComboMilestoneCtrl::ApplyLineRendererAlpha(float multiplier) {
    GridOutlineRendererCtrl* outline = outlineRendererCtrl.Get();
    if (!fadeLineRendererAlphaOnReset || !outline) return;
    for (const auto& ref : outline->LineRenderers()) {
        engine::LineRenderer* line = ref.Get();
        if (!line) continue;
        // Scaling starts from the recorded gradient, not from the line's current one, so calls do
        // not add up: 0.5 followed by 1 gives full alpha again. An original key of 0.8 at 0.5
        // becomes 0.4.
        auto it = _originalLineRendererGradients.find(line);
        if (it == _originalLineRendererGradients.end())
            it = _originalLineRendererGradients.emplace(line, OwnGradient(*line)).first;
        engine::Gradient faded = it->second;
        for (auto& key : faded.alphaKeys) key.alpha = std::clamp(key.alpha * multiplier, 0.0f, 1.0f);
        line->colorGradient = std::move(faded);
    }
}

}  // namespace lexiburst
