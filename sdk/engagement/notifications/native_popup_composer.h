#pragma once

#include <memory>

#include "sdk/core/lifecycle/host_composer.h"

namespace bfn {

// The operating system's own popups as later modules reach them.
class INativePopup {
public:
    virtual ~INativePopup() = default;
};

// The native-popup module's place in the host. Until that module lands it
// builds nothing and hands out no popup service.
class NativePopupComposer : public IHostComposer {
public:
    virtual std::shared_ptr<INativePopup> NativePopup() const { return nullptr; }
};

}  // namespace bfn
