/*
 * Assembles the haptics module and gives scene controls access to it. The constructor chains a
 * persistent data source into a proxy and the proxy into the feedback, but nothing is visible
 * outside until Initialize publishes it. HapticFeedbackSource looks the published instance up on
 * each call, so controls may exist before that step.
 */
#include "sdk/engagement/haptics_consent_support/haptic_feedback_composer.h"

#include <utility>

#include "sdk/core/data/persistent_data_source.h"
#include "sdk/engagement/haptics/android_feedback.h"
#include "sdk/engagement/haptics_consent_support/host_haptic_feedback.h"

namespace bfn {

HapticFeedbackComposer::HapticFeedbackComposer(ILoggerFactory& loggerFactory, std::vector<std::string> validManufacturers)
    : _validManufacturers(std::move(validManufacturers)) {
    // The stored switch is read while the composer is constructed, since the proxy loads its data
    // source in its own constructor.
    auto dataSource = std::make_shared<PersistentDataSource<HostHapticFeedbackData>>(
        HapticFeedbackConstants::HapticFeedbackDataPath(), HapticFeedbackConstants::DefaultHapticFeedbackData());
    auto proxy = std::make_shared<HostHapticFeedbackProxy>(loggerFactory, std::move(dataSource));
    _hapticFeedback = HapticFeedbackFactory::Create(proxy);
}

// The bfn:: prefix is needed because inside this class HapticFeedback names the member function.
void HapticFeedbackComposer::Initialize() { bfn::HapticFeedback::Instance = _hapticFeedback; }

std::shared_ptr<IHapticFeedback> HapticFeedbackSource::HapticFeedback() { return bfn::HapticFeedback::Instance; }

void HapticFeedbackSource::Trigger(HapticType type) {
    // The local shared pointer keeps the feedback alive through the call, even if the published
    // instance is reset meanwhile.
    if (auto feedback = HapticFeedback()) feedback->Trigger(type);
}
void HapticFeedbackSource::TriggerRaw(int duration, float scale) {
    if (auto feedback = HapticFeedback()) feedback->TriggerRaw(duration, scale);
}
void HapticFeedbackSource::TriggerShape(const std::shared_ptr<IHapticShape>& shape) {
    if (auto feedback = HapticFeedback()) feedback->TriggerShape(shape);
}
void HapticFeedbackSource::StopAll() {
    if (auto feedback = HapticFeedback()) feedback->StopAll();
}
std::shared_ptr<IShapeBuilder> HapticFeedbackSource::BuildNewShape() {
    auto feedback = HapticFeedback();
    return feedback ? feedback->BuildNewShape() : nullptr;
}

}  // namespace bfn
