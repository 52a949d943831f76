#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace lexiburst {

// The haptics switch of the settings. On a device that cannot play haptics
// (the desktop) it hides its button and leaves the setting alone.
class ButtonToggleHapticsCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> buttonRoot;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> buttonImage;
    engine::Color toggledOffColour{0.5f, 0.5f, 0.5f, 1.0f};
    // Shown while haptics are off.
    std::vector<engine::Ref<engine::SceneObject>> toggledOffObjects;

    void OnClick();

protected:
    void Start() override;

private:
    void Show(bool toggledOff);

    engine::Color _defaultColour = engine::Color::white();
};

}  // namespace lexiburst
