#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace bfn {

// A fake ad's load-or-expire button on the debug screen: the screen writes
// its caption and whether it may be pressed. Takes the button on its object
// and the first text below it when it wakes.
class DebugScreenLoadAdButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;

    void Awake() override;
};

}  // namespace bfn
