#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/material_property_block.h"
#include "foundation/math/ease_utils.h"
#include "presentation/effects/grid_outline_renderer_ctrl.h"

namespace lexiburst {

class SequencerCtrl;

// The outline effect of one combo milestone: an outline around the board's
// playable cells whose shader value is animated when the milestone is
// reached, when the combo grows while at it, and when the combo resets.
class ComboMilestoneCtrl : public engine::Behaviour {
public:
    // One shader-value animation of the outline.
    struct ComboAnimParams {
        std::string shaderProperty;
        float startValue = 0.0f;
        float endValue = 1.0f;
        float duration = 0.0f;
        EaseUtils::EaseType easeType = EaseUtils::EaseType::Linear;
        // There and back.
        bool shouldYoyo = false;
    };

    static constexpr const char* VisualParentName = "VisualParent";

    // This object, or unset, means the child named "VisualParent".
    engine::Ref<engine::SceneObject> visualParent;
    engine::Ref<GridOutlineRendererCtrl> outlineRendererCtrl;
    engine::Ref<SequencerCtrl> milestoneReachedSequence;
    engine::Ref<SequencerCtrl> progressedWhileAtMilestoneSequence;
    engine::Ref<SequencerCtrl> comboResetSequence;
    std::optional<ComboAnimParams> milestoneReached;
    std::optional<ComboAnimParams> milestoneProgressed;
    std::optional<ComboAnimParams> comboReset;
    bool fadeLineRendererAlphaOnReset = false;
    float lineRendererResetFadeDuration = 0.18f;

    virtual void MilestoneReached();
    virtual void ProgressedWhileAtMilestone();
    virtual void ComboReset();
    virtual void DespawnOutline();
    // Builds the outline from the board's cells, unless one with lines exists
    // and force is off.
    virtual void EnsureOutlineGenerated(bool forceRegenerate);
    void RestoreLineRendererAlpha() { ApplyLineRendererAlpha(1.0f); }

    bool HasGeneratedOutline() const { return _hasGeneratedOutline; }
    const engine::MaterialPropertyBlock& PropertyBlock() const { return _propertyBlock; }

    // The visual parent of an effect on `owner`: `current` unless it is
    // missing or the owner itself, then the owner's child named
    // "VisualParent" when there is one.
    static engine::SceneObject* ResolveVisualParent(engine::SceneObject* current, engine::SceneObject* owner);
    // The board's cells as an outline grid: a cell counts when it holds data
    // and nothing on it keeps it out of previews.
    static GridOutlineRendererCtrl::CellGrid BoardOutlineGrid();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ResolveVisualParent();
    void SetVisualParentActive(bool active);
    void StopAlphaTween();
    void Animate(const std::optional<ComboAnimParams>& params, std::function<void()> onComplete = {});
    void ApplyLineRendererAlpha(float multiplier);
    static void PlaySequence(const engine::Ref<SequencerCtrl>& sequence);
    // The colours a line was given, as a gradient.
    static engine::Gradient OwnGradient(const engine::LineRenderer& line);

    engine::TweenPtr _shaderPropertyTween;
    engine::TweenPtr _lineRendererAlphaTween;
    engine::MaterialPropertyBlock _propertyBlock;
    bool _hasGeneratedOutline = false;
    std::map<const engine::LineRenderer*, engine::Gradient> _originalLineRendererGradients;
    float _shaderValue = 0.0f;
    float _lineAlpha = 1.0f;
};

}  // namespace lexiburst
