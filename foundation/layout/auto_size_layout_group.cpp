/*
 * Computes one size along the group's axis and writes it to the layout element of each child that
 * has a rectangle. UpdateLayout records the child count and rectangle size it worked with, and
 * Update calls it again only when either differs. Awake has to fill the component refs first,
 * since UpdateLayout does nothing without them.
 */
#include "foundation/layout/auto_size_layout_group.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/layout/layout_utils.h"

namespace lexiburst {

void AutoSizeLayoutGroup::Awake() {
    engine::SceneObject* own = sceneObject();
    layoutGroup = own->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    rectTransform = own->GetComponent<engine::RectTransform>();
    horizontalGroup = own->GetComponent<engine::HorizontalLayoutGroup>();
    verticalGroup = own->GetComponent<engine::VerticalLayoutGroup>();
}

void AutoSizeLayoutGroup::Update() {
    // The engine has no child or size notifications: watch for changes.
    const engine::RectTransform* rect = rectTransform.Get();
    const int childCount = sceneObject()->childCount();
    const engine::Vector2 size = rect ? rect->rect().size() : engine::Vector2{};
    if (childCount != _lastChildCount || size != _lastSize) UpdateLayout();
}

void AutoSizeLayoutGroup::UpdateLayout() {
    engine::RectTransform* rect = rectTransform.Get();
    const engine::HorizontalOrVerticalLayoutGroup* group = layoutGroup.Get();
    const std::vector<engine::SceneObject*> children = sceneObject()->children();
    // Recorded before the early returns, so a group that cannot be laid out is not tried again
    // every frame.
    _lastChildCount = static_cast<int>(children.size());
    _lastSize = rect ? rect->rect().size() : engine::Vector2{};
    const int n = _lastChildCount;
    if (n == 0 || !rect || !group) return;
    const float gaps = static_cast<float>(std::max(n - 1, 0));
    const bool horizontal = horizontalGroup.Get() != nullptr;
    if (!horizontal && !verticalGroup.Get()) return;

    const engine::RectOffset& padding = group->padding;
    const float room = horizontal ? rect->rect().width - static_cast<float>(padding.left + padding.right)
                                  : rect->rect().height - static_cast<float>(padding.top + padding.bottom);
    // With the default limits, a row 400 wide with padding 10 on each side, spacing 10 and 4
    // children gives (380 - 30) / 4 = 87.5, which is kept. Two children give 185, capped to 100;
    // eight give 38.75, raised to 50, so they need 470 and overflow the 380 available.
    float size = (room - group->spacing * gaps) / static_cast<float>(n);
    size = std::min(size, horizontal ? maxWidth : maxHeight);
    // Applied after the maximum, so the minimum wins if the two conflict.
    size = std::max(size, minSize);

    for (engine::SceneObject* child : children) {
        if (!child->GetComponent<engine::RectTransform>()) continue;
        auto* element = child->GetComponent<engine::LayoutElement>();
        if (!element) element = child->AddComponent<engine::LayoutElement>();
        if (horizontal) {
            element->SetPreferredWidth(size);
            element->SetFlexibleWidth(0.0f);
            element->SetMinWidth(minSize);
        } else {
            element->SetPreferredHeight(size);
            element->SetFlexibleHeight(0.0f);
            element->SetMinHeight(minSize);
        }
    }
    LayoutUtils::ForceRebuild(rect);
    // The rebuild may resize this rectangle too; reading the size again keeps Update from taking
    // that for a new change.
    _lastSize = rect->rect().size();
}

}  // namespace lexiburst
