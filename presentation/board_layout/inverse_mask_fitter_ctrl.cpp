/*
 * Gives each live image a private copy of its material and writes the hole's centre, size and
 * corner radius into that copy on each fit.
 */
#include "presentation/board_layout/inverse_mask_fitter_ctrl.h"

namespace lexiburst {

void InverseMaskFitterCtrl::Fit(const engine::Bounds& bounds) {
    for (const auto& mask : inverseMasks) {
        engine::Image* image = mask.Get();
        if (!image) continue;
        auto& material = _runtimeMaterials[image];
        // An image whose material was swapped since the last fit gets a copy of the new one, so
        // the swap is kept.
        if (!material || image->material != material) {
            material = image->material ? std::make_shared<engine::Material>(*image->material)
                                       : std::make_shared<engine::Material>();
            image->material = material;
        }
        material->SetVector("_HoleCenter", engine::Vector4{bounds.center.x, bounds.center.y, 0.0f, 0.0f});
        // Extent 3 with border 0.5 gives a hole 6.5 wide.
        material->SetVector("_HoleSize", engine::Vector4{2.0f * bounds.extents.x + borderSize.x,
                                                      2.0f * bounds.extents.y + borderSize.y, 0.0f, 0.0f});
        material->SetFloat("_CornerRadius", cornerRadius);
    }
}

}  // namespace lexiburst
