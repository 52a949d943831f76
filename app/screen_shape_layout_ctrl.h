#pragma once

#include <optional>
#include <vector>

#include "app/screen_shape.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/records/rect_transform_profile.h"

namespace lexiburst::app {

// Moves the rectangles it is given between their portrait and landscape
// places whenever the screen changes shape, at once (a resized window's next
// frame already shows them moved). A scale shrinks what would not fit a
// landscape column.
class ScreenShapeLayoutCtrl : public engine::Behaviour {
public:
    struct Placement {
        engine::Ref<engine::RectTransform> rect;
        RectTransformProfile portrait;
        RectTransformProfile landscape;
        float portraitScale = 1.0f;
        float landscapeScale = 1.0f;
    };
    std::vector<Placement> placements;

    void Add(engine::RectTransform& rect, const RectTransformProfile& landscape, float landscapeScale = 1.0f);
    // Puts every rectangle where the current shape wants it.
    void Apply();
    std::optional<ScreenShape> applied() const { return _applied; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::optional<ScreenShape> _applied;
};

}  // namespace lexiburst::app
