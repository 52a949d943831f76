#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "foundation/widgets/widget_errors.h"
#include "foundation/widgets/progress_bar_ctrl.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace lexiburst {

// The type names the bar reports when its target lacks the component.
template <typename T>
struct ProgressBarTargetName;
template <>
struct ProgressBarTargetName<engine::Image> {
    static constexpr std::string_view value = "Image";
};
template <>
struct ProgressBarTargetName<engine::RectTransform> {
    static constexpr std::string_view value = "RectTransform";
};

// A progress bar that draws through one component of type T on its target
// object, taken when the bar is created.
template <typename T>
class TypedProgressBarCtrl : public ProgressBarCtrl {
public:
    T* BarTarget() const { return barTarget.Get(); }

protected:
    void Awake() override {
        ProgressBarCtrl::Awake();
        GetBarTarget();
    }

    // Throws MissingComponentError when the target object has no T.
    virtual void GetBarTarget() {
        engine::SceneObject* object = barTargetObject.Get();
        T* found = object ? object->GetComponent<T>() : nullptr;
        if (!found) {
            throw MissingComponentError("SizeProgressBarCtrl target is missing a " +
                                        std::string(ProgressBarTargetName<T>::value) + " component.");
        }
        barTarget = found;
    }

    engine::Ref<T> barTarget;
};

}  // namespace lexiburst
