/*
 * Builds and plays haptics through the iOS native entry points and provides a logging substitute
 * for use off iOS. A builder sends each buzz or ramp to the native side at once with its start
 * time, and Register turns the collected pattern into an id that TriggerShape plays later. The
 * pattern calls name no builder, so the native side is treated as having one pattern in progress,
 * and each feedback object reuses a single builder. The factory asks for support first and falls
 * back to NoFeedback.
 */
#include "sdk/engagement/haptics/ios_haptic_feedback.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "sdk/engagement/haptics/android_feedback.h"

namespace bfn {

namespace {

void Note(const std::string& call) { engine::Log::Info("[BFNSDK][Haptic] iOS " + call); }
std::string Number(float value) { return std::to_string(value); }

}  // namespace

bool DesktopIOSNativeWrapper::IsHapticSupported() {
    Note("BrightFen_isHapticSupported()");
    return false;
}
void DesktopIOSNativeWrapper::Trigger(HapticType type) {
    Note("BrightFen_Haptics_trigger(" + std::to_string(static_cast<int>(type)) + ")");
}
void DesktopIOSNativeWrapper::TriggerRaw(int duration, float strength) {
    Note("BrightFen_Haptics_triggerRaw(" + std::to_string(duration) + ", " + Number(strength) + ")");
}
void DesktopIOSNativeWrapper::TriggerShape(int shapeId) {
    Note("BrightFen_Haptics_triggerShape(" + std::to_string(shapeId) + ")");
}
void DesktopIOSNativeWrapper::StopAll() { Note("BrightFen_Haptics_stopAll()"); }
void DesktopIOSNativeWrapper::PatternAddBuzz(int startTime, int duration, float strength) {
    Note("BrightFen_Pattern_addBuzz(" + std::to_string(startTime) + ", " + std::to_string(duration) + ", " +
         Number(strength) + ")");
}
void DesktopIOSNativeWrapper::PatternAddRamp(int startTime, int duration, float startStrength, float endStrength) {
    Note("BrightFen_Pattern_addRamp(" + std::to_string(startTime) + ", " + std::to_string(duration) + ", " +
         Number(startStrength) + ", " + Number(endStrength) + ")");
}
void DesktopIOSNativeWrapper::PatternReset() { Note("BrightFen_Pattern_reset()"); }
int DesktopIOSNativeWrapper::PatternRegister() {
    Note("BrightFen_Pattern_register()");
    return -1;
}

// A scale of 0.5 becomes 0.625, and 0 still gives 0.25, so silence within a shape has to come from
// Pause.
float IOSHapticFeedback::Strength(float scale) {
    return MinAmplitude + (MaxAmplitude - MinAmplitude) * std::clamp(scale, 0.0f, 1.0f);
}

IShapeBuilder& IOSHapticsBuilder::Buzz(int duration, float scale) {
    _native->PatternAddBuzz(_timeOffset, duration, IOSHapticFeedback::Strength(scale));
    // Segments follow one another by this running offset: Buzz 100, Pause 50, Buzz 30 start the
    // two buzzes at 0 and 150.
    _timeOffset += duration;
    _lastScale = scale;
    return *this;
}

IShapeBuilder& IOSHapticsBuilder::Ramp(int duration, float startScale, float targetScale) {
    _native->PatternAddRamp(_timeOffset, duration, startScale, targetScale);
    _timeOffset += duration;
    _lastScale = targetScale;
    return *this;
}

// Nothing is sent to the native side; the gap arises because the next segment starts later. The
// zero scale makes a following two-argument Ramp rise from silence.
IShapeBuilder& IOSHapticsBuilder::Pause(int duration) {
    _timeOffset += duration;
    _lastScale = 0.0f;
    return *this;
}

std::shared_ptr<IHapticShape> IOSHapticsBuilder::Register() {
    // The id has to be taken before Reset, which clears the native pattern as well as the local
    // offset.
    const int id = _native->PatternRegister();
    Reset();
    return std::make_shared<NativeCachedShape>(id);
}

IOSHapticsBuilder& IOSHapticsBuilder::Reset() {
    _timeOffset = 0;
    _lastScale = 0.0f;
    _native->PatternReset();
    return *this;
}

IOSHapticFeedback::IOSHapticFeedback(std::shared_ptr<IHapticFeedbackProxy> proxy, std::shared_ptr<IIOSNativeWrapper> native)
    : _proxy(std::move(proxy)), _native(std::move(native)), _builder(std::make_shared<IOSHapticsBuilder>(_native)) {}

bool IOSHapticFeedback::HapticFeedbackEnabled() const {
    const auto data = _proxy->GetData();
    // Without host data, haptics count as switched off.
    return data && data->HapticFeedbackEnabled();
}

void IOSHapticFeedback::SetHapticFeedbackEnabled(bool enabled) {
    auto data = _proxy->GetData();
    if (data) {
        data->SetHapticFeedbackEnabled(enabled);
        // The changed data go back through SetData so that the host gets the update.
        _proxy->SetData(std::move(data));
    }
    // Runs for both values of the switch, and also when there are no data to update.
    StopAll();
}

void IOSHapticFeedback::TriggerRaw(int duration, float scale) {
    if (HapticFeedbackEnabled()) _native->TriggerRaw(duration, Strength(scale));
}

void IOSHapticFeedback::TriggerShape(const std::shared_ptr<IHapticShape>& shape) {
    if (!HapticFeedbackEnabled()) return;
    // The cast gives null for a missing shape as well as for one of another type, so neither
    // reaches the native side.
    if (const auto* cached = dynamic_cast<const NativeCachedShape*>(shape.get())) _native->TriggerShape(cached->id);
}

std::shared_ptr<IShapeBuilder> IOSHapticFeedback::BuildNewShape() {
    // The builder is shared: asking for a new shape discards whatever an earlier caller had added
    // but not registered.
    _builder->Reset();
    return _builder;
}

std::shared_ptr<IHapticFeedback> IOSFeedbackFactory::Create(const std::shared_ptr<IHapticFeedbackProxy>& proxy,
                                                            std::shared_ptr<IIOSNativeWrapper> native) {
    // The substitute reports no support, so passing no native side ends in NoFeedback.
    if (!native) native = std::make_shared<DesktopIOSNativeWrapper>();
    if (native->IsHapticSupported()) return std::make_shared<IOSHapticFeedback>(proxy, std::move(native));
    if (const auto* logger = proxy->InfoLogger()) logger->Log("[BFNSDK][Haptic] There is no support haptic feedback");
    return std::make_shared<NoFeedback>(proxy);
}

}  // namespace bfn
