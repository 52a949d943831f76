/*
 * Passes taps on a star's button to the callback its panel supplies, and switches the lit image.
 * Configure replaces the previous listener and disabling removes it, so a star that was disabled
 * needs Configure again before it answers taps.
 */
#include "meta/progress/rate_us/rate_us_star_button_ctrl.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "presentation/sequencer/sequencer_ctrl.h"

namespace lexiburst {

void RateUsStarButtonCtrl::Configure(std::function<void()> btnClickCallback) {
    // A panel set up again while its stars stayed enabled must not answer a tap twice.
    _clickListeners.Clear();
    if (engine::Button* button = starButton.Get())
        _clickListeners += button->onClick.Add([callback = std::move(btnClickCallback)] {
            // An empty std::function would throw when called.
            if (callback) callback();
        });
}

// Only the lit image is switched; the listener stays, so an unlit star can still be tapped.
void RateUsStarButtonCtrl::SetVisibility(bool isEnabled) {
    if (engine::SceneObject* image = activeImage.Get()) image->SetActive(isEnabled);
}

bool RateUsStarButtonCtrl::Lit() const {
    const engine::SceneObject* image = activeImage.Get();
    return image && image->activeSelf();
}

void RateUsStarButtonCtrl::PlayStarAnimation() {
    if (SequencerCtrl* animation = starAnimation.Get()) animation->Play();
}

void RateUsStarButtonCtrl::OnDisable() { _clickListeners.Clear(); }

}  // namespace lexiburst
