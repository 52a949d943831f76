/*
 * Asks the UI event system about the default pointer first, then about each finger, and stops at
 * the first hit.
 */
#include "foundation/input/is_input_over_ui_qry.h"

#include "engine/input/event_system.h"
#include "engine/input/input.h"

namespace lexiburst {

bool IsInputOverUiQry::Execute() {
    if (!engine::EventSystem::enabled) return false;
    if (engine::EventSystem::IsPointerOverUI()) return true;
    for (const engine::Touch& touch : engine::Input::touches())
        if (engine::EventSystem::IsPointerOverUI(touch.fingerId)) return true;
    return false;
}

}  // namespace lexiburst
