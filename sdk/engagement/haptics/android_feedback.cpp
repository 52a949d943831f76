/*
 * Decides which haptic feedback an Android device gets and carries out its triggers. The factory
 * combines what the native wrapper reports with the configuration and returns either NoFeedback or
 * an AndroidFeedback made of a shape builder and a UI haptic. AndroidFeedback reads the stored
 * enabled flag on each trigger before passing it on. The fallback UI haptic registers its shapes
 * through the same builder that later serves BuildNewShape, but uses it only during construction.
 */
#include "sdk/engagement/haptics/android_feedback.h"

#include <algorithm>

#include "engine/platform/platform_requests.h"

namespace bfn {

namespace {

void Info(const IHapticFeedbackProxy& proxy, const char* message) {
    if (const auto* logger = proxy.InfoLogger()) logger->Log(message);
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

AndroidUiHapticFallback::AndroidUiHapticFallback(std::shared_ptr<IAndroidNativeWrapper> helper,
                                                 std::shared_ptr<BaseShapeBuilder> builder)
    : _helper(std::move(helper)) {
    // Walks the enumerators by integer value, so it relies on them being consecutive from
    // Selection to Failure, with Success, Warning and Failure at the end.
    for (int value = static_cast<int>(HapticType::Selection); value <= static_cast<int>(HapticType::Failure); ++value) {
        const auto type = static_cast<HapticType>(value);
        if (_fallbackHapticShapes.count(type)) continue;
        // One builder makes all the shapes, so each must start from a reset.
        builder->Reset();
        switch (type) {
            case HapticType::Selection: builder->Buzz(100, 0.4f); break;
            case HapticType::ImpactLight: builder->Buzz(100, 0.6f); break;
            case HapticType::ImpactMedium: builder->Buzz(100, 0.8f); break;
            case HapticType::ImpactHeavy: builder->Buzz(100, 1.0f); break;
            // Two full-strength buzzes with a gap, 100 + 50 + 100 = 250 long in the builder's
            // unit, set the outcome types apart from the single buzzes above.
            default: builder->Buzz(100, 1.0f).Pause(50).Buzz(100, 1.0f); break;
        }
        auto shape = builder->Register();
        if (type >= HapticType::Success) {
            // One registered shape is stored under all three keys. When the loop gets to Warning
            // and Failure, the count test at its top skips them, so the pattern is registered
            // once.
            for (auto shared : {HapticType::Success, HapticType::Warning, HapticType::Failure})
                _fallbackHapticShapes[shared] = shape;
        } else {
            _fallbackHapticShapes[type] = std::move(shape);
        }
    }
}

void AndroidUiHapticFallback::TriggerHaptic(HapticType type) {
    const auto it = _fallbackHapticShapes.find(type);
    if (it == _fallbackHapticShapes.end()) return;
    // A null shape or one of another kind fails the cast and plays nothing.
    if (const auto* shape = dynamic_cast<const NativeCachedShape*>(it->second.get())) _helper->TriggerShape(shape->id);
}

AndroidFeedback::AndroidFeedback(std::shared_ptr<IHapticFeedbackProxy> proxy, std::shared_ptr<IAndroidNativeWrapper> helper,
                                 std::shared_ptr<BaseShapeBuilder> builder, std::shared_ptr<IAndroidUiHaptic> uiHaptic)
    : _proxy(std::move(proxy)), _helper(std::move(helper)), _builder(std::move(builder)), _uiHaptic(std::move(uiHaptic)) {}

bool AndroidFeedback::HapticFeedbackEnabled() const {
    const auto data = _proxy->GetData();
    // Missing data counts as disabled, so no trigger gets through until the proxy has data.
    return data && data->HapticFeedbackEnabled();
}

void AndroidFeedback::SetHapticFeedbackEnabled(bool enabled) {
    auto data = _proxy->GetData();
    if (data) {
        data->SetHapticFeedbackEnabled(enabled);
        _proxy->SetData(std::move(data));
    }
    // Runs for both values, and even when there was no data to store the flag in.
    StopAll();
}

void AndroidFeedback::Trigger(HapticType type) {
    if (HapticFeedbackEnabled()) _uiHaptic->TriggerHaptic(type);
}

void AndroidFeedback::TriggerRaw(int duration, float scale) {
    if (HapticFeedbackEnabled()) _builder->TriggerRaw(duration, scale);
}

void AndroidFeedback::TriggerShape(const std::shared_ptr<IHapticShape>& shape) {
    if (!HapticFeedbackEnabled()) return;
    // Only shapes with a native id can be played; others, such as the one from
    // NoFeedback::EmptyShape, are ignored.
    if (const auto* cached = dynamic_cast<const NativeCachedShape*>(shape.get())) _helper->TriggerShape(cached->id);
}

std::shared_ptr<IShapeBuilder> AndroidFeedback::BuildNewShape() {
    // Every call returns the same builder, so a shape must be registered before the next call
    // resets it. Callers cannot build two shapes side by side.
    _builder->Reset();
    return _builder;
}

namespace {

// Accepts a whole chain of calls and records nothing, so code that builds shapes runs unchanged
// where there is no feedback. Register returns the shared empty shape, never null.
class EmptyShapeBuilder final : public IShapeBuilder {
public:
    IShapeBuilder& Buzz(int, float) override { return *this; }
    IShapeBuilder& Ramp(int, float, float) override { return *this; }
    IShapeBuilder& Ramp(int, float) override { return *this; }
    IShapeBuilder& Pause(int) override { return *this; }
    std::shared_ptr<IHapticShape> Register() override { return NoFeedback::EmptyShape(); }
};

class EmptyHapticShape final : public IHapticShape {};

}  // namespace

const std::shared_ptr<IShapeBuilder>& NoFeedback::EmptyBuilder() {
    // Created on the first call and kept for the rest of the program, so the returned reference
    // stays valid and all callers share one object.
    static const std::shared_ptr<IShapeBuilder> builder = std::make_shared<EmptyShapeBuilder>();
    return builder;
}

const std::shared_ptr<IHapticShape>& NoFeedback::EmptyShape() {
    static const std::shared_ptr<IHapticShape> shape = std::make_shared<EmptyHapticShape>();
    return shape;
}

void NoFeedback::SetHapticFeedbackEnabled(bool enabled) {
    // Nothing is stored; the call leaves only a warning, if that level has a logger.
    if (const auto* logger = _proxy->WarningLogger())
        logger->Log(std::string("[BFNSDK][Haptic] Setting haptics to ") + (enabled ? "True" : "False") +
                    ", but feedback is not supported");
}

// A manufacturer that is not excluded passes without a look at the device list. For an excluded
// one the device decides: listed among the trusted devices it is valid, otherwise not. Both
// comparisons are exact, including letter case.
bool AndroidFeedbackFactory::IsValidDevice(const std::string& manufacturer, const std::string& device,
                                           const IHapticFeedbackProxy& proxy) {
    const HapticFeedbackConfig config = HapticFeedbackConfigProvider::GetHapticFeedbackConfig();
    if (const auto* logger = proxy.InfoLogger())
        logger->Log("[BFNSDK][Haptic] Manufacturer: " + manufacturer + ", device: " + device);
    bool valid = true;
    if (Contains(config.ExcludedManufacturers(), manufacturer)) {
        Info(proxy, "[BFNSDK][Haptic] Manufacturer is not valid");
        valid = Contains(config.TrustedDevices(), device);
    }
    Info(proxy, valid ? "[BFNSDK][Haptic] Device is trusted" : "[BFNSDK][Haptic] Device is not trusted");
    return valid;
}

bool AndroidFeedbackFactory::ShouldReturnNoFeedback(const FeedbackCreationContext& context) {
    if (!context.NativeWrapper->IsHapticSupported()) {
        Info(*context.Proxy, "[BFNSDK][Haptic] There is no support haptic feedback");
        return true;
    }
    // Missing amplitude support rules feedback out only when the strategy is None. The device
    // check plays no part here: an excluded device with amplitude support and strategy None
    // passes, and CreateShapeBuilder then gives it the default fallback.
    if (!context.NativeWrapper->IsAmplitudeSupported() &&
        context.HapticsConfig.FallbackStrategy() == HapticFeedbackConfig::Fallback::None) {
        Info(*context.Proxy,
             "[BFNSDK][Haptic] Amplitude is not supported, and fallback was set to None. So: NoFeedback");
        return true;
    }
    return false;
}

std::shared_ptr<BaseShapeBuilder> AndroidFeedbackFactory::CreateShapeBuilder(const FeedbackCreationContext& context) {
    const auto& proxy = *context.Proxy;
    // Amplitude needs both a valid device and hardware support; failing either leads to the
    // configured fallback.
    if (context.IsValidManufacturer && context.NativeWrapper->IsAmplitudeSupported()) {
        Info(proxy, "[BFNSDK][Haptic] Using vibration with amplitude");
        return std::make_shared<ShapeBuilderAmplitude>(context.NativeWrapper);
    }
    switch (context.HapticsConfig.FallbackStrategy()) {
        case HapticFeedbackConfig::Fallback::ShortBuzz:
            Info(proxy, "[BFNSDK][Haptic] Using short buzz as fallback");
            return std::make_shared<ShapeBuilderShortBuzz>(context.NativeWrapper);
        // Shares its builder with the default case; only the logged message differs.
        case HapticFeedbackConfig::Fallback::OnOffSimulation:
            Info(proxy, "[BFNSDK][Haptic] Using On-Off simulation as fallback");
            break;
        default: Info(proxy, "[BFNSDK][Haptic] Using vibration without amplitude (default fallback)"); break;
    }
    return std::make_shared<ShapeBuilderOffOnIntervals>(context.NativeWrapper);
}

std::shared_ptr<IAndroidUiHaptic> AndroidFeedbackFactory::CreateUiHaptic(const FeedbackCreationContext& context,
                                                                        const std::shared_ptr<BaseShapeBuilder>& builder) {
    // All three conditions must hold. Otherwise the fallback is built, and its constructor
    // registers shapes through the given builder at once.
    if (context.NativeWrapper->ApiLevel() >= MinUiHapticApiLevel && context.NativeWrapper->IsAmplitudeSupported() &&
        context.IsValidManufacturer) {
        Info(*context.Proxy, "[BFNSDK][Haptic] Using UI haptics");
        return std::make_shared<AndroidUiHaptic>(context.NativeWrapper);
    }
    Info(*context.Proxy, "[BFNSDK][Haptic] Using UI haptics fallback");
    return std::make_shared<AndroidUiHapticFallback>(context.NativeWrapper, builder);
}

std::shared_ptr<IHapticFeedback> AndroidFeedbackFactory::Create(const std::shared_ptr<IHapticFeedbackProxy>& proxy) {
    return Create(proxy, std::make_shared<AndroidNativeWrapper>(), engine::PlatformRequests::DeviceModel());
}

std::shared_ptr<IHapticFeedback> AndroidFeedbackFactory::Create(const std::shared_ptr<IHapticFeedbackProxy>& proxy,
                                                                std::shared_ptr<IAndroidNativeWrapper> wrapper,
                                                                const std::string& deviceModel) {
    FeedbackCreationContext context;
    context.Proxy = proxy;
    context.NativeWrapper = std::move(wrapper);
    context.HapticsConfig = HapticFeedbackConfigProvider::GetHapticFeedbackConfig();
    const std::string manufacturer = context.NativeWrapper->Manufacturer();
    context.IsValidManufacturer = IsValidDevice(manufacturer, deviceModel, *proxy);
    // Settled before any builder exists, so a device without feedback registers no shapes.
    if (ShouldReturnNoFeedback(context)) return std::make_shared<NoFeedback>(proxy);
    auto builder = CreateShapeBuilder(context);
    // Must precede the return below, which moves the builder away.
    auto uiHaptic = CreateUiHaptic(context, builder);
    return std::make_shared<AndroidFeedback>(proxy, context.NativeWrapper, std::move(builder), std::move(uiHaptic));
}

std::shared_ptr<IHapticFeedback> HapticFeedbackFactory::Create(const std::shared_ptr<IHapticFeedbackProxy>& proxy) {
    try {
        // Only a plug-in error is turned into NoFeedback, which has the same interface, so callers
        // need no null test for that case. Other exceptions pass through.
        return AndroidFeedbackFactory::Create(proxy);
    } catch (const engine::PluginError& error) {
        // Uncaught, a missing plug-in would stop the host build for every module.
        if (const auto* logger = proxy->ErrorLogger())
            logger->Log(std::string("[BFNSDK][Haptic] Could not create the haptic feedback: ") + error.what());
        return std::make_shared<NoFeedback>(proxy);
    }
}

}  // namespace bfn
