#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/material_property_block.h"
#include "presentation/effects/grid_outline_renderer_ctrl.h"

namespace lexiburst {

class ComboMilestoneCtrl;
class TriggerScreenShakeCameraCtrl;

// A milestone effect of packets running along the outline, driven by two
// shader values: how visible the effect is and how much packet life is
// left. Sits next to the ComboMilestoneCtrl that owns the outline.
class ComboMilestoneCtrlMoving : public engine::Behaviour {
public:
    static constexpr const char* VisibilityShaderProperty = "_FireVisibility";
    static constexpr const char* PacketLifeShaderProperty = "_FirePacketLife";

    // Both are taken from this object when unset.
    engine::Ref<GridOutlineRendererCtrl> outlineRendererCtrl;
    engine::Ref<engine::SceneObject> visualParent;
    float effectDuration = 3.0f;
    float resetFadeDuration = 0.18f;
    bool triggerScreenShakeOnMilestoneReached = false;
    engine::Ref<TriggerScreenShakeCameraCtrl> screenShakeCameraCtrl;

    virtual void HandleMilestoneReached();
    virtual void HandleProgressedWhileAtMilestone();
    virtual void HandleComboReset();
    virtual void TurnOffEffectAndDespawn();
    void ApplyVisualState();

    float PacketLife() const { return _packetLife; }
    float Visibility() const { return _visibility; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnsureOutline();
    void StopTweens();
    void FinishEffect();
    void SetVisualParentActive(bool active);

    engine::TweenPtr _packetLifeTween;
    engine::TweenPtr _visibilityTween;
    engine::MaterialPropertyBlock _propertyBlock;
    engine::Ref<ComboMilestoneCtrl> _comboMilestoneCtrl;
    float _packetLife = 0.0f;
    float _visibility = 0.0f;
};

}  // namespace lexiburst
