#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace lexiburst {

// The HUD's standing description of the level's constraints, shown only
// while the level has them; it also reacts when the player runs into one.
class LevelConstraintDescriptionCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> parent;
    engine::Ref<engine::Text> text;
    // Scene-bound reactions to a refused word or powerup (an animation, say).
    engine::Event<> onConstraintViolated;

    void OnConstraintViolated() { onConstraintViolated.Raise(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnLevelConfigLoaded();

};

}  // namespace lexiburst
