#pragma once

#include "engine/platform/platform_plugins.h"

namespace lexiburst::app {

// The desktop's stand-in for the review plug-in: no review flow exists, so
// "RequestReview"(object, method) answers that object and method on the
// next frame.
engine::PluginClass DesktopNativeReviewPlugin();

// Makes the notifications package ask the player, as a phone does: a
// permission request shows the native popup "Allow notifications?" with
// "Allow" and "Don't allow", and the answer is kept in the stored settings,
// so later starts read it.
void UseDesktopNotificationPermission();

}  // namespace lexiburst::app
