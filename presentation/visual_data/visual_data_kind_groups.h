#pragma once

namespace lexiburst::visual_data_kinds {

// The kinds of VisualDataKinds::RegisterAll, in groups of their own files so
// that no one file compiles every kind's field table.
void RegisterMechanicKinds();
void RegisterMotionKinds();
void RegisterEffectKinds();

}  // namespace lexiburst::visual_data_kinds
