#pragma once

#include <memory>
#include <string_view>

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
class Image;
class Material;
class RectTransform;
}  // namespace engine

namespace lexiburst {

// A button face drawn with a signed-distance-field material. Each button
// draws with its own copy of the base material, so that the rectangle size
// it sends to the shader is its own; the size follows the face's rectangle
// whenever a layout pass resizes it, unless a fixed size is set.
class SdfButtonCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Image> faceImage;
    std::shared_ptr<engine::Material> baseMaterial;
    engine::Ref<engine::Button> button;  // optional
    bool useFixedRectSize = false;
    engine::Vector2 fixedRectSize;
    engine::Event<> onButtonClicked;

    static constexpr std::string_view RectSizeProperty = "_RectSize";
    static int RectSize();

    const std::shared_ptr<engine::Material>& InstanceMaterial() const { return _instanceMaterial; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void EnsureMaterialInstance();
    void UpdateShaderProperties();
    void OnRectTransformChanged();
    engine::Vector2 FaceSize() const;

    std::shared_ptr<engine::Material> _instanceMaterial;
    engine::Vector2 _lastSize;
};

}  // namespace lexiburst
