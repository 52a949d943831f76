#pragma once

#include <memory>
#include <utility>

#include "engine/scene/behaviour.h"
#include "host_bridge/host/host_service.h"
#include "sdk/core/logging/logger.h"
#include "sdk/engagement/haptics_consent_support/haptic_feedback_composer.h"

namespace lexiburst {

// The game's haptics service over the host's haptic feedback. The haptics
// module gives it its shapes and settings; until then it only holds what it
// is given.
class HapticsService : public engine::Behaviour, public IHostService {
public:
    void Initialize(std::shared_ptr<bfn::IHapticFeedback> hapticFeedback, std::shared_ptr<bfn::ILogger<>> logger) {
        _hapticFeedback = std::move(hapticFeedback);
        _logger = std::move(logger);
    }

    const std::shared_ptr<bfn::IHapticFeedback>& HapticFeedback() const { return _hapticFeedback; }

private:
    std::shared_ptr<bfn::IHapticFeedback> _hapticFeedback;
    std::shared_ptr<bfn::ILogger<>> _logger;
};

}  // namespace lexiburst
