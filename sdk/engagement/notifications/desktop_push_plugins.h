#pragma once

#include "engine/platform/platform_plugins.h"

namespace bfn {

// The desktop's stand-ins for the push plug-ins. There is no push service on
// the desktop: every token request logs "[Desktop] No push token on the
// desktop" and is answered as failed; no notification ever opened the app;
// opening the notification settings only says where they would open.
struct DesktopPushPlugins {
    // For "com.brightfen.pushnotifications.NotificationManager".
    static engine::PluginClass NotificationManager();
    // For "com.brightfen.pushnotifications.NotificationSettings".
    static engine::PluginClass NotificationSettings();
};

}  // namespace bfn
