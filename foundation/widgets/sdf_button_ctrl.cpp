/*
 * Gives the face image its own copy of the base material on enable, sends the size to that copy,
 * then resends it when a layout event finds the face's size changed. Button clicks are passed on
 * as the control's own event.
 */
#include "foundation/widgets/sdf_button_ctrl.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst {

int SdfButtonCtrl::RectSize() {
    static const int id = engine::Shader::PropertyToID(RectSizeProperty);
    return id;
}

void SdfButtonCtrl::OnEnable() {
    // The copy must exist before the size is written, since UpdateShaderProperties returns early
    // without one.
    EnsureMaterialInstance();
    UpdateShaderProperties();
    // The event is static and not tied to this face, so the handler ignores the argument and
    // compares sizes itself.
    subscriptions() += engine::RectTransform::reapplyDrivenProperties.Add([this](engine::RectTransform*) {
        OnRectTransformChanged();
    });
    if (engine::Button* b = button.Get()) subscriptions() += b->onClick.Add([this] { onButtonClicked.Raise(); });
}

void SdfButtonCtrl::OnDestroy() {
    if (!_instanceMaterial) return;
    // Cleared only while the face still holds this copy; a material assigned since then is left
    // alone.
    if (engine::Image* face = faceImage.Get(); face && face->material == _instanceMaterial) face->material = nullptr;
    _instanceMaterial.reset();
}

void SdfButtonCtrl::EnsureMaterialInstance() {
    engine::Image* face = faceImage.Get();
    if (_instanceMaterial && face && face->material == _instanceMaterial) return;
    if (!baseMaterial) return;  // nothing to copy
    _instanceMaterial = std::make_shared<engine::Material>(*baseMaterial);
    _instanceMaterial->name = "(Instance) " + baseMaterial->name;
    if (face) face->material = _instanceMaterial;
}

engine::Vector2 SdfButtonCtrl::FaceSize() const {
    const engine::Image* face = faceImage.Get();
    const engine::RectTransform* rect = face ? face->rectTransform() : nullptr;
    return rect ? rect->rect().size() : engine::Vector2{};
}

void SdfButtonCtrl::UpdateShaderProperties() {
    if (!_instanceMaterial) return;
    const engine::Vector2 size = useFixedRectSize ? fixedRectSize : FaceSize();
    _instanceMaterial->SetVector(RectSizeProperty, engine::Vector4{size.x, size.y, 0.0f, 0.0f});
}

void SdfButtonCtrl::OnRectTransformChanged() {
    if (useFixedRectSize) return;
    const engine::Vector2 size = FaceSize();
    // The squared threshold 1e-10 is a distance of 1e-5; smaller changes are not sent.
    if ((size - _lastSize).sqrMagnitude() < 1e-10f) return;
    UpdateShaderProperties();
    _lastSize = size;
}

}  // namespace lexiburst
