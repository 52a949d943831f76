#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/haptics/desktop_haptic_feedback.h"
#include "sdk/engagement/haptics/haptic_feedback.h"

namespace bfn {

// The haptic-feedback module's place in the host. It keeps the manufacturers
// whose devices may vibrate and hands out the device's haptic feedback: on
// the desktop one that reports no support.
class HapticFeedbackComposer : public IHostComposer {
public:
    HapticFeedbackComposer(ILoggerFactory& /*loggerFactory*/, std::vector<std::string> validManufacturers)
        : _validManufacturers(std::move(validManufacturers)) {}

    const std::vector<std::string>& ValidManufacturers() const { return _validManufacturers; }
    virtual std::shared_ptr<IHapticFeedback> HapticFeedback() const { return _hapticFeedback; }

private:
    std::vector<std::string> _validManufacturers;
    std::shared_ptr<IHapticFeedback> _hapticFeedback = std::make_shared<DesktopHapticFeedback>();
};

}  // namespace bfn
