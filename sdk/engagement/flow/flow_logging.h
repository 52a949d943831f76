#pragma once

#include <memory>
#include <string>

#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/flow/flow_context.h"

namespace bfn::flow {

class View;

// The flow's loggers: "[BFNSDK][Flow]" before the type's name.
template <typename T>
std::shared_ptr<ILogger<T>> GetFlowLogger(ILoggerFactory& factory) {
    return factory.GetLogger<T>({LoggingConstants::SdkTag, FlowConstants::LogTag});
}

// A view's logger also names the view: "[BFNSDK][Flow][ShopView]<View> ".
std::shared_ptr<ILogger<View>> GetFlowViewLogger(ILoggerFactory& factory, const std::string& viewName);

}  // namespace bfn::flow
