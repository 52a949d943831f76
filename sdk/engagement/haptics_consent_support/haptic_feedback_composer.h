#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

// The device's haptic feedback as the game's haptics service reaches it.
class IHapticFeedback {
public:
    virtual ~IHapticFeedback() = default;
};

// The haptic-feedback module's place in the host. It keeps the manufacturers
// whose devices may vibrate; until the haptics module lands it hands out no
// haptic feedback.
class HapticFeedbackComposer : public IHostComposer {
public:
    HapticFeedbackComposer(ILoggerFactory& /*loggerFactory*/, std::vector<std::string> validManufacturers)
        : _validManufacturers(std::move(validManufacturers)) {}

    const std::vector<std::string>& ValidManufacturers() const { return _validManufacturers; }
    virtual std::shared_ptr<IHapticFeedback> HapticFeedback() const { return nullptr; }

private:
    std::vector<std::string> _validManufacturers;
};

}  // namespace bfn
