#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace lexiburst {

// Shows this device's identifier in its texts, and its buttons copy it to
// the clipboard (for the player to hand to support).
class IDFVButton : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::Ref<engine::Text>> texts;

    const std::string& Idfv() const { return _idfv; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::string _idfv;
};

}  // namespace lexiburst
