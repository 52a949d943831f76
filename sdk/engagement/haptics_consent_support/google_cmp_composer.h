#pragma once

#include <memory>

#include "sdk/core/lifecycle/host_composer.h"

namespace bfn {

// The consent manager as later modules reach it.
class IGoogleCmpManager {
public:
    virtual ~IGoogleCmpManager() = default;
};

// The consent module's place in the host. Until the consent manager lands it
// builds nothing and hands out no manager.
class GoogleCmpComposer : public IHostComposer {
public:
    virtual std::shared_ptr<IGoogleCmpManager> GoogleCmpManager() const { return nullptr; }
};

}  // namespace bfn
