#pragma once

#include <memory>

#include "sdk/core/deep_links/deep_links.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

class DeepLinksComposer final : public IHostComposer {
public:
    DeepLinksComposer(std::shared_ptr<IDeepLinksAnalytics> analytics, ILoggerFactory& loggerFactory)
        : _deepLinks(std::make_shared<bfn::DeepLinks>(std::move(analytics), loggerFactory)) {}

    std::shared_ptr<IDeepLinks> DeepLinks() const { return _deepLinks; }

private:
    std::shared_ptr<bfn::DeepLinks> _deepLinks;
};

}  // namespace bfn
