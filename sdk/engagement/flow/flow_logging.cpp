/*
 * Builds a view's logger from three tags in a fixed order, the view's own name last.
 */
#include "sdk/engagement/flow/flow_logging.h"

#include "sdk/engagement/flow/views/view.h"

namespace bfn::flow {

std::shared_ptr<ILogger<View>> GetFlowViewLogger(ILoggerFactory& factory, const std::string& viewName) {
    return factory.GetLogger<View>({LoggingConstants::SdkTag, FlowConstants::LogTag, viewName});
}

}  // namespace bfn::flow
