#pragma once

#include <vector>

#include "board/tiles/tile_component.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace lexiburst {

// The tile's on-screen debug label: its cell and tile GUIDs and where its
// letter came from, shown while on-screen debugging is on.
class TileDebugCtrl : public TileComponent {
public:
    std::vector<engine::Ref<engine::SceneObject>> debugParents;
    engine::Ref<engine::Text> debugText;  // may be absent
    bool debugActive = false;

    virtual void RefreshDisplay() { RefreshDebugDisplay(); }
    void RefreshDebugDisplay();
    // Takes the debug flag, shows or hides the label, and redraws it.
    void ScreenDebugEnabledChanged();

protected:
    void OnEnable() override;
    void Start() override { ScreenDebugEnabledChanged(); }
};

}  // namespace lexiburst
