#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {

// The widget a chest of the menu shows on: its picture, its progress as a
// text and a filled bar, and its button.
class ChestCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> visuals;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Button> btn;
    // Raised by a click on the button.
    engine::Event<> OnBtnClicked;

    // Shows the widget exactly when the chest config is there and on.
    void HandleConfig();
    void SetVisualsActive(bool isActive);
    void SetProgress(int progress, int max, const std::string& appendText);
    // "{progress}/{max}{appendText}"
    void SetTextProgress(int progress, int max, const std::string& appendText);
    void SetTextProgress(const std::string& text);
    // The fill is progress ÷ max; with a goal of 0 or less the bar is full
    // once the progress has reached it and empty before.
    void SetImageProgress(int progress, int max);
    void SetImageProgress(float fill);
    // The chest can be opened.
    void CanCollectChest();

protected:
    void Awake() override;

private:
    engine::Subscription _click;
};

}  // namespace lexiburst
