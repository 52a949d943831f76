#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace lexiburst::app {

// The gameplay scene's score text, refreshed from the gameplay events;
// main thread.
class GameplayHudCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> scoreText;

    void RefreshScore();

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace lexiburst::app
