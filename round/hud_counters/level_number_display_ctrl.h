#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace lexiburst {

// "LVL n" for the level being played, counted from 1.
class LevelNumberDisplayCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelText;

protected:
    void OnEnable() override;

private:
    void RefreshLevelNumber();
};

}  // namespace lexiburst
