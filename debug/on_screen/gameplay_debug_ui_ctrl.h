#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "foundation/singletons/singleton.h"

namespace lexiburst {

// The gameplay scene's on-screen debug text: the board generator's report
// of its last assist search. It shows only in debug mode with the on-screen
// flag set: the report names the words the board holds, which a player
// outside debug mode must never see, even when the flag was stored while
// the device was in debug mode.
class GameplayDebugUICtrl : public Singleton<GameplayDebugUICtrl> {
public:
    engine::Ref<engine::Text> wordGenDebugText;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnScreenDebugEnabledChanged();
    void SetDebugWordGenText(const std::string& text);
    void AppendDebugWordGenText(const std::string& text);
};

}  // namespace lexiburst
