#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"

namespace lexiburst {

struct LegalEvents {
    // The player agreed to the terms and the privacy policy in the GDPR popup.
    static inline engine::Event<> GdprPopupConfirmed;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] { GdprPopupConfirmed.Clear(); });
};

}  // namespace lexiburst
