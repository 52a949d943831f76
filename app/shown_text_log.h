#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace lexiburst::app {

// Logs "<area> <label> shows "<text>"" each time what the text shows changes
// (line breaks as spaces), so a scripted run can tell what its screenshots
// hold. With reportHidden, a text that leaves the screen is logged once as
// "<area> <label> hidden".
void LogShownText(engine::SceneObject& object, const std::string& area, const std::string& label,
                  engine::Text* text, bool reportHidden = false);

}  // namespace lexiburst::app
