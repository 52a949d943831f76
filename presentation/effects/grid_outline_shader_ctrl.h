#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class LineRenderer;
class Material;
}  // namespace engine

namespace lexiburst {

class GridOutlineRendererCtrl;

// The outline's look, read each frame from the outline's runtime material:
// "_GradientTex" runs along every loop, "_TileAmount" times per four cell
// sides, scrolling by "_ScrollSpeed" loops a second and mixed over white by
// "_GradientIntensity"; "_FlipScreenAxis" above 0 reads the gradient down
// the texture instead of across, "_FlipScrollDirection" above 0 scrolls the
// other way. The mask, "_MainTex", is drawn across the line by the renderer.
class GridOutlineShaderCtrl : public engine::Behaviour {
public:
    // The outline on this object when unset.
    engine::Ref<GridOutlineRendererCtrl> outline;

    // Colours one line for the material at a time in seconds; a material
    // without a gradient texture leaves the line as it is.
    static void Shade(engine::LineRenderer& line, const engine::Material& material, double time);

protected:
    void LateUpdate() override;
};

}  // namespace lexiburst
