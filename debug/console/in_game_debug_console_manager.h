#pragma once

#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "foundation/singletons/singleton.h"

namespace lexiburst {

// Shows and hides the scene's in-game log console for the debug tools.
class InGameDebugConsoleManager : public Singleton<InGameDebugConsoleManager> {
public:
    // The console's root object, hidden until a debug tool shows it.
    engine::Ref<engine::SceneObject> parent;

    void ToggleActive() {
        if (engine::SceneObject* root = parent.Get()) root->SetActive(!root->activeSelf());
    }
};

}  // namespace lexiburst
