#pragma once

#include <type_traits>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "foundation/scenes/progress_bar.h"

namespace lexiburst {

// The loading bar: shown and hidden by SetSceneLoadingBarActive, fed by the
// loading elements' overall progress, and never moving back. The shown
// object is a child, since hiding it must not silence this component.
class SceneLoadingBarCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> progressBarParent;

    // The bar widget: a component that is also an IProgressBar.
    template <typename Bar>
    void SetProgressBar(Bar* bar) {
        static_assert(std::is_base_of_v<engine::Component, Bar> && std::is_base_of_v<IProgressBar, Bar>);
        _barLife = bar;
        _bar = bar;
    }
    // None once the widget is gone.
    IProgressBar* progressBar() const { return _barLife ? _bar : nullptr; }

protected:
    void OnEnable() override;

private:
    void ResetBar();
    void SetActive(bool active);
    void OnProgress(float progress);

    engine::Ref<engine::Component> _barLife;
    IProgressBar* _bar = nullptr;
};

}  // namespace lexiburst
