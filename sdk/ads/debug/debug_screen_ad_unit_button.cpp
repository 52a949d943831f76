/*
 * Turns a button and its text into a line that is either shown with a caption and one press action
 * or hidden by deactivating its object.
 */
#include "sdk/ads/debug/debug_screen_ad_unit_button.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace bfn {

void DebugScreenAdUnitButton::Awake() {
    if (!button) button = sceneObject()->GetComponent<engine::Button>();
    if (!title) title = sceneObject()->GetComponentInChildren<engine::Text>(true);
}

void DebugScreenAdUnitButton::InitAsEnabled(const std::string& content, std::function<void()> onClick) {
    sceneObject()->SetActive(true);
    if (engine::Text* text = title.Get()) text->SetText(content);
    // Dropped even when no new action comes, so an empty onClick leaves the button without the
    // earlier one.
    click.Reset();
    if (engine::Button* widget = button.Get(); widget && onClick) click = widget->onClick.Add(std::move(onClick));
}

void DebugScreenAdUnitButton::InitAsDisabled() { sceneObject()->SetActive(false); }

}  // namespace bfn
