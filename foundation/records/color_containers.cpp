#include "foundation/records/color_containers.h"

namespace lexiburst {

void GameBackGroundColorContainer::SetShaderProperties(engine::Material& material) const {
    material.SetColor(TopColorId, topColor);
    material.SetColor(MiddleColorId, middleColor);
    material.SetColor(BottomColorId, bottomColor);
    material.SetFloat(MidPointId, midPoint);
}

void PackedRgbaColorContainer::SetShaderProperties(engine::Material& material) const {
    material.SetColor(BaseColorId, baseColor);
    material.SetColor(HighlightColorId, highlightColor);
    material.SetColor(ShadowColorId, shadowColor);
    material.SetColor(OutlineColorId, outlineColor);
}

}  // namespace lexiburst
