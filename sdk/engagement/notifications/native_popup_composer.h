#pragma once

#include <memory>

#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/engagement/notifications/native_popup.h"

namespace bfn {

// The native-popup module's place in the host: the platform's popup, made
// while the host is built; its initialisation step has nothing to do.
class NativePopupComposer : public IHostComposer {
public:
    NativePopupComposer() : _nativePopup(NativePopupFactory::Create()) {}

    virtual std::shared_ptr<INativePopup> NativePopup() const { return _nativePopup; }

private:
    std::shared_ptr<INativePopup> _nativePopup;
};

}  // namespace bfn
