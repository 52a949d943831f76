/*
 * Takes haptic requests in at one end and plays them at the other. The Trigger calls check the
 * switch and put a request on a locked queue; Update takes one off per cooldown and passes it to
 * Play, the step that reaches the device's trigger calls. Initialize has to come first, as it
 * supplies the device and fills the maps the Trigger calls look in. Custom shapes are built when
 * requested, while standard types are converted when played.
 */
#include "presentation/haptics/haptics_service.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace lexiburst {

namespace {

constexpr HapticType AllHapticTypes[] = {HapticType::Selection,   HapticType::ImpactLight, HapticType::ImpactMedium,
                                         HapticType::ImpactHeavy, HapticType::Success,     HapticType::Warning,
                                         HapticType::Failure};

// Frame times are sums of deltas: a gap of exactly one cooldown must not be
// lost to rounding.
constexpr double CooldownTolerance = 1e-9;

}  // namespace

void HapticsService::Initialize(std::shared_ptr<bfn::IHapticFeedback> hapticFeedback,
                                std::shared_ptr<bfn::ILogger<>> hapticsLogger) {
    haptic = std::move(hapticFeedback);
    logger = std::move(hapticsLogger);
    settingsConfig = IHostService::GetConfig<HapticsConfigDataModel>();
    // Leaving here keeps the maps empty, which is the state the Trigger calls test for.
    if (!settingsConfig) {
        engine::Log::Warning("[HapticsService] settingsConfig = null");
        return;
    }
    // Only a note: the settings are read just below, so nothing on the
    // console should call for attention at every start.
    engine::Log::Info("[HapticsService] Implement haptics settings loading");
    // A typed record's field cannot fail to read, so "Failed to load
    // settings" has no path here.
    isHapticEnabled = settingsConfig->HapticEnabled;

    // Each type maps to itself. Play looks types up here, so one left out of the list would be
    // queued and use up a cooldown without being played.
    for (HapticType type : AllHapticTypes) hapticConversion[type] = type;
    simplifiedHaptic[HapticShapedType::ButtonTap] = HapticType::Selection;
    // A single 100 ms buzz at intensity 0.12; the zero ramp and pause are skipped when the shape
    // is built.
    hapticShapes[HapticShapedType::ButtonTap] = {HapticCustomShape{100, 0.12f, 0, 0.0f, 0.0f, 0}};
    engine::Log::Info("[HapticsService] Initialized successfully");
}

void HapticsService::Trigger(HapticType hapticType) {
    if (!isHapticEnabled) return;
    // Empty before Initialize has filled the map and again after OnDestroy.
    if (hapticConversion.empty()) {
        engine::Log::Warning("[HapticsService] Haptic conversion dictionary is null or empty, cannot trigger!");
        return;
    }
    engine::Log::Info("[HapticsService] Triggering " + bfn::ToString(hapticType));
    Enqueue(HapticRequest{hapticType, nullptr, false});
}

void HapticsService::Trigger(HapticShapedType hapticShapedType) {
    if (!isHapticEnabled) return;
    if (hapticShapedType != HapticShapedType::ButtonTap) {
        // Logged with the out-of-range text rather than thrown: a haptic is
        // never worth ending the caller's work (a tap handler) for.
        engine::Log::Error("[HapticsService] Specified argument was out of the range of valid values. (Parameter "
                           "'hapticShapedType', actual value " +
                           std::to_string(static_cast<int>(hapticShapedType)) + ")");
        return;
    }
    const auto shapes = hapticShapes.find(hapticShapedType);
    if (shapes == hapticShapes.end()) {
        engine::Log::Warning("[HapticsService] Haptic shapes dictionary is null or empty, cannot trigger!");
        return;
    }
    engine::Log::Info("[HapticsService] Triggering ButtonTap");
    TriggerCustomShape(shapes->second);
}

void HapticsService::TriggerCustomShape(const std::vector<HapticCustomShape>& shapes) {
    if (!isHapticEnabled || !haptic) return;
    try {
        // The shape is built on the caller's thread without holding the queue's lock; just the
        // registered result is queued.
        auto builder = haptic->BuildNewShape();
        // Caught below, so a missing builder is logged like any other failed build and the caller
        // carries on.
        if (!builder) throw std::logic_error("the device gave no shape builder");
        for (const HapticCustomShape& shape : shapes) {
            // The three checks are independent: buzz 0, ramp 50, pause 20 adds a ramp and then a
            // pause.
            if (shape.BuzzDuration > 0) builder->Buzz(shape.BuzzDuration, shape.BuzzIntensity);
            if (shape.RampDuration > 0) builder->Ramp(shape.RampDuration, shape.RampStartIntensity, shape.RampEndIntensity);
            if (shape.PauseDuration > 0) builder->Pause(shape.PauseDuration);
        }
        // Selection is only a filler here: Play ignores the standard type when IsShaped is set.
        Enqueue(HapticRequest{HapticType::Selection, builder->Register(), true});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[HapticsService] Failed to build a custom shape: ") + e.what());
    }
}

std::size_t HapticsService::QueuedCount() const {
    std::lock_guard lock(_lockObject);
    return hapticQueue.size();
}

void HapticsService::Enqueue(HapticRequest request) {
    std::lock_guard lock(_lockObject);
    hapticQueue.push_back(std::move(request));
}

void HapticsService::Update() {
    // Requests already waiting stay queued while the switch is off and play once it is on again.
    if (!isHapticEnabled) return;
    // The last time starts at minus infinity, so the first request does not wait. After a haptic
    // at 1.00 s, a frame at 1.04 s returns here and one at 1.05 s goes on.
    if (engine::Time::time - lastHapticTime + CooldownTolerance < HapticCooldownSeconds) return;
    HapticRequest request;
    {
        // The lock covers the pop alone. Holding it during Play would make triggering threads wait
        // for the device.
        std::lock_guard lock(_lockObject);
        if (hapticQueue.empty()) return;
        request = std::move(hapticQueue.front());
        hapticQueue.pop_front();
    }
    // Set only after a request was taken, so an empty queue starts no cooldown, and before Play,
    // so a haptic that fails still uses one.
    lastHapticTime = engine::Time::time;
    Play(request);
}

// A failing device loses this one haptic, never the ones after it.
void HapticsService::Play(const HapticRequest& request) {
    if (!haptic) return;
    try {
        // A shape goes to the device as registered; the conversion map applies to standard types
        // only.
        if (request.IsShaped) {
            haptic->TriggerShape(request.ShapedType);
            return;
        }
        const auto converted = hapticConversion.find(request.StandardType);
        if (converted != hapticConversion.end()) haptic->Trigger(converted->second);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[HapticsService] Failed to play a haptic: ") + e.what());
    }
}

void HapticsService::OnDestroy() {
    engine::Log::Info("[HapticsService] Destroying service");
    // With the maps emptied, a late Trigger call stops at its lookup instead of queueing.
    hapticShapes.clear();
    hapticConversion.clear();
}

}  // namespace lexiburst
