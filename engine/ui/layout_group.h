#pragma once

#include <vector>

#include "engine/ui/layout_element.h"
#include "engine/ui/text_layout.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Places the rectangle children of its object. The layout rebuild first asks
// every element for its sizes, children first, then lets each group place its
// children, parents first; width before height.
class LayoutGroup : public Behaviour, public ILayoutElement {
public:
    LayoutGroup();
    LayoutGroup(const LayoutGroup& other);
    ~LayoutGroup() override;

    // Every group in creation order, for the canvases' layout pass.
    static const std::vector<LayoutGroup*>& allGroups();

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    // Appends every setting of the group that its layout reads, as numbers:
    // with its rectangle and its children's sizes this is all the layout
    // depends on (see LayoutRebuilder).
    virtual void AppendSettings(std::vector<float>& key) const;

protected:
    RectTransform* rectTransform() const;
    // Active children with a rect transform that take part in layout.
    std::vector<RectTransform*> rectChildren() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where the children start along the axis for the space they need.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child at the top-left corner and places it along the axis.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;

    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};

private:
    friend struct LayoutRebuilder;
    // What the layout read and left the last time the canvases ran it, and
    // whether running it again then changed nothing.
    std::vector<float> _laidOutKey;
    bool _settled = false;
};

// A row or column: children one after another with spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    void AppendSettings(std::vector<float>& key) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
    bool _vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
};

}  // namespace engine
