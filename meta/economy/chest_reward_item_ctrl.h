#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace lexiburst {

// One reward line of the chest reveal panel: the reward's icon and amount.
class ChestRewardItemCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtAmount;

    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
    void SetAmount(int amount);
};

}  // namespace lexiburst
