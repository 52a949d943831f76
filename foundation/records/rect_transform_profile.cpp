/*
 * Writes the stored anchors and then the stored offsets to a rectangle, leaving the profile itself
 * unchanged.
 */
#include "foundation/records/rect_transform_profile.h"

#include "engine/ui/rect_transform.h"

namespace lexiburst {

void RectTransformProfile::Apply(engine::RectTransform& rt) const {
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
    rt.SetOffsetMin(offsetMin);
    rt.SetOffsetMax(offsetMax);
}

}  // namespace lexiburst
