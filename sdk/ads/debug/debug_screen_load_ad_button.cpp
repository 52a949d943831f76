/*
 * Finds the button and its caption text on waking, keeping whichever reference was already set.
 */
#include "sdk/ads/debug/debug_screen_load_ad_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace bfn {

void DebugScreenLoadAdButton::Awake() {
    if (!button) button = sceneObject()->GetComponent<engine::Button>();
    if (!text) text = sceneObject()->GetComponentInChildren<engine::Text>(true);
}

}  // namespace bfn
