/*
 * Registers, during static initialisation, a reset callback that drops both shared providers.
 */
#include "sdk/engagement/flow/flow_context.h"

#include "engine/core/reset_registry.h"

namespace bfn::flow {

const bool FlowContext::kRegistered = engine::ResetRegistry::Register([] {
    FlowContext::AppStateMachineProvider.reset();
    FlowContext::CameraProvider.reset();
});

}  // namespace bfn::flow
