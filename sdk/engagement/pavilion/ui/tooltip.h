#pragma once

#include <cstdint>

#include "engine/core/subscription.h"
#include "engine/scene/object.h"
#include "sdk/engagement/pavilion/core/sequence.h"
#include "sdk/engagement/pavilion/ui/visual_component.h"

namespace bfn::pavilion {

class Button;

// In which states of its button a click opens a tooltip; combinable.
enum class DisplayOptions : std::int32_t {
    Interactive = 2,
    NonInteractive = 4,
};

constexpr DisplayOptions operator|(DisplayOptions a, DisplayOptions b) {
    return static_cast<DisplayOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasOption(DisplayOptions options, DisplayOptions option) {
    return (static_cast<std::int32_t>(options) & static_cast<std::int32_t>(option)) != 0;
}

// Opens for a while when its button is clicked; each qualifying click
// replays the opening and restarts the time.
class Tooltip : public VisualComponent {
public:
    engine::Ref<Button> button;
    DisplayOptions displayOptions = DisplayOptions::Interactive;
    float openDuration = 2.0f;  // seconds
    Sequence closed;
    Sequence opened;

    // Also listens to the button's clicks.
    void Initialize() override;
    // Counts the open time down; plays `closed` once it runs out.
    void Tick(float deltaTime) override;

    float remainingDuration() const { return _remainingDuration; }

private:
    void Open();

    float _remainingDuration = 0.0f;
    engine::SubscriptionSet _listening;
};

}  // namespace bfn::pavilion
