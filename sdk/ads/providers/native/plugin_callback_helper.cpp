/*
 * Subscribes the component to the plug-in's text messages when it awakes and forwards them to
 * Callback.
 */
#include "sdk/ads/providers/native/plugin_callback_helper.h"

#include "engine/platform/platform_messages.h"

namespace bfn {

void PluginCallbackHelper::Awake() {
    engine::PlatformMessages::Register(*this, MessageFromNativeMethod,
                                       [this](const std::string& text) { MessageFromNative(text); });
}

}  // namespace bfn
