#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/renderer.h"
#include "mechanics/butterfly/butterfly_mechanic_visual_data.h"

namespace lexiburst {

// A body's shadow on the board: it drifts away and fades as the body rises
// (its scale), and keeps one direction on screen however the body turns.
class ButterflyShadowCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> rotationSource;
    engine::Ref<engine::SceneObject> scaleSource;
    engine::Ref<engine::SpriteRenderer> shadow;
    std::shared_ptr<const ButterflyMechanicVisualData> visualData;

    void UpdateShadow();

    // How high the body is, 0 on the ground to 1 at full flight height.
    static float Height(const ButterflyMechanicVisualData& data, float scale);
    // The offset before it is turned back against the body's angle.
    static engine::Vector2 Offset(const ButterflyMechanicVisualData& data, float height);
    static float Alpha(const ButterflyMechanicVisualData& data, float height);
};

}  // namespace lexiburst
