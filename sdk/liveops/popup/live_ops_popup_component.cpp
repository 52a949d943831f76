#include "sdk/liveops/popup/live_ops_popup_component.h"

#include "engine/scene/component_registry.h"

namespace bfn::liveops {

void LiveOpsPopupComponent::RegisterBundleType() {
    static const bool registered = engine::ComponentTypeRegistry::Register<LiveOpsPopupComponent>("LiveOpsPopupComponent");
    (void)registered;
}

}  // namespace bfn::liveops
