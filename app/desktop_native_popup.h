#pragma once

#include "engine/platform/platform_plugins.h"

namespace lexiburst::app {

// The desktop's stand-in for the operating system's popup plug-in. Each
// "ShowPopup"(title, message, yes, no) draws a dialog above everything in
// the window, with the buttons "NativePopupYes" and "NativePopupNo" showing
// the two texts, and logs "[Desktop] Native popup: <title>". A press closes
// it and answers "OnOkAction" or "OnCancelAction" to the popup's callbacks
// object. A later popup is drawn above an earlier one.
engine::PluginClass DesktopNativePopupPlugin();

}  // namespace lexiburst::app
