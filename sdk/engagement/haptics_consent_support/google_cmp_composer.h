#pragma once

#include <memory>

#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/engagement/haptics_consent_support/google_cmp_manager.h"

namespace bfn {

// The consent module's place in the host.
class GoogleCmpComposer : public IHostComposer {
public:
    virtual std::shared_ptr<IGoogleCmpManager> GoogleCmpManager() const { return _googleCmpManager; }

private:
    std::shared_ptr<IGoogleCmpManager> _googleCmpManager = std::make_shared<bfn::GoogleCmpManager>();
};

}  // namespace bfn
