#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/haptics/haptic_feedback.h"

namespace bfn {

// The haptic-feedback module's place in the host: it loads the stored switch,
// lets the device decision make the feedback, and publishes it on
// initialisation. The manufacturer list is kept but not consulted: the
// module's config resource holds the manufacturer rules.
class HapticFeedbackComposer : public IHostComposer {
public:
    HapticFeedbackComposer(ILoggerFactory& loggerFactory, std::vector<std::string> validManufacturers);

    const std::vector<std::string>& ValidManufacturers() const { return _validManufacturers; }
    virtual std::shared_ptr<IHapticFeedback> HapticFeedback() const { return _hapticFeedback; }
    // Publishes the feedback as HapticFeedback::Instance.
    void Initialize() override;

private:
    std::vector<std::string> _validManufacturers;
    std::shared_ptr<IHapticFeedback> _hapticFeedback;
};

// Binds the published feedback to controls; every operation does nothing
// while nothing is published.
class HapticFeedbackSource : public engine::Component {
public:
    static std::shared_ptr<IHapticFeedback> HapticFeedback();

    void Trigger(HapticType type);
    void TriggerRaw(int duration, float scale);
    void TriggerShape(const std::shared_ptr<IHapticShape>& shape);
    void StopAll();
    // Null while nothing is published.
    std::shared_ptr<IShapeBuilder> BuildNewShape();
    void TriggerSelection() { Trigger(HapticType::Selection); }
    void TriggerImpactLight() { Trigger(HapticType::ImpactLight); }
    void TriggerImpactMedium() { Trigger(HapticType::ImpactMedium); }
    void TriggerImpactHeavy() { Trigger(HapticType::ImpactHeavy); }
    void TriggerSuccess() { Trigger(HapticType::Success); }
    void TriggerWarning() { Trigger(HapticType::Warning); }
    void TriggerFailure() { Trigger(HapticType::Failure); }
};

}  // namespace bfn
