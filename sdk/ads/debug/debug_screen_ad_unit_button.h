#pragma once

#include <functional>
#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace bfn {

// One ad unit's line on the debug screen: its status as the button's title,
// and pressing it shows that unit. Takes the button on its object and the
// first text below it when it wakes.
class DebugScreenAdUnitButton : public engine::Behaviour {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> button;

    // Shown with the content; the action replaces any given before.
    void InitAsEnabled(const std::string& content, std::function<void()> onClick);
    // Hidden: its object is deactivated.
    void InitAsDisabled();

    void Awake() override;

private:
    engine::Subscription click;
};

}  // namespace bfn
