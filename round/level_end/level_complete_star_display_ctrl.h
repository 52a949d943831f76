#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace lexiburst {

// The stars a won round earned, as their count. The celebration that flies
// them in one by one comes later; until then the count stands at once.
class LevelCompleteStarDisplayCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> starsEarnedText;

    void Configure(int starsEarned) {
        _starsEarned = starsEarned;
        if (engine::Text* text = starsEarnedText.Get()) text->text = std::to_string(starsEarned);
    }
    int StarsEarned() const { return _starsEarned; }

private:
    int _starsEarned = 0;
};

}  // namespace lexiburst
