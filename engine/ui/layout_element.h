#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

class RectTransform;

// What a component says about the size it would like inside a layout group.
// A value below 0 says nothing. Among the components of one object, those
// with the highest priority that say something win, taking the largest value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called before the sizes along an axis are read: children first.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
};

// Sizes set by hand for one object in a layout group; it outranks what other
// components of the object say.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool ignoreLayout = false;

    float minWidth() const override { return _minWidth; }
    float preferredWidth() const override { return _preferredWidth; }
    float flexibleWidth() const override { return _flexibleWidth; }
    float minHeight() const override { return _minHeight; }
    float preferredHeight() const override { return _preferredHeight; }
    float flexibleHeight() const override { return _flexibleHeight; }
    int layoutPriority() const override { return _priority; }

    void SetMinWidth(float value) { _minWidth = value; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; }
    void SetMinHeight(float value) { _minHeight = value; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; }
    void SetLayoutPriority(int value) { _priority = value; }

private:
    float _minWidth = -1.0f;
    float _preferredWidth = -1.0f;
    float _flexibleWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleHeight = -1.0f;
    int _priority = 1;
};

// The component as a layout element, or null: found by its kind bits, so
// per-frame layout code needs no dynamic_cast for the engine's own elements.
ILayoutElement* LayoutSourceOf(Component* component);
const ILayoutElement* LayoutSourceOf(const Component* component);

// Reads the combined layout sizes of an object. Axis 0 is horizontal, 1 is
// vertical. Preferred is never below min.
struct LayoutUtility {
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
