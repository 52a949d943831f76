#include <mutex>

#include "presentation/visual_data/visual_data_kind_groups.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

// Called from here rather than from static initialisers next to each kind: a
// static library drops object files nobody references, and a kind registered
// there would silently be unknown to the reader. The groups' files are
// reached through this call, so they are always linked.
void VisualDataKinds::RegisterAll() {
    static std::once_flag once;
    std::call_once(once, [] {
        visual_data_kinds::RegisterMechanicKinds();
        visual_data_kinds::RegisterMotionKinds();
        visual_data_kinds::RegisterEffectKinds();
    });
}

}  // namespace lexiburst
