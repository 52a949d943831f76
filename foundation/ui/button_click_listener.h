#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/ui/button.h"

namespace lexiburst {

// Hears one button's clicks between Listen and Stop; a button destroyed in
// between is simply let go.
class ButtonClickListener {
public:
    void Listen(engine::Button* button, std::function<void()> onClick) {
        Stop();
        if (!button) return;
        _click = button->onClick.Add(std::move(onClick));
    }

    void Stop() { _click.Reset(); }

private:
    engine::Subscription _click;
};

}  // namespace lexiburst
