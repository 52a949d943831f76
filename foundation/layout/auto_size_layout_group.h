#pragma once

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class HorizontalLayoutGroup;
class HorizontalOrVerticalLayoutGroup;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine

namespace lexiburst {

// Sizes the children of a row (or column) of buttons to share the group's
// room evenly, no larger than a maximum and no smaller than a minimum. It
// re-sizes when enabled, when started, and in the frame its children or its
// rectangle's size change.
class AutoSizeLayoutGroup : public engine::Behaviour {
public:
    float maxWidth = 100.0f;
    float maxHeight = 100.0f;
    float minSize = 50.0f;

    // Found on its own object when created.
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> layoutGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::HorizontalLayoutGroup> horizontalGroup;
    engine::Ref<engine::VerticalLayoutGroup> verticalGroup;

    void UpdateLayout();

protected:
    void Awake() override;
    void OnEnable() override { UpdateLayout(); }
    void Start() override { UpdateLayout(); }
    void Update() override;

private:
    int _lastChildCount = -1;
    engine::Vector2 _lastSize;
};

}  // namespace lexiburst
