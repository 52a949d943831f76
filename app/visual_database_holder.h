#pragma once

namespace lexiburst::app {

// Adds the scene's visual database holder, filled from the packaged index.
// Each scene has its own, as its looks live and go with it.
void AddVisualDatabaseHolder();

}  // namespace lexiburst::app
