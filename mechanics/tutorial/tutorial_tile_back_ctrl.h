#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class SceneObject;
}

namespace lexiburst {

// The tutorial's own back face on a tile: shown only while the tutorial is
// played and its config asks for it.
class TutorialTileBackCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> tutorialTileBackParent;

    void Refresh();

protected:
    void OnEnable() override;
};

}  // namespace lexiburst
