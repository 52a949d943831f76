#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace lexiburst {

// Hears one button's clicks between Listen and Stop; a button destroyed in
// between is simply let go.
class ButtonClickListener {
public:
    void Listen(engine::Button* button, std::function<void()> onClick) {
        Stop();
        if (!button) return;
        _button = button;
        _token = button->onClick.Add(std::move(onClick));
    }

    void Stop() {
        if (auto* button = _button.Get()) button->onClick.Remove(_token);
        _button = nullptr;
        _token = 0;
    }

private:
    engine::Ref<engine::Button> _button;
    engine::EventToken _token = 0;
};

}  // namespace lexiburst
