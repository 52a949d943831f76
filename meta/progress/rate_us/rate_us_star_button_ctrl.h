#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace lexiburst {

class SequencerCtrl;

// One star of the rating panel: a button, its lit look and a little
// animation for when it lights.
class RateUsStarButtonCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> activeImage;
    engine::Ref<engine::Button> starButton;
    engine::Ref<SequencerCtrl> starAnimation;

    void Configure(std::function<void()> btnClickCallback);
    void SetVisibility(bool isEnabled);
    bool Lit() const;
    void PlayStarAnimation();

protected:
    void OnDisable() override;

private:
    engine::SubscriptionSet _clickListeners;
};

}  // namespace lexiburst
