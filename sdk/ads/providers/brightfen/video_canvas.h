#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {
class Button;
class RawImage;
class RenderTexture;
class VideoPlayer;
}  // namespace engine

namespace bfn {

// The behaviour on the own-ad canvas: plays one local clip into a texture of
// the screen's size, shows the close button once the creative's delay has
// passed since the first frame (or at the clip's end, whichever comes
// first), and reports what the player does with the ad. Its three parts are
// set by the canvas template. Main thread only.
class VideoCanvas : public engine::Behaviour {
public:
    static constexpr double CheckInterval = 0.1;  // seconds between checks of the close rule

    engine::Ref<engine::RawImage> videoDisplay;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::VideoPlayer> videoPlayer;

    engine::Event<> Played;
    engine::Event<> Closed;
    engine::Event<const std::string&> Errored;
    engine::Event<> Clicked;

    // `closeDelay` is in seconds of scaled time.
    void Play(const std::string& localVideoUrl, float closeDelay);
    // Releases the texture, stops the player and destroys the canvas.
    void Close();

    // Wired to the template's controls.
    void RequestClose() { Closed.Raise(); }
    void RequestClick() { Clicked.Raise(); }

    const std::shared_ptr<engine::RenderTexture>& renderTexture() const { return _renderTexture; }
    bool hasShownCloseButton() const { return _hasShownCloseButton; }

private:
    void ConfigureVideo(const std::string& localVideoUrl);
    void ConfigureCloseButton(float closeDelay);
    engine::Routine ShowCloseButtonWhenDue(float closeDelay);
    void OnLoopReached();
    void ShowCloseButton();

    engine::RoutineHandle _closeButtonRoutine;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    bool _hasShownCloseButton = false;
    engine::Subscription _loopReached;
    engine::Subscription _errorReceived;
};

}  // namespace bfn
