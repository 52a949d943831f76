#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace lexiburst {

// Shows the application's version in its text.
class TextAppVersionCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtAppVersion;

protected:
    void Start() override;
};

}  // namespace lexiburst
