#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace lexiburst::app {

// The gameplay scene's score text, and a message in the current word's
// place. Refreshed from the gameplay events; main thread.
class GameplayHudCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> messageText;

    void RefreshScore();
    // Stays until the next word is traced.
    void ShowMessage(const std::string& message);

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace lexiburst::app
