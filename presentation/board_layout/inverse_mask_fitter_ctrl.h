#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"

namespace lexiburst {

// Cuts a rounded hole of the board's size into overlay images, through a
// material of each image's own.
class InverseMaskFitterCtrl : public engine::Behaviour {
public:
    static inline const int HoleCenter = engine::Shader::PropertyToID("_HoleCenter");
    static inline const int HoleSize = engine::Shader::PropertyToID("_HoleSize");
    static inline const int CornerRadius = engine::Shader::PropertyToID("_CornerRadius");

    std::vector<engine::Ref<engine::Image>> inverseMasks;  // gone entries are skipped
    engine::Vector2 borderSize;
    float cornerRadius = 0.1f;

    // The first fit gives each image a copy of its material; later fits
    // reuse that copy, so fitting again never stacks copies.
    virtual void Fit(const engine::Bounds& bounds);

protected:
    void OnDestroy() override { _runtimeMaterials.clear(); }

private:
    std::map<const engine::Image*, std::shared_ptr<engine::Material>> _runtimeMaterials;
};

}  // namespace lexiburst
