#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
}

namespace lexiburst {

// Shows the player's avatar, and follows it as it changes.
class PlayerProfilePictureCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;

    // Leaves the image as it is when the profile look or the picture is missing.
    void Refresh();

protected:
    void OnEnable() override;
    void Start() override { Refresh(); }
};

}  // namespace lexiburst
