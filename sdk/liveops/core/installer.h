#pragma once

#include "sdk/liveops/core/service_locator.h"

namespace bfn::liveops {

// One live-ops module's set-up: it takes what it needs from the locator and
// registers what it offers there.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void Install(IServiceLocator& serviceLocator) = 0;
};

}  // namespace bfn::liveops
