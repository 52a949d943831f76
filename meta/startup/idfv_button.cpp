/*
 * Reads the device identifier once in Awake, fills the texts with it and lets the buttons copy
 * that same stored value.
 */
#include "meta/startup/idfv_button.h"

#include "engine/platform/clipboard.h"
#include "engine/platform/platform_requests.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace lexiburst {

void IDFVButton::Awake() {
    _idfv = engine::PlatformRequests::DeviceUniqueIdentifier();
    for (const auto& text : texts)
        if (engine::Text* shown = text.Get()) shown->SetText(_idfv);
}

void IDFVButton::OnEnable() {
    // References that are not set are skipped, here as in Awake.
    for (const auto& button : buttons)
        if (engine::Button* copy = button.Get())
            subscriptions() += copy->onClick.Add([this] { engine::Clipboard::SetText(_idfv); });
}

}  // namespace lexiburst
