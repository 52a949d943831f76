#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace engine {
class Sprite;
}

namespace lexiburst {

// Gives a first start its profile: a generated name, the install date and
// an avatar. Later starts keep what was saved.
class InitialisePlayerProfileCtrl : public engine::Behaviour {
public:
    // The first avatar; none for a random one.
    std::shared_ptr<engine::Sprite> defaultPlayerProfilePicture;

protected:
    void Awake() override;
};

}  // namespace lexiburst
