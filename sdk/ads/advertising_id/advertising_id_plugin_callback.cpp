/*
 * Hooks up the two platform messages when the object wakes, so that a text received is raised
 * through the matching event.
 */
#include "sdk/ads/advertising_id/advertising_id_plugin_callback.h"

#include "engine/platform/platform_messages.h"

namespace bfn {

void AdvertisingIdPluginCallback::Awake() {
    engine::PlatformMessages::Register(*this, "OnSuccess", [this](const std::string& text) { OnSuccess(text); });
    engine::PlatformMessages::Register(*this, "OnError", [this](const std::string& text) { OnError(text); });
}

}  // namespace bfn
